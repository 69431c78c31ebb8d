// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Evaluation of a scanned expression. The slot reduction applies the tokens in their
// evaluation order, each operator taking the nearest non-empty slots beside it. Which
// slots an operator reads, which it empties, and where a structural error (an operand
// that can't be read, a call without arguments, an unknown function) arises depend only
// on the scanned form, never on the values; so the same walk, run once over symbolic
// slots, yields a flat plan of steps with fixed operands, and running the plan gives the
// results, codes and errors of the reduction in the same order.

#include <cstdint>
#include <vector>

#include "interpreter/Functions.h"
#include "interpreter/Token.h"

namespace equation {

enum class Op : std::uint8_t {
    LoadVariable, // Aux: variable index; raises 1102 when it has no value
    LoadRandom,
    Negate,
    Add,
    Subtract,
    Multiply,
    Power,
    Divide, // A < 0: the left operand can't be read, -A is its error
    DivideNoLeft, // sets DomainStatus from B, then a domain failure
    IntegerDivide, // A < 0 as for Divide
    Remainder,
    DomainFail, // a domain failure without code
    Function, // Aux: function table index
    Plain, // a function of one argument without test or code (linked plans only)
    Raise, // Aux: error number
    Result, // A: the value of the expression
};

struct Step {
    Op Code = Op::Raise;
    std::int32_t Dst = 0;
    std::int32_t A = 0;
    std::int32_t B = 0;
    std::int32_t Aux = 0;
    std::int32_t Token = -1; // the token an error message names
};

// A step whose operands are addresses: a register, a constant, or a variable's value.
struct LinkedStep {
    Op Code = Op::Raise;
    std::int32_t Aux = 0;
    std::int32_t Token = -1;
    const double* A = nullptr; // nullptr: the left operand can't be read, Aux is its error
    const double* B = nullptr;
    double* Dst = nullptr;
    PlainFunction Function = nullptr;
    // Operands that are the result of the step just before: read from the CPU register
    // that still holds it rather than back from memory.
    std::uint8_t Flags = 0;
    std::uint8_t Handler = 0; // the code that runs the step, chosen from Code and Flags
};

constexpr std::uint8_t LeftIsPrevious = 1;
constexpr std::uint8_t RightIsPrevious = 2;

// A step of the fast pass, which only runs plans that end in a result and only
// while every variable they read has a value. It checks nothing as it goes that it can
// leave to the end, and hands anything unusual to the careful run.
struct FastStep {
    const void* Handler = nullptr; // the code that runs the step
    const double* A = nullptr;
    const double* B = nullptr;
    double* Dst = nullptr;
    double K = 0; // an operand that is a constant, held in the step itself
    PlainFunction Function = nullptr; // plain and guarded functions
    std::int32_t Aux = 0; // other functions: the table index
    // Guarded functions: what DomainStatus holds once their test fails (0: what it held
    // before the run). The result: what it holds after a solved run.
    std::int16_t Status = 0;
    std::uint8_t Kind = 0; // which handler Handler is
};

// A plan writes every result into a register of its own, so the constants stored in the
// registers when it is compiled stay valid for every later run.
//
// While every variable it reads has a value, a plan runs in its linked form, where the
// loads of variables are gone and their users read the values in place. Otherwise it
// runs step by step, so that the first undefined variable raises at its own step.
struct Plan {
    std::vector<Step> Steps;
    std::vector<double> Registers;
    std::vector<std::int32_t> ReadsVariables;

    std::vector<LinkedStep> Linked;
    std::vector<const double*> Sources;
    const double* LinkedRegisters = nullptr; // what Linked points into
    const VariableEntry* LinkedVariables = nullptr;

    // Plans with a random value or a step that always fails have no fast pass.
    bool FastEligible = false;
    std::vector<FastStep> Fast; // points into Registers and into the variables' values
};

enum class SlotKind : std::uint8_t { Empty, Text, Number };

struct Slot {
    SlotKind Kind = SlotKind::Empty;
    std::int32_t Token = 0; // Text: the token whose text the slot holds
    double Value = 0; // Number, in the reduction
    std::int32_t Register = 0; // Number, while compiling
};

// Scratch space kept by an instance, so that an evaluation allocates nothing.
struct Workspace {
    std::vector<Slot> Slots;
    std::vector<std::int32_t> Next; // the non-empty slots as a linked list
    std::vector<std::int32_t> Previous;
    std::vector<std::int32_t> TokenRegister;
};

struct Outcome {
    int Status = 0; // Ok, DomainFailure or an error number
    double Value = 0; // the value of the expression when Ok
    int Token = -1; // the token an error message names
};

// The reduction itself, slot by slot.
Outcome Reduce(const std::vector<Token>& tokens, const std::vector<int>& order,
               const std::vector<VariableEntry>& variables, Workspace& work);

// Derives the plan from the reduction run over symbolic slots.
void Compile(const std::vector<Token>& tokens, const std::vector<int>& order, Plan& plan, Workspace& work);

// Returns Ok (the value in `value`), DomainFailure, or the number of the error to raise
// (the token its message names in `token`).
int RunPlan(Plan& plan, const std::vector<VariableEntry>& variables, double& value, int& token);

// Links the fast pass to the registers and to the variables' values; false when the plan
// has none or a variable it reads has no value. The links hold until the variables move
// or lose a value, or the plan is compiled again.
bool LinkFast(Plan& plan, const std::vector<VariableEntry>& variables);

// How the fast pass ended; as wide as a register, so that it leaves RunFast unmasked.
enum class FastEnd : std::int64_t { Unusual, Solved, DomainFailure };

// What the fast pass gives: returned in registers, never through memory.
struct FastOutcome {
    double Value = 0; // what Solution gives: 1000 after a domain failure
    FastEnd End = FastEnd::Unusual;
};

// The linked fast pass (Plan::Fast). Solved (with the value) or a domain failure when it
// met nothing unusual: the failing test of a guarded function or of a divisor, with every
// earlier result finite, is where the careful run stops too. DomainStatus then holds what
// the careful run would have left. Unusual when a result was not finite, another test
// failed or an operation would raise: DomainStatus is as it was, and only the careful
// run (RunPlan) gives the outcome.
// Given nullptr, it gives Unusual.
FastOutcome RunFast(const FastStep* steps);

} // namespace equation
