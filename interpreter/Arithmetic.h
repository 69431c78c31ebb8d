// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The checked arithmetic shared by the reduction and the compiled plan: both must give
// the same values, codes and errors, so each operation exists once, here.

#include <climits>
#include <cmath>
#include <cstdint>

#include "interpreter/DomainStatus.h"

namespace equation {

// Outcome of one step: Ok goes on, DomainFailure stops the walk without raising,
// a positive value is the number of the error to raise.
constexpr int Ok = 0;
constexpr int DomainFailure = -1;

constexpr int ErrInvalidCall = 5;
constexpr int ErrOverflow = 6;
constexpr int ErrDivisionByZero = 11;
constexpr int ErrParentheses = 1100;
constexpr int ErrUnknownFunction = 1101;
constexpr int ErrUndefinedVariable = 1102;
constexpr int ErrInvalid = 1103;
constexpr int ErrNoArgument = 1104;

// "/", "\" and "%" are carried out only above this magnitude of the divisor.
constexpr double DivisorGuard = 0.000001;

constexpr std::int16_t StatusDivisionByZero = 18;
constexpr std::int16_t StatusDivision = 66;

// A floating result beyond the double range, or not a number, is an overflow or an
// invalid operation; both are error 6.
inline int Checked(double r, double& out)
{
    if (!std::isfinite(r))
        return ErrOverflow;
    out = r;
    return Ok;
}

inline int Add(double a, double b, double& out) { return Checked(a + b, out); }
inline int Subtract(double a, double b, double& out) { return Checked(a - b, out); }
inline int Multiply(double a, double b, double& out) { return Checked(a * b, out); }

// A negative base with a non-integer exponent has no real power (error 5); zero to a
// negative power is a division by zero (error 11).
inline int Power(double base, double exponent, double& out)
{
    if (base < 0 && std::trunc(exponent) != exponent)
        return ErrInvalidCall;
    if (base == 0 && exponent < 0)
        return ErrDivisionByZero;
    // The product is the correctly rounded square, and much faster than the general power.
    if (exponent == 2)
        return Checked(base * base, out);
    return Checked(std::pow(base, exponent), out);
}

// A division inside a function's formula: x/0 is a division by zero, 0/0 is invalid.
inline int Quotient(double a, double b, double& out)
{
    if (b == 0)
        return (a == 0 || std::isnan(a)) ? ErrOverflow : ErrDivisionByZero;
    return Checked(a / b, out);
}

// The "/" operator. The divisor is read first and sets DomainStatus; a divisor too close
// to 0 stops the walk as a domain failure; only then is the left operand needed, and
// leftStatus is its reading (0 or the error it raises).
inline int DivideOperator(int leftStatus, double a, double b, double& out)
{
    DomainStatus = (b == 0) ? StatusDivisionByZero : StatusDivision;
    if (!(std::fabs(b) > DivisorGuard))
        return DomainFailure;
    if (leftStatus != Ok)
        return leftStatus;
    return Checked(a / b, out);
}

// Nearest 32-bit integer, halves to even (the default rounding mode).
inline bool ToLong(double v, std::int32_t& out)
{
    const double r = std::nearbyint(v);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        return false;
    out = static_cast<std::int32_t>(r);
    return true;
}

// Remainder of the nearest 32-bit integers, with the sign of a.
inline int IntegerRemainder(double a, double b, double& out)
{
    std::int32_t ia = 0, ib = 0;
    if (!ToLong(a, ia) || !ToLong(b, ib))
        return ErrOverflow;
    if (ib == 0)
        return ErrDivisionByZero;
    out = (ib == -1) ? 0 : ia % ib;
    return Ok;
}

// Quotient of the nearest 32-bit integers, truncated toward zero.
inline int IntegerQuotient(double a, double b, double& out)
{
    std::int32_t ia = 0, ib = 0;
    if (!ToLong(a, ia) || !ToLong(b, ib))
        return ErrOverflow;
    if (ib == 0)
        return ErrDivisionByZero;
    if (ia == INT32_MIN && ib == -1)
        return ErrOverflow;
    out = ia / ib;
    return Ok;
}

// The "\" and "%" operators once both neighbours exist: the divisor's magnitude is
// tested before the left operand is read.
inline int IntegerOperator(bool remainder, int leftStatus, double a, double b, double& out)
{
    if (!(std::fabs(b) > DivisorGuard))
        return DomainFailure;
    if (leftStatus != Ok)
        return leftStatus;
    return remainder ? IntegerRemainder(a, b, out) : IntegerQuotient(a, b, out);
}

} // namespace equation
