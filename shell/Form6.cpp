#include "shell/Form6.h"
