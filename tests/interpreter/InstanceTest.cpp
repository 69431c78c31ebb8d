// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The life of one instance: when it scans, when it evaluates, what survives an error,
// the variables, the angle flag, and the error object.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "interpreter/clsEquation.h"

namespace {

// Takes clsEquation objects through sequences of calls and checks what each step leaves behind. A
// new text makes both the scan and the evaluation due, a changed variable or angle flag just the
// evaluation, and reading Solution does whatever is due. Raised errors keep the evaluation due,
// while a domain failure counts as solved. RaisedNumber runs an action and turns an
// InterpreterError into its number, or gives 0 when nothing was raised; any other exception passes
// through and fails the test.
int RaisedNumber(const std::function<void()>& action)
{
    try {
        action();
    } catch (const InterpreterError& e) {
        return e.Number();
    }
    return 0;
}

TEST(Instance, StartsSolvedWithNothingToEvaluate)
{
    clsEquation eq;
    EXPECT_FALSE(eq.NeedsSolve());
    EXPECT_TRUE(eq.IsParsed());
    EXPECT_FALSE(eq.HasError());
    // A new instance counts as solved, so this returns the initial 0 without evaluating the empty
    // text.
    EXPECT_EQ(eq.Solution(), 0);
    EXPECT_EQ(eq.Equation(), "");
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1103);
    EXPECT_TRUE(eq.NeedsSolve());
    // The failed Solve left the evaluation due, so the same read that gave 0 above now evaluates
    // and raises.
    EXPECT_EQ(RaisedNumber([&] { eq.Solution(); }), 1103);
}

// Each action, taken on a solved instance of "x+1", leaves these flags.
struct FlagCase {
    std::string Name;
    std::function<void(clsEquation&)> Action;
    bool NeedsSolve;
    bool IsParsed;
};

TEST(Instance, FlagsAfterEachOperation)
{
    // Setting the text drops the scan even when it is the same text, whereas setting Graus to the
    // value it already has changes nothing. After VarClear only the flags are read; an evaluation
    // would raise 1102, because x is gone.
    const std::vector<FlagCase> cases = {
        {"Equation", [](clsEquation& e) { e.Equation("x+2"); }, true, false},
        {"the same Equation again", [](clsEquation& e) { e.Equation("x+1"); }, true, false},
        {"Var", [](clsEquation& e) { e.Var("x", 5); }, true, true},
        {"Var of another name", [](clsEquation& e) { e.Var("y", 5); }, true, true},
        {"VarRemove of an absent name", [](clsEquation& e) { e.VarRemove("zz"); }, true, true},
        {"VarClear", [](clsEquation& e) { e.VarClear(); }, true, true},
        {"Graus changed", [](clsEquation& e) { e.Graus(true); }, true, true},
        {"Graus unchanged", [](clsEquation& e) { e.Graus(false); }, false, true},
        {"Var read", [](clsEquation& e) { (void)e.Var("x"); }, false, true},
        {"Solution", [](clsEquation& e) { (void)e.Solution(); }, false, true},
    };
    for (const FlagCase& c : cases) {
        // A fresh instance for each row keeps one action from affecting the flags of the next.
        clsEquation eq;
        eq.Equation("x+1");
        eq.Var("x", 1);
        eq.Solve();
        c.Action(eq);
        EXPECT_EQ(eq.NeedsSolve(), c.NeedsSolve) << c.Name;
        EXPECT_EQ(eq.IsParsed(), c.IsParsed) << c.Name;
    }
}

TEST(Instance, EquationIsStoredLowerCased)
{
    clsEquation eq;
    // The two bytes are a capital E with an acute accent; its small letter has the same lead byte
    // and a second byte higher by 0x20, 0x89 becoming 0xA9.
    eq.Equation("SEN(X)+\xC3\x89");
    EXPECT_EQ(eq.Equation(), "sen(x)+\xC3\xA9");
}

