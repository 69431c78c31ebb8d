// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The benchmark set of expressions beside hand-written C++ functions of the same
// expressions, for reading the interpreter's cost against natively compiled code.

#include <cmath>

namespace bench {

// The interpreter's guard on a divisor, as a hand-written program would have it.
inline double Quotient(double a, double b) { return std::fabs(b) > 0.000001 ? a / b : 1000; }

struct NativeCase {
    const char* Expression;
    double (*Native)(double);
};

// The first eight are the set the drawing loops are measured on; the last two fail their
// domain test on half of the abscissas.
inline constexpr NativeCase NativeCases[] = {
    {"x*(1-cos(x))/2", [](double x) { return x * (1 - std::cos(x)) / 2; }},
    {"x*(1-cos(x))", [](double x) { return x * (1 - std::cos(x)); }},
    {"3sen(x)-cos(2x)", [](double x) { return 3 * std::sin(x) - std::cos(2 * x); }},
    {"(x+5)*(x+1)*(x-3)*(x-6)/30", [](double x) { return (x + 5) * (x + 1) * (x - 3) * (x - 6) / 30; }},
    {"x^2/(x^2+x-12)", [](double x) { return Quotient(x * x, x * x + x - 12); }},
    {"1/cos(x)", [](double x) { return Quotient(1, std::cos(x)); }},
    {"3sen(x)-sen(3x)", [](double x) { return 3 * std::sin(x) - std::sin(3 * x); }},
    {"5sen(x)/x", [](double x) { return Quotient(5 * std::sin(x), x); }},
    {"sqr(x)", [](double x) { return x >= 0 ? std::sqrt(x) : 1000; }},
    {"1/x", [](double x) { return Quotient(1, x); }},
};

inline constexpr int DrawingSetSize = 8;

} // namespace bench
