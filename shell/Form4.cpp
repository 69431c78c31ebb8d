#include "shell/Form4.h"
