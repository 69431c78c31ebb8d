// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>

#include "interpreter/clsEquation.h"

// What one evaluation gave: a raised error, or a solution with HasError and the
// DomainStatus it left (DomainStatus starts at StatusSentinel, so an evaluation that
// writes nothing leaves the sentinel).
struct Evaluated {
    bool Raised = false;
    int Number = 0;
    std::string Description;
    double Solution = 0;
    bool HasError = false;
    std::int16_t Status = 0;
};

constexpr std::int16_t StatusSentinel = 99;
constexpr double NoX = -12345.678; // x is left undefined

// Runs one evaluation of an instance that already holds its text and variables, by the
// given way of solving, with DomainStatus at `startStatus` beforehand.
inline Evaluated Run(clsEquation& eq, void (clsEquation::*solve)() = &clsEquation::Solve,
                     std::int16_t startStatus = StatusSentinel)
{
    Evaluated r;
    DomainStatus = startStatus;
    try {
        (eq.*solve)();
        r.Solution = eq.Solution();
        r.HasError = eq.HasError();
    } catch (const InterpreterError& e) {
        r.Raised = true;
        r.Number = e.Number();
        r.Description = e.Description();
    }
    r.Status = DomainStatus;
    return r;
}

// Evaluates `text` on a fresh instance, by the compiled plan or by the reduction.
inline Evaluated Evaluate(const std::string& text, double x = NoX, bool byReduction = false)
{
    clsEquation eq;
    eq.Equation(text);
    if (x != NoX)
        eq.Var("x", x);
    return Run(eq, byReduction ? &clsEquation::SolveByReduction : &clsEquation::Solve);
}

inline bool SameOutcome(const Evaluated& a, const Evaluated& b)
{
    const bool sameValue = a.Solution == b.Solution || (std::isnan(a.Solution) && std::isnan(b.Solution));
    return a.Raised == b.Raised && a.Number == b.Number && a.Description == b.Description && sameValue
        && a.HasError == b.HasError && a.Status == b.Status;
}

// The whole outcome, for a failure message.
inline std::ostream& operator<<(std::ostream& out, const Evaluated& r)
{
    return out << "raised " << r.Raised << " " << r.Number << " " << r.Description << "  solution " << r.Solution
               << " error " << r.HasError << "  status " << r.Status;
}