// Only whole two-byte characters are lower-cased; a byte that is no part of one stays as it
// is and does not hide the character after it.
TEST(Instance, LowerCasesWholeCharactersOnly)
{
    struct Case {
        const char* Name;
        std::string Text, Stored;
    };
    // The multiplication sign sits among the capitals in this byte range: adding 0x20 to 0x97
    // would turn it into the division sign, so it needs an exception. When adding rows, note that
    // a letter from A to F right after a \x escape would be read as part of the escape; X and Y
    // are not.
    const Case cases[] = {
        {"a lead byte before an ASCII capital", "\xC3X", "\xC3x"},
        {"a lead byte before a lead byte", "\xC3\xC3\x89", "\xC3\xC3\xA9"},
        {"a lead byte at the end", "X\xC3", "x\xC3"},
        {"a lead byte before a blank", "\xC3 Y", "\xC3 y"},
        {"capital A grave and O tilde", "\xC3\x80\xC3\x95", "\xC3\xA0\xC3\xB5"},
        {"the multiplication sign stays", "\xC3\x97", "\xC3\x97"},
        {"lower-case letters stay", "\xC3\xA9\xC3\xA7", "\xC3\xA9\xC3\xA7"},
        {"a stray continuation byte", "\x89X", "\x89x"},
        {"a three-byte character", "\xE2\x80\x94X", "\xE2\x80\x94x"},
    };
    for (const Case& c : cases) {
        clsEquation eq;
        eq.Equation(c.Text);
        EXPECT_EQ(eq.Equation(), c.Stored) << c.Name;
    }
    // The skipped byte no longer hides the capital from the scanner: X is the variable x.
    clsEquation eq;
    eq.Equation("\xC3X+1");
    eq.Var("x", 2);
    EXPECT_EQ(eq.Solution(), 3);
}

TEST(Instance, SolutionEvaluatesOnlyWhenStale)
{
    clsEquation eq;
    eq.Equation("4/x");
    eq.Var("x", 2);
    // DomainStatus lives outside the instance, so it is cleared first; the 66 that follows then
    // proves that the division ran.
    DomainStatus = 0;
    EXPECT_EQ(eq.Solution(), 2);
    EXPECT_EQ(DomainStatus, 66);
    DomainStatus = 0; // a second evaluation would write 66 again
    EXPECT_EQ(eq.Solution(), 2);
    EXPECT_EQ(DomainStatus, 0);
    eq.Var("x", 8);
    EXPECT_EQ(eq.Solution(), 0.5); // no Solve in between
    EXPECT_FALSE(eq.NeedsSolve());
}

TEST(Instance, ARaisedErrorStaysUntilSomethingChanges)
{
    clsEquation eq;
    eq.Equation("x+y");
    eq.Var("x", 1);
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1102);
    EXPECT_TRUE(eq.NeedsSolve());
    EXPECT_TRUE(eq.IsParsed());
    // The stale instance evaluates again and raises the same error; it does not hand out an old
    // value.
    EXPECT_EQ(RaisedNumber([&] { eq.Solution(); }), 1102);
    // A variable given after the scan is found by the kept scanned form.
    eq.Var("y", 2);
    EXPECT_EQ(eq.Solution(), 3);
    EXPECT_TRUE(eq.IsParsed());
}

TEST(Instance, ParenthesisErrorScansAgainNextTime)
{
    clsEquation eq;
    eq.Equation("((1)");
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1100);
    EXPECT_FALSE(eq.IsParsed());
    // The failed scan left no parsed form for this text, so the second Solve scans again and meets
    // the same error.
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1100);
    eq.Equation("(1)");
    EXPECT_EQ(eq.Solution(), 1);
}

TEST(Instance, DomainFailureIsNotRaised)
{
    clsEquation eq;
    eq.Equation("sqr(x)");
    eq.Var("x", -1);
    eq.Solve();
    EXPECT_TRUE(eq.HasError());
    // The failure is a finished result: Solution returns 1000 without another evaluation until
    // something changes.
    EXPECT_FALSE(eq.NeedsSolve());
    EXPECT_EQ(eq.Solution(), 1000);
    eq.Var("x", 9);
    EXPECT_EQ(eq.Solution(), 3);
    // The next successful evaluation clears the flag, with no reset by the caller.
    EXPECT_FALSE(eq.HasError());
}

