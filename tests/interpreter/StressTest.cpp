// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of generated texts, well-formed and malformed, long and deeply nested: an
// evaluation never crashes or hangs, and the compiled plan agrees with the plain
// reduction on every outcome (value, domain failure, DomainStatus, error and its text).

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <random>
#include <string>
#include <vector>

#include "EvaluationHelpers.h"
#include "interpreter/Functions.h"

namespace {

// Joins by appending; operator+ on temporaries trips a false -Wrestrict in this compiler.
std::string Cat(std::initializer_list<std::string> parts)
{
    std::string s;
    for (const std::string& p : parts)
        s.append(p);
    return s;
}

class Generator {
public:
    explicit Generator(unsigned seed) : rng(seed)
    {
        for (int i = 0; i < equation::FunctionCount(); ++i) {
            const std::string name(equation::FunctionName(i));
            // The random functions differ from run to run by design.
            if (name != "rnd" && name != "random" && name != "rand")
                functions.push_back(name);
        }
        functions.push_back("foo");
    }

    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
    bool Chance(int percent) { return Below(100) < percent; }

    std::string Number()
    {
        static const char* const numbers[]
            = {"0",         "1",   "2",     "3",    "0.5",        ".25",         "10", "0.000001",
               "0.0000005", "7.5", "1.2.3", "1000", "2147483648", "99999999999", "."};
        return numbers[Below(sizeof numbers / sizeof numbers[0])];
    }

    std::string Term(int depth)
    {
        const int pick = depth <= 0 ? Below(3) : Below(9);
        switch (pick) {
        case 0: return Number();
        case 1: return Chance(70) ? "x" : (Chance(50) ? "y" : "pi");
        case 2: return Cat({Number(), "x"});
        case 3: return Cat({"(", Expression(depth - 1), ")"});
        case 4:
        case 5: {
            std::string call = Cat({functions[Below(static_cast<int>(functions.size()))], "("});
            const int args = Below(4);
            for (int i = 0; i < args; ++i)
                call.append(i ? "," : "").append(Expression(depth - 1));
            return call.append(")");
        }
        case 6: return Cat({"-", Term(depth - 1)});
        case 7: return Cat({Number(), "(", Expression(depth - 1), ")"});
        default: return Cat({Term(depth - 1), "^", Term(depth - 1)});
        }
    }

    std::string Expression(int depth)
    {
        static const char* const operators[] = {"+", "-", "*", "/", "\\", "%", "^"};
        std::string s = Term(depth);
        const int more = Below(4);
        for (int i = 0; i < more; ++i)
            s.append(operators[Below(7)]).append(Term(depth));
        return s;
    }

    // Random characters from the scanner's classes and a few it skips.
    std::string Soup()
    {
        static const std::string alphabet = "x y2.0(),+-*/\\^%e pi sen( ~a";
        std::string s;
        const int length = 1 + Below(30);
        for (int i = 0; i < length; ++i)
            s += alphabet[Below(static_cast<int>(alphabet.size()))];
        return s;
    }

    // Deletes, duplicates or inserts a few characters.
    std::string Mutate(std::string s)
    {
        static const std::string inserts = "()+-,^/x.";
        const int edits = 1 + Below(3);
        for (int i = 0; i < edits && !s.empty(); ++i) {
            const int at = Below(static_cast<int>(s.size()));
            switch (Below(3)) {
            case 0: s.erase(at, 1); break;
            case 1: s.insert(s.begin() + at, s[at]); break;
            default: s.insert(s.begin() + at, inserts[Below(static_cast<int>(inserts.size()))]);
            }
        }
        return s;
    }

    std::string Long()
    {
        std::string s = Expression(2);
        const int pieces = 100 + Below(400);
        for (int i = 0; i < pieces; ++i)
            s.append(Chance(50) ? "+" : "*").append(Term(1));
        return s;
    }

    std::string Nested()
    {
        const int levels = Chance(50) ? 4670 + Below(20) : 1 + Below(3000);
        std::string s;
        for (int i = 0; i < levels; ++i)
            s.append(Chance(80) ? "(" : "sen(");
        s.append(Expression(1));
        for (int i = 0; i < levels; ++i)
            s.append(")");
        return s;
    }

