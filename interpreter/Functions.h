// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace equation {

using PlainFunction = double (*)(double);

// Index of a function token's text (such as "sen(") in the function table, or -1.
int FindFunction(std::string_view tokenText);

// Number of names in the table and the name at an index, without its "(".
int FunctionCount();
std::string_view FunctionName(int index);

// Applies the function at `index` of the table to its first argument a and its last
// argument b: runs its domain tests in order, writes its failure or success code to
// DomainStatus, and returns Ok (value in out), DomainFailure, or an error number.
int ApplyFunction(int index, double a, double b, double& out);

// The formula of a function of one argument without domain test or code, or nullptr;
// its result is only checked for being finite.
PlainFunction PlainFunctionOf(int index);

// A function of one argument whose whole domain test is one comparison of it with 0
// (a >= 0 when ZeroAllowed, else a > 0): once that passes, it writes SuccessCode to
// DomainStatus and its value is Formula(a), only checked for being finite; when it
// fails, it is a domain failure that writes FailureCode, unless that is 0.
struct GuardedFunction {
    PlainFunction Formula = nullptr; // nullptr: the function is not of this kind
    bool ZeroAllowed = false;
    std::int16_t SuccessCode = 0;
    std::int16_t FailureCode = 0;
};
GuardedFunction GuardedFunctionOf(int index);

// The code a function writes to DomainStatus once its domain tests pass; 0 for none.
std::int16_t SuccessCodeOf(int index);

// The functions that draw a pseudo-random number: no two evaluations agree.
bool UsesRandom(int index);

// The interpreter's pseudo-random generator: uniform on [0, 1) in float precision.
float NextRandom();
// Restarts the generator from the time of day.
void ReseedRandom();

} // namespace equation
