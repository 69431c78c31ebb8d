#pragma once

#include <string>
#include <vector>

#include "interpreter/DomainStatus.h"
#include "interpreter/InterpreterError.h"
#include "interpreter/Reduction.h"
#include "interpreter/Token.h"

// The expression interpreter: holds one expression and its variables, and evaluates it.
// The scanned form is kept between evaluations; only the first evaluation after the text
// changes scans it. Usual calling order: Equation(text), then for each point Var("x", v),
// Solve(), Solution().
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
    void Var(const std::string& name, double value)
    {
        // Point after point the same name is written, as it was given: its value is found
        // without lower-casing or a search.
        needsSolve = true;
        if (shortcuts.LastValue != nullptr && SameText(shortcuts.LastName, name)) {
            *shortcuts.LastValue = value;
            return;
        }
        StoreVariable(name, value);
    }
    double Var(const std::string& name) const; // 0 when nothing is stored
    void VarRemove(const std::string& name);
    void VarClear();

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
    void SolveCarefully();
    // Evaluates first when the stored result is stale; 1000 after a domain failure.
    double Solution()
    {
        if (needsSolve)
            Solve();
        return hasError ? 1000 : resultValue;
    }

    bool HasError() const { return hasError; }
    // The next Solve starts with the fast pass (for tests and measurements).
    bool FastPassReady() const { return shortcuts.FastReady; }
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
        if (shortcuts.FastReady) {
            const equation::FastOutcome fast = equation::RunFast(plan);
            if (fast.End == equation::FastEnd::Solved) {
                hasError = false;
                resultValue = fast.Value;
                needsSolve = false;
                return true;
            }
            if (fast.End == equation::FastEnd::DomainFailure) {
                hasError = true;
                resultValue = DomainStatus;
                needsSolve = false;
                return true;
            }
        }
        return false;
    }
    static bool SameText(const std::string& a, const std::string& b)
    {
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        return true;
    }
    void StoreVariable(const std::string& name, double value);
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
    double resultValue = 0;
    std::vector<equation::Token> tokens;
    std::vector<int> evalOrder;
    equation::Plan plan;
    equation::Workspace work;
    int lastVariable = -1; // where the last Var write found its name

    // Addresses into this instance's own storage. A copy starts without them: its
    // storage is elsewhere.
    struct Shortcuts {
        bool FastReady = false; // the fast pass is linked and every variable it reads has a value
        double* LastValue = nullptr; // the value of the variable the last Var wrote
        std::string LastName; // that variable's name as Var was given it
        Shortcuts() = default;
        Shortcuts(const Shortcuts&) { }
        Shortcuts& operator=(const Shortcuts&)
        {
            Forget();
            return *this;
        }
        void Forget()
        {
            FastReady = false;
            LastValue = nullptr;
        }
    };
    Shortcuts shortcuts;
};
