// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The program-wide state shared by the windows, kept small and explicit, and the two
// platform calls the animations are built on.
#include <cstdint>
#include <functional>

#include "interpreter/DomainStatus.h"

// The page on which the instructions window opens when it is created; 1 at start.
extern std::int16_t InstructionsStartPage;

// 3 while the examples window is open for the workbench, 0 otherwise; 0 at start.
extern std::int16_t ExamplesOrigin;

// Blocks the user-interface thread for ms milliseconds; no event is processed meanwhile.
// A value of 0 or less returns at once.
void Sleep(int ms);

// What Sleep does instead of sleeping: the tests put in a function that records the
// milliseconds asked for (every request reaches it, 0 and less included) and returns at once.
// An empty function gives the real sleep back.
void SetSleepSeam(std::function<void(int ms)> seam);

// Lets the event pump run once: pending input, timers and repaints are handled, so other
// handlers may run before this returns. A loop that calls it must check its window's
// Interrompida() right after and return when it is set.
void DoEvents();

// Puts the program-wide variables back to their start values (used between tests).
void ResetModule1();
