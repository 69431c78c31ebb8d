#include "shell/Form11.h"