TEST(Instance, VariablesIgnoreLetterCase)
{
    clsEquation eq;
    eq.Var("X", 2);
    EXPECT_EQ(eq.Var("x"), 2);
    eq.Var("x", 3);
    EXPECT_EQ(eq.Var("X"), 3);
    EXPECT_EQ(eq.Var("y"), 0);
    eq.Var("\xC3\x81rea", 4); // "Área"
    EXPECT_EQ(eq.Var("\xC3\xA1rea"), 4);
    eq.Equation("X*2");
    EXPECT_EQ(eq.Solution(), 6);
    eq.VarRemove("X");
    EXPECT_EQ(eq.Var("x"), 0);
    // Reading an absent variable gives 0 but does not define it, so the evaluation still raises
    // 1102 after the read above.
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1102);
    eq.Var("x", 1);
    eq.VarClear();
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1102);
}

// A handle writes the same variable as its name, whatever happens to the instance between
// taking the handle and writing through it.
TEST(Instance, AHandleWritesItsVariable)
{
    struct Case {
        const char* Name;
        // Receives a fresh instance and returns a number to compare, so a row can also read a
        // variable back or add two results.
        std::function<double(clsEquation&)> Steps; // the Solution they end with
        double Expected;
    };
    const Case cases[] = {
        {"as Var by name",
         [](clsEquation& e) {
             e.Equation("x*(1-cos(x))/2");
             const auto x = e.Handle("x");
             e.Var(x, 1);
             (void)e.Solution();
             e.Var(x, 2);
             return e.Solution();
         },
         2 * (1 - std::cos(2.0)) / 2},
        {"taken in capitals before the text",
         [](clsEquation& e) {
             const auto x = e.Handle("X");
             e.Equation("x+1");
             e.Var(x, 2);
             return e.Solution();
         },
         3},
        {"after texts that bring many new names",
         [](clsEquation& e) {
             const auto x = e.Handle("x");
             e.Var(x, 1);
             // Eight more names make the variable storage grow after the handle was taken; the
             // handle must still reach x, giving 5 * 10 + 3 = 53.
             for (const char* name : {"a", "b", "c", "d", "e1", "f", "g", "h"})
                 e.Var(name, 1);
             e.Equation("a+b+c+d+e1+f+g+h+x");
             (void)e.Solution();
             e.Equation("x*10+k");
             e.Var("k", 3);
             e.Var(x, 5);
             return e.Solution();
         },
         53},
        {"after VarClear",
         [](clsEquation& e) {
             e.Equation("x+1");
             const auto x = e.Handle("x");
             e.Var(x, 1);
             (void)e.Solution();
             // The value is gone but the handle stays usable: writing 4 through it defines x
             // again, and 4 + 1 gives 5.
             e.VarClear();
             e.Var(x, 4);
             return e.Solution();
         },
         5},
        {"read back by name",
         [](clsEquation& e) {
             const auto x = e.Handle("x");
             e.Var(x, 7);
             return e.Var("X");
         },
         7},
        {"on a copy made after it",
         [](clsEquation& e) {
             e.Equation("x*2");
             const auto x = e.Handle("x");
             e.Var(x, 1);
             // The handle came from e but writes into the copy when used on it: 3 * 2 = 6 there,
             // plus 1 * 2 = 2 from the untouched original, gives 8.
             clsEquation copy = e;
             copy.Var(x, 3);
             return copy.Solution() + e.Solution();
         },
         8},
        {"names of any length, one after another",
         [](clsEquation& e) {
             const std::string a(15, 'a'), b(16, 'b'), c(255, 'c');
             e.Equation(a + "+" + b + "+" + c);
             // The second round overwrites the values of the first, so the sum is 2 + 20 + 200 =
             // 222.
             for (double v : {1.0, 2.0}) {
                 e.Var(a, v);
                 e.Var(b, 10 * v);
                 e.Var(c, 100 * v);
             }
             return e.Solution();
         },
         222},
    };
    for (const Case& c : cases) {
        clsEquation eq;
        // The comparison is exact, so an expected value with a cosine must apply its operations in
        // the same order as the text.
        EXPECT_EQ(c.Steps(eq), c.Expected) << c.Name;
    }
    // Taking a handle stores no value.
    clsEquation eq;
    eq.Equation("x+1");
    (void)eq.Handle("x");
    // If taking the handle had defined x as 0, this would give 1 and raise nothing.
    EXPECT_EQ(RaisedNumber([&] { eq.Solve(); }), 1102);
}

