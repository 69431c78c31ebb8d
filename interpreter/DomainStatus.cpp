// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "interpreter/DomainStatus.h"

std::int16_t DomainStatus = 0;
