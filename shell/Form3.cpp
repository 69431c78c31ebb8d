#include "shell/Form3.h"
