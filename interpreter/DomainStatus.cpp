#include "interpreter/DomainStatus.h"

std::int16_t DomainStatus = 0;