TEST(Instance, ConstantsWinOverVariablesOfTheSameName)
{
    clsEquation eq;
    eq.Var("pi", 1);
    eq.Var("e", 1);
    eq.Equation("pi+e");
    // The sum would be 2 if the variables won.
    EXPECT_DOUBLE_EQ(eq.Solution(), 3.14159265358979 + 2.718281828);
}

TEST(Instance, GrausChangesNoResult)
{
    clsEquation eq;
    eq.Equation("sen(90)");
    const double radians = eq.Solution();
    // The change makes the evaluation due, so the next Solution really computes again and does not
    // return the stored number.
    eq.Graus(true);
    EXPECT_TRUE(eq.Graus());
    EXPECT_EQ(eq.Solution(), radians);
    EXPECT_EQ(radians, std::sin(90.0));
}

TEST(Instance, AnotherTextThenTheFunctionAgain)
{
    // As a window evaluates a typed abscissa such as pi/2 between points.
    clsEquation eq;
    eq.Equation("x^2");
    eq.Var("x", 3);
    EXPECT_EQ(eq.Solution(), 9);
    eq.Equation("pi/2");
    EXPECT_DOUBLE_EQ(eq.Solution(), 3.14159265358979 / 2);
    eq.Equation("x^2");
    eq.Var("x", 4);
    EXPECT_EQ(eq.Solution(), 16);
}

TEST(InterpreterErrorObject, CarriesNumberDescriptionAndSource)
{
    clsEquation eq;
    eq.Equation("foo(1)");
    // RaisedNumber would keep just the number; here the whole error object is needed.
    try {
        eq.Solve();
        FAIL() << "foo(1) was accepted";
    } catch (const std::exception& base) {
        // Catching by the standard base class and casting down shows that callers who know only
        // std::exception can still handle the error.
        const auto* e = dynamic_cast<const InterpreterError*>(&base);
        // Stops the test before a null pointer would be read below.
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Number(), 1101);
        EXPECT_EQ(e->Description(), "Função não definida: foo()");
        EXPECT_EQ(e->Source(), "Interpretador");
        EXPECT_STREQ(base.what(), "Função não definida: foo()");
    }
}

} // namespace

namespace {

TEST(Instance, ACopyEvaluatesOnItsOwn)
{
    // Held by pointer so that the original can be destroyed while the copy lives on.
    auto original = std::make_unique<clsEquation>();
    original->Equation("x*(1-cos(x))/2");
    original->Var("x", 1);
    // Evaluating before the copy is made means that the copy starts from an instance already
    // scanned and solved, the state in which shared storage would matter.
    const double expected = original->Solution();
    clsEquation copy = *original;
    original.reset(); // the copy must not read the original's storage
    // Writing x makes the evaluation due even though the value is the same, so the next line
    // computes from the copy's own data and does not return a copied result.
    copy.Var("x", 1);
    EXPECT_EQ(copy.Solution(), expected);
    copy.Var("x", 2);
    EXPECT_DOUBLE_EQ(copy.Solution(), 2 * (1 - std::cos(2.0)) / 2);
}

} // namespace
