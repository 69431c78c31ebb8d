// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

// Code of the last domain-guarded operation that any interpreter evaluated
// (failure codes 1 to 18, success codes 30 and up). Program-wide, 0 at start;
// written only by evaluations, read by the workbench's point checks.
extern std::int16_t DomainStatus;