    double Abscissa()
    {
        static const double special[] = {0, 1, -1, 0.000001, -0.0000005, 3, 1e-12, 2147483647.5};
        if (Chance(30))
            return special[Below(sizeof special / sizeof special[0])];
        return std::uniform_real_distribution<double>(-12, 12)(rng);
    }

    // Abscissas at the edges: divisors at the guard, domain limits, overflowing powers,
    // exponentials and squares, integers out of the 32-bit range, and non-finite values.
    static const std::vector<double>& Edges()
    {
        static const std::vector<double> edges
            = {0,        -0.0,      0.000001,    -0.000001, 0.0000010000001, 0.0000005,     1e-300,
               1,        -1,        0.5,         2,         1e154,           -1e200,        1e200,
               1e308,    -1e308,    709.8,       -745.2,    2147483647.5,    -2147483648.5, 1e10,
               HUGE_VAL, -HUGE_VAL, std::nan("")};
        return edges;
    }
    double EdgeAbscissa()
    {
        if (Chance(60))
            return Edges()[Below(static_cast<int>(Edges().size()))];
        return Abscissa();
    }

private:
    std::mt19937 rng;
    std::vector<std::string> functions;
};

enum class Way { Plan, Reduction, Careful, Quiet };

Evaluated EvaluateBy(clsEquation& eq, Way way, std::int16_t startStatus = StatusSentinel)
{
    if (way == Way::Quiet) {
        Evaluated r;
        DomainStatus = startStatus;
        r.Number = eq.SolveQuietly();
        r.Status = DomainStatus;
        if (r.Number == 0) {
            r.Solution = eq.Solution();
            r.HasError = eq.HasError();
            return r;
        }
        r.Raised = true;
        // A quiet failure leaves the result stale, so Solve evaluates again and raises
        // the same error, whose words are compared too.
        if (!eq.NeedsSolve())
            r.Description = "stale result after a quiet failure";
        try {
            eq.Solve();
            r.Description = "no error raised again";
        } catch (const InterpreterError& e) {
            if (e.Number() != r.Number)
                r.Description = "another error raised again";
            else if (r.Description.empty())
                r.Description = e.Description();
        }
        DomainStatus = r.Status;
        return r;
    }
    return Run(eq,
               way == Way::Reduction     ? &clsEquation::SolveByReduction
                   : way == Way::Careful ? &clsEquation::SolveCarefully
                                         : &clsEquation::Solve,
               startStatus);
}

Evaluated EvaluateNow(clsEquation& eq, bool byReduction)
{
    return EvaluateBy(eq, byReduction ? Way::Reduction : Way::Plan);
}

TEST(Stress, PlanAgreesWithReductionOnGeneratedTexts)
{
    Generator g(20261218);
    int disagreements = 0, values = 0, raised = 0, failures = 0;
    for (int i = 0; i < 6000; ++i) {
        std::string text;
        const int kind = g.Below(100);
        if (kind < 45)
            text = g.Expression(3);
        else if (kind < 75)
            text = g.Mutate(g.Expression(3));
        else if (kind < 95)
            text = g.Soup();
        else if (kind < 98)
            text = g.Long();
        else
            text = g.Nested();

        clsEquation eq;
        eq.Equation(text);
        const bool withY = g.Chance(50);
        if (withY)
            eq.Var("y", g.Abscissa());
        for (int round = 0; round < 3; ++round) {
            eq.Var("x", g.Abscissa());
            // A variable given after the first scan must be found by the kept plan.
            if (!withY && round == 2)
                eq.Var("Y", 2);
            const Evaluated plan = EvaluateNow(eq, false);
            const Evaluated reduction = EvaluateNow(eq, true);
            if (!SameOutcome(plan, reduction)) {
                if (++disagreements <= 10)
                    ADD_FAILURE() << "text: " << text << "\nplan: " << plan << "\nreduction: " << reduction;
            }
            if (plan.Raised)
                ++raised;
            else if (plan.HasError)
                ++failures;
            else
                ++values;
        }
    }
    EXPECT_EQ(disagreements, 0);
    // The corpus must exercise every outcome, not only errors.
    EXPECT_GT(values, 1000);
    EXPECT_GT(raised, 2000);
    EXPECT_GT(failures, 500);
}

// The fast pass hands every unusual evaluation to the careful run: on each text and
// abscissa, whatever DomainStatus held before, Solve, SolveQuietly and SolveCarefully give
// the same outcome and leave the same DomainStatus.
TEST(Stress, FastPassAgreesWithCarefulRunOnGeneratedTexts)
{
    Generator g(1812);
    static const std::int16_t starts[] = {StatusSentinel, 0, 18, 31, 66};
    // Texts written to put an overflow before a failing test, an infinity before an
    // operation that would absorb it, and success codes before a failure; each runs at
    // every edge abscissa.
    static const std::vector<std::string> crafted
        = {"(x*x)+sqr(-x)", "(x*x)+ln(-x)", "(x*x)+1/(x-x)", "(x*x*x)+log(x-x)", "1/(x*x*x)", "atn(x*x*x)",
           "min(x*x*x,1)", "exp(x)-exp(x)", "sqr(x)+log(x)", "sqr(x)/(x-1)", "ln(x)/x", "x\\2+x%3", "x^0.5+(-x)^2",
           "-x", "x", "(x*x)+sgn(x)", "sen(x)*cos(x)/x", "1/x^2", "atn(x^2)", "x^2/(x^2+x-12)",
           // Constants read from the step itself, and
           // divisors settled when the plan is made.
           "x*(1-cos(x))/2", "(x+5)*(x+1)*(x-3)*(x-6)/30", "x/0.0000001", "x/0.000001", "x/0", "x/-2", "6/2/x", "2*3-x",
           "0-x+x^3", "cos(x)", "cos(x)/cos(x)",
           // The code a solved run leaves comes from
           // its last step that writes one.
           "x/2+sqr(x)", "sqr(x)+x/2", "sqr(x)+ln(x)", "arcsin(x)/2", "x/2+arcsin(x)", "x/2+min(x,1)"};
    const std::vector<double>& edges = Generator::Edges();
    int disagreements = 0, fast = 0, fastValues = 0, fastFailures = 0, fastRaised = 0;
    const int texts = static_cast<int>(crafted.size()) + 4000;
    for (int i = 0; i < texts; ++i) {
        const bool isCrafted = i < static_cast<int>(crafted.size());
        const int kind = g.Below(100);
        const std::string text = isCrafted ? crafted[i]
            : kind < 70                    ? g.Expression(3)
            : kind < 90                    ? g.Mutate(g.Expression(2))
            : kind < 97                    ? g.Soup()
                                           : g.Long();
        clsEquation eq;
        eq.Equation(text);
        if (g.Chance(70))
            eq.Var("y", g.EdgeAbscissa());
        const clsEquation::VarHandle handle = eq.Handle("x");
        const int rounds = isCrafted ? static_cast<int>(edges.size()) : 8;
        for (int round = 0; round < rounds; ++round) {
            const double x = isCrafted ? edges[round] : g.EdgeAbscissa();
            const std::int16_t start = starts[g.Below(sizeof starts / sizeof starts[0])];
            eq.Var("x", x);
            const Evaluated careful = EvaluateBy(eq, Way::Careful, start);
            // Every other time through the handle, as the drawing loops write x.
            if (round % 2 != 0)
                eq.Var(handle, x);
            else
                eq.Var("x", x);
            const bool ready = eq.FastPassReady();
            const Evaluated solved = EvaluateBy(eq, Way::Plan, start);
            eq.Var("x", x);
            const Evaluated quiet = EvaluateBy(eq, Way::Quiet, start);
            if (!SameOutcome(quiet, careful) && ++disagreements <= 10)
                ADD_FAILURE() << "text: " << text << "  x: " << x << "  start: " << start << "\nquiet: " << quiet
                              << "\ncareful: " << careful;
            if (!SameOutcome(solved, careful) && ++disagreements <= 10)
                ADD_FAILURE() << "text: " << text << "  x: " << x << "  start: " << start << "\nsolve: " << solved
                              << "\ncareful: " << careful;
            if (!ready)
                continue;
            ++fast;
            if (solved.Raised)
                ++fastRaised;
            else if (solved.HasError)
                ++fastFailures;
            else
                ++fastValues;
        }
    }
    EXPECT_EQ(disagreements, 0);
    // The fast pass must meet plain values as well as every kind of unusual evaluation.
    EXPECT_GT(fast, 5000);
    EXPECT_GT(fastValues, 1000);
    EXPECT_GT(fastFailures, 500);
    EXPECT_GT(fastRaised, 500);
}

} // namespace
