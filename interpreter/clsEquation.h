// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/DomainStatus.h"
#include "interpreter/InterpreterError.h"
#include "interpreter/Reduction.h"
#include "interpreter/Token.h"

// The expression interpreter: holds one expression and its variables, and evaluates it.
// The scanned form is kept between evaluations; only the first evaluation after the text
// changes scans it. Usual calling order: Equation(text), then for each point Var("x", v),
// Solve(), Solution(); a loop over many points takes Handle("x") once and writes
// Var(handle, v) instead.
//
// Outcomes: Solve raises InterpreterError when the text can't be evaluated or an
// arithmetic routine fails; a domain failure is not raised: HasError() is true and
// Solution() gives exactly 1000, and DomainStatus holds the failure's code, if any.
class clsEquation {
public:
    // Stores the text lower-cased; the next evaluation scans it again.
    void Equation(const std::string& text);
    const std::string& Equation() const { return equation; }

    // Variable names compare without regard to letter case.
    void Var(std::string_view name, double value)
    {
        // Point after point the same name is written, as it was given: its value is found
        // without lower-casing or a search.
        needsSolve = true;
        if (shortcuts.IsLastName(name)) {
            *shortcuts.LastValue = value;
            return;
        }
        StoreVariable(name, value);
    }
    double Var(std::string_view name) const; // 0 when nothing is stored
    void VarRemove(std::string_view name);
    void VarClear();

    // A variable's place in this instance, for a loop that writes it point after point:
    // Var(handle, v) is Var(name, v) without looking the name up. A handle stays good for
    // the instance's whole life, whatever texts and variables come after it; it belongs to
    // the instance that gave it and to copies made of that instance later.
    class VarHandle {
        friend class clsEquation;
        explicit VarHandle(std::size_t index) : index(index) { }
        std::size_t index;
    };
    // Finds or makes the variable of that name; making it stores no value.
    VarHandle Handle(std::string_view name);
    void Var(VarHandle handle, double value)
    {
        equation::VariableEntry& v = variables[handle.index];
        v.Value = value;
        v.Defined = true;
        needsSolve = true;
    }

    // Stored and reported only: angles are always radians.
    void Graus(bool value);
    bool Graus() const { return graus; }

    // While the scanned form and the set of defined variables stay as they were, only the
    // values change: the fast pass alone runs, and the careful run only when it meets
    // something unusual (its outcome is then the careful run's, whatever the fast pass saw).
    void Solve()
    {
        if (!TryFastPass())
            SolveCarefully();
    }
    // Evaluates as Solve does, but reports a failure by the number Solve would raise instead
    // of raising it: 0 when the evaluation ended normally (a domain failure included). The
    // state afterwards is the same as after Solve; a caller that wants the words calls Solve.
    // For windows that skip failing samples silently: raising costs far more than a value.
    int SolveQuietly()
    {
        if (TryFastPass())
            return 0;
        return Evaluate(false, true);
    }
    // The evaluation step by step, every check in its place; Solve gives the same outcome.
    // It raises, or leaves a fresh solution (NeedsSolve false).
    void SolveCarefully();
    // Evaluates first when the stored result is stale; 1000 after a domain failure.
    double Solution()
    {
        if (needsSolve)
            Solve();
        return solution;
    }

    bool HasError() const { return hasError; }
    // The next Solve starts with the fast pass (for tests and measurements).
    bool FastPassReady() const { return shortcuts.Fast != nullptr; }
    bool NeedsSolve() const { return needsSolve; }
    bool IsParsed() const { return isParsed; }

    // The scanned form: the tokens in text order (positions 1 to n are indices 0 to n-1)
    // and the positions of the applied tokens in the order they are applied.
    const std::vector<equation::Token>& Tokens() const { return tokens; }
    const std::vector<int>& EvalOrder() const { return evalOrder; }

    // The same evaluation as Solve, by the slot-by-slot reduction rather than by the
    // compiled plan; kept as the reference the plan is checked against.
    void SolveByReduction();

private:
    // The fast pass alone; false when the careful run must decide the outcome.
    bool TryFastPass()
    {
        // Without a linked fast pass RunFast gives Unusual at once.
        const equation::FastOutcome fast = equation::RunFast(shortcuts.Fast);
        if (fast.End == equation::FastEnd::Unusual)
            return false;
        // The value is already the one Solution gives, 1000 after a domain failure.
        hasError = fast.End == equation::FastEnd::DomainFailure;
        solution = fast.Value;
        needsSolve = false;
        return true;
    }
    void StoreVariable(std::string_view name, double value);
    // A new entry: the ones before it may move.
    equation::VariableEntry& AddVariable(std::string lowerName);
    int Tokenize();
    // The whole evaluation; a failure is raised, or with quiet only reported by its number.
    int Evaluate(bool byReduction, bool quiet = false);
    [[noreturn]] void Raise(int number, int token);
    equation::VariableEntry* Find(const std::string& lowerName);
    const equation::VariableEntry* Find(const std::string& lowerName) const;
    int Register(const std::string& lowerName);

    std::string equation;
    std::vector<equation::VariableEntry> variables;
    bool graus = false;
    bool needsSolve = false;
    bool isParsed = true;
    bool hasError = false;
    double solution = 0; // what Solution gives: 1000 after a domain failure
    std::vector<equation::Token> tokens;
    std::vector<int> evalOrder;
    equation::Plan plan;
    equation::Workspace work;
    int lastVariable = -1; // where the last Var write found its name

    // Addresses into this instance's own storage. A copy starts without them: its
    // storage is elsewhere.
    struct Shortcuts {
        // The linked fast pass, while every variable it reads has a value; else nullptr.
        const equation::FastStep* Fast = nullptr;
        // The variable the last Var wrote, and its name as Var was given it, when that is
        // short; NoName when there is none.
        double* LastValue = nullptr;
        static constexpr std::size_t NoName = static_cast<std::size_t>(-1); // no name is that long
        std::size_t LastLength = NoName;
        char LastName[15] = {};
        Shortcuts() = default;
        Shortcuts(const Shortcuts&) { }
        Shortcuts& operator=(const Shortcuts&)
        {
            Forget();
            return *this;
        }
        void Forget()
        {
            Fast = nullptr;
            LastValue = nullptr;
            LastLength = NoName;
        }
        bool IsLastName(std::string_view name) const
        {
            if (name.size() != LastLength)
                return false;
            for (std::size_t i = 0; i < name.size(); ++i)
                if (name[i] != LastName[i])
                    return false;
            return true;
        }
        void Remember(std::string_view name, double* value)
        {
            if (name.size() > sizeof LastName) {
                LastValue = nullptr;
                LastLength = NoName;
                return;
            }
            LastValue = value;
            LastLength = name.size();
            for (std::size_t i = 0; i < name.size(); ++i)
                LastName[i] = name[i];
        }
    };
    Shortcuts shortcuts;
};
