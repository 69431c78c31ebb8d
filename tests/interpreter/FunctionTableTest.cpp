// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The function table: every name with its value, its domain tests, and the failure and
// success codes it writes; the random functions by their ranges only.

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "EvaluationHelpers.h"
#include "interpreter/Functions.h"
#include "support/CaseNames.h"

namespace {

// Evaluates calls of the interpreter's functions and compares the result and the DomainStatus left
// behind. Three tables cover calls that succeed, calls outside the domain and calls whose
// arithmetic raises an error, and their tests loop over both ways of evaluating. Expected values
// are built from the standard math functions, with 2 * Atn1 standing for half of pi. Two plain
// tests follow: one walks the list of names by index, the other samples the random functions,
// whose results cannot be fixed in a table.
const double Atn1 = std::atan(1.0);

struct FunctionCase {
    std::string Text;
    // There is no separate flag for failure: a row in this table promises a value, and calls that
    // fail belong in the two tables further down.
    double Value; // when the call succeeds
    std::int16_t Status = StatusSentinel; // DomainStatus afterwards
};

// A failing case names itself by its text.
void PrintTo(const FunctionCase& c, std::ostream* os) { *os << c.Text; }

// The fixture is empty; it exists to give this table a test body of its own, since a suite is
// instantiated for a fixture class.
class FunctionValues : public ::testing::TestWithParam<FunctionCase> { };

TEST_P(FunctionValues, ComputeTheirFormulaAndWriteTheirSuccessCode)
{
    const FunctionCase& c = GetParam();
    for (bool byReduction : {false, true}) {
        const Evaluated r = Evaluate(c.Text, NoX, byReduction);
        // The loop stands in the test body itself, so a failed ASSERT in the first pass also ends
        // the test before the reduction is tried.
        ASSERT_FALSE(r.Raised) << c.Text << ": " << r.Number << " " << r.Description;
        EXPECT_FALSE(r.HasError) << c.Text;
        // The comparison tolerates a difference in the last few bits, no more. Expected values
        // should therefore follow the function's own steps, as log(1000) / log(10) does for log10,
        // and not a merely equivalent formula.
        EXPECT_DOUBLE_EQ(r.Solution, c.Value) << c.Text;
        EXPECT_EQ(r.Status, c.Status) << c.Text;
    }
}

// Keeps the hyperbolic rows short: sinh(1) is (Ex(1) - Ex(-1)) / 2, about 1.1752.
double Ex(double a) { return std::exp(a); }

// Functions with several arguments look at the first and the last: max(1,9,0) is 1 because the 9
// is passed over, and logn(8,5,2) takes 2 as the base and gives 3. int rounds down and fix cuts
// towards zero, so -2.7 gives -3 and -2; mant(-2.25) is -2.25 + 3 = 0.75. mod rounds first, so
// mod(7.5,3) is 8 mod 3 = 2. Two names for one formula may write different codes, as arcsin (33)
// and arcsen (34) do.
INSTANTIATE_TEST_SUITE_P(
    Table, FunctionValues,
    ::testing::Values(
        FunctionCase{"abs(-2.5)", 2.5}, FunctionCase{"arctg(0.5)", std::atan(0.5)},
        FunctionCase{"atn(0.5)", std::atan(0.5)}, FunctionCase{"cos(1)", std::cos(1.0)},
        FunctionCase{"exp(1)", std::exp(1.0)}, FunctionCase{"fix(-2.7)", -2}, FunctionCase{"fix(2.7)", 2},
        FunctionCase{"int(-2.7)", -3}, FunctionCase{"int(2.7)", 2}, FunctionCase{"log(2)", std::log(2.0), 30},
        FunctionCase{"ln(2)", std::log(2.0), 49}, FunctionCase{"log10(1000)", std::log(1000.0) / std::log(10.0), 47},
        FunctionCase{"log2(8)", std::log(8.0) / std::log(2.0), 48},
        FunctionCase{"logn(8,2)", std::log(8.0) / std::log(2.0), 32},
        FunctionCase{"logn(8,5,2)", std::log(8.0) / std::log(2.0), 32}, FunctionCase{"sqr(2)", std::sqrt(2.0), 31},
        FunctionCase{"sqr(0)", 0, 31}, FunctionCase{"sgn(-3)", -1}, FunctionCase{"sgn(0)", 0},
        FunctionCase{"sgn(0.1)", 1}, FunctionCase{"sin(1)", std::sin(1.0)}, FunctionCase{"sen(1)", std::sin(1.0)},
        FunctionCase{"tg(1)", std::tan(1.0)}, FunctionCase{"tan(1)", std::tan(1.0)},
        FunctionCase{"sec(1)", 1 / std::cos(1.0)}, FunctionCase{"cosec(1)", 1 / std::sin(1.0)},
        FunctionCase{"cotan(1)", 1 / std::tan(1.0)}, FunctionCase{"cotg(1)", 1 / std::tan(1.0)},
        FunctionCase{"min(3,1)", 1}, FunctionCase{"max(3,1)", 3}, FunctionCase{"min(1,5,0)", 0},
        FunctionCase{"max(1,9,0)", 1}, FunctionCase{"mod(7,3)", 1}, FunctionCase{"mod(-7,3)", -1},
        FunctionCase{"mod(7.5,3)", 2}, FunctionCase{"mod(7,0.0000001+2)", 1},
        FunctionCase{"arcsin(0.5)", std::atan(0.5 / std::sqrt(0.75)), 33},
        FunctionCase{"arcsen(0.5)", std::atan(0.5 / std::sqrt(0.75)), 34},
        FunctionCase{"arccos(0.5)", std::atan(-0.5 / std::sqrt(0.75)) + 2 * Atn1, 35},
        FunctionCase{"arcsec(2)", (std::atan(std::sqrt(3.0)) - 2 * Atn1) + 2 * Atn1, 36},
        FunctionCase{"arcsec(-2)", -(std::atan(std::sqrt(3.0)) - 2 * Atn1) + 2 * Atn1, 36},
        FunctionCase{"arcsec(1)", 0, 36}, FunctionCase{"arccosec(2)", std::atan(1 / std::sqrt(3.0)), 37},
        FunctionCase{"arccosec(-2)", -std::atan(1 / std::sqrt(3.0)), 37},
        FunctionCase{"arccotg(0.5)", 2 * Atn1 - std::atan(0.5)},
        FunctionCase{"arccotan(0.5)", 2 * Atn1 - std::atan(0.5)}, FunctionCase{"sinh(1)", (Ex(1) - Ex(-1)) / 2},
        FunctionCase{"senh(1)", (Ex(1) - Ex(-1)) / 2}, FunctionCase{"cosh(1)", (Ex(1) + Ex(-1)) / 2},
        FunctionCase{"tgh(1)", (Ex(1) - Ex(-1)) / (Ex(-1) + Ex(1))},
        FunctionCase{"tanh(1)", (Ex(1) - Ex(-1)) / (Ex(-1) + Ex(1))}, FunctionCase{"sech(1)", 2 / (Ex(-1) + Ex(1))},
        FunctionCase{"cosech(1)", 2 / (Ex(1) - Ex(-1)), 38},
        FunctionCase{"cotgh(1)", (Ex(1) + Ex(-1)) / (Ex(1) - Ex(-1)), 39},
        FunctionCase{"cotanh(1)", (Ex(1) + Ex(-1)) / (Ex(1) - Ex(-1)), 39},
        FunctionCase{"arcsinh(1)", std::log(std::sqrt(2.0) + 1)},
        FunctionCase{"arcsenh(1)", std::log(std::sqrt(2.0) + 1)},
        FunctionCase{"arccosh(2)", std::log(std::sqrt(3.0) + 2), 40},
        FunctionCase{"arctgh(0.5)", std::log(1.5 / 0.5) / 2, 41},
        FunctionCase{"arctanh(0.5)", std::log(1.5 / 0.5) / 2, 42},
        FunctionCase{"arcsech(0.5)", std::log((std::sqrt(0.75) + 1) / 0.5), 43},
        FunctionCase{"arccosech(1)", std::log(std::sqrt(2.0) + 1), 44},
        FunctionCase{"arccosech(-1)", std::log((1 - std::sqrt(2.0)) / -1), 44},
        FunctionCase{"arccotgh(2)", std::log(3.0) / 2, 45}, FunctionCase{"arccotanh(2)", std::log(3.0) / 2, 46},
        FunctionCase{"graus(1)", 57.2957795131}, FunctionCase{"rad(180)", 180 * 0.01745329251995},
        FunctionCase{"mant(2.25)", 0.25}, FunctionCase{"mant(-2.25)", 0.75}, FunctionCase{"random(5)", 5},
        FunctionCase{"random(2,9,2)", 2}, FunctionCase{"SQR(4)", 2, 31}),
    NamedBy<FunctionCase>([](const FunctionCase& c) { return c.Text; }));

// No value is stored because a domain failure is expected to give 1000 in every row.
struct FailureCase {
    std::string Text;
    std::int16_t Status; // StatusSentinel: the failure writes no code
};

// A failing case names itself by its text.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.Text; }

class FunctionDomainFailures : public ::testing::TestWithParam<FailureCase> { };

TEST_P(FunctionDomainFailures, StopTheWalkWithTheirCode)
{
    const FailureCase& c = GetParam();
    for (bool byReduction : {false, true}) {
        // The "+ 1" after the call is never applied.
        const Evaluated r = Evaluate(c.Text + "+1", NoX, byReduction);
        ASSERT_FALSE(r.Raised) << c.Text << ": " << r.Number << " " << r.Description;
        EXPECT_TRUE(r.HasError) << c.Text;
        // If the addition still ran after the failure, this would be 1001.
        EXPECT_EQ(r.Solution, 1000) << c.Text;
        EXPECT_EQ(r.Status, c.Status) << c.Text;
    }
}

// The limits belong to the formulas, not to the mathematical domain: arcsin(1) fails, since x /
// sqrt(1 - x * x) would divide by zero there. Some functions fail in two ways, one with a code and
// one without: arccosh(0.5) leaves the sentinel and arccosh(-1) leaves 8. The root allows no
// tolerance below zero, so even -0.0000001 fails.
INSTANTIATE_TEST_SUITE_P(
    Table, FunctionDomainFailures,
    ::testing::Values(FailureCase{"log(0)", 17}, FailureCase{"log(-1)", 17}, FailureCase{"ln(0)", 15},
                      FailureCase{"log10(0)", 13}, FailureCase{"log2(-1)", 14}, FailureCase{"logn(0,2)", 16},
                      FailureCase{"logn(2,0)", 16}, FailureCase{"logn(2,3,-1)", 16}, FailureCase{"sqr(-1)", 1},
                      FailureCase{"sqr(-0.0000001)", 1}, FailureCase{"arcsin(1)", 2}, FailureCase{"arcsen(-2)", 2},
                      FailureCase{"arccos(1)", 3}, FailureCase{"arcsec(0.5)", 4}, FailureCase{"arccosec(1)", 5},
                      FailureCase{"cosech(0)", 6}, FailureCase{"cotgh(0)", 7}, FailureCase{"cotanh(0)", 7},
                      FailureCase{"arccosh(0.5)", StatusSentinel}, FailureCase{"arccosh(-1)", 8},
                      FailureCase{"arccosh(-2)", 8}, FailureCase{"arctgh(1)", StatusSentinel},
                      FailureCase{"arctgh(2)", 9}, FailureCase{"arctanh(-1)", 9},
                      FailureCase{"arcsech(2)", StatusSentinel}, FailureCase{"arcsech(0)", StatusSentinel},
                      FailureCase{"arcsech(-0.5)", 10}, FailureCase{"arccosech(0)", StatusSentinel},
                      FailureCase{"arccosech(-0.00000000000000000001)", 11}, FailureCase{"arccotgh(1)", StatusSentinel},
                      FailureCase{"arccotgh(0.5)", 12}, FailureCase{"arccotanh(0)", 12}),
    NamedBy<FailureCase>([](const FailureCase& c) { return c.Text; }));

// Holds the error number but no description; the texts are compared in the evaluation tests.
struct FaultCase {
    std::string Text;
    int Error;
    // A function can write its success code and still raise afterwards, so a fault may leave a
    // code: logn(2,1) ends with 32.
    std::int16_t Status = StatusSentinel;
};

// A failing case names itself by its text.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.Text; }

class FunctionFaults : public ::testing::TestWithParam<FaultCase> { };

TEST_P(FunctionFaults, RaiseTheArithmeticError)
{
    const FaultCase& c = GetParam();
    for (bool byReduction : {false, true}) {
        const Evaluated r = Evaluate(c.Text, NoX, byReduction);
        // The number means something only after an error was raised, so the test stops here
        // otherwise and prints the value it got.
        ASSERT_TRUE(r.Raised) << c.Text << " gave " << r.Solution;
        EXPECT_EQ(r.Number, c.Error) << c.Text;
        EXPECT_EQ(r.Status, c.Status) << c.Text;
    }
}

// logn(1,1) divides 0 by 0 and gives 6, while logn(2,1) divides a nonzero logarithm by 0 and gives
// 11. For arcsinh(-1000000000) the 1 in x * x + 1 is lost to rounding, the root is exactly
// 1000000000, and the logarithm is asked of 0, hence 5. tanh(1000) overflows in the exponential
// although its true value is close to 1.
INSTANTIATE_TEST_SUITE_P(Table, FunctionFaults,
                         ::testing::Values(FaultCase{"cosec(0)", 11}, FaultCase{"cotg(0)", 11},
                                           FaultCase{"cotan(0)", 11}, FaultCase{"logn(1,1)", 6, 32},
                                           FaultCase{"logn(2,1)", 11, 32}, FaultCase{"exp(1000)", 6},
                                           FaultCase{"sinh(1000)", 6}, FaultCase{"cosh(-1000)", 6},
                                           FaultCase{"tanh(1000)", 6}, FaultCase{"sech(1000)", 6},
                                           FaultCase{"cosech(0.00000000000000000001)", 11, 38},
                                           FaultCase{"mod(5,0.3)", 11}, FaultCase{"mod(3000000000,1)", 6},
                                           FaultCase{"mod(1,-3000000000)", 6}, FaultCase{"arcsinh(-1000000000)", 5},
                                           FaultCase{"arcsin(10^200)", 6}, FaultCase{"graus(10^307)", 6}),
                         NamedBy<FaultCase>([](const FaultCase& c) { return c.Text; }));

TEST(FunctionTable, EveryNameIsKnownAndUnknownNamesAreNot)
{
    std::set<std::string> names;
    for (int i = 0; i < equation::FunctionCount(); ++i) {
        const std::string name(equation::FunctionName(i));
        names.insert(name);
        const Evaluated r = Evaluate(name + "(0.5)");
        // The argument 0.5 does not suit every function, so a domain failure or another error is
        // accepted; just 1101 would mean that the name was not found.
        EXPECT_FALSE(r.Raised && r.Number == 1101) << name;
    }
    // The set drops repeated names, so equal sizes prove that no name stands twice in the table.
    EXPECT_EQ(names.size(), static_cast<std::size_t>(equation::FunctionCount()));
    // Near misses of real names: a lookup that matched just the beginning, such as "sin" in
    // "sin2", would accept them.
    for (const char* unknown : {"sqrt(4)", "sin2(1)", "log3(1)", "arcsinus(1)", "ab(1)"}) {
        const Evaluated r = Evaluate(unknown);
        EXPECT_TRUE(r.Raised && r.Number == 1101) << unknown;
    }
}

TEST(FunctionTable, RandomFunctionsStayInTheirRanges)
{
    // Sampling can expose a value outside the range but cannot prove that none exists; the
    // repetitions make a wrong bound likely to show.
    for (int i = 0; i < 200; ++i) {
        // Without parentheses rnd is read as a plain name and still yields a random number.
        const Evaluated rnd = Evaluate("rnd");
        EXPECT_TRUE(rnd.Solution >= 0 && rnd.Solution < 1) << rnd.Solution;
        const Evaluated rndCall = Evaluate("rnd(7)");
        EXPECT_TRUE(rndCall.Solution >= -10 && rndCall.Solution < 10) << rndCall.Solution;
        // The value must survive a round trip through float, so the result has single precision
        // even though Solution is a double.
        EXPECT_EQ(rndCall.Solution, static_cast<float>(rndCall.Solution));
        const Evaluated between = Evaluate("random(2,3)");
        EXPECT_TRUE(between.Solution >= 2 && between.Solution < 3) << between.Solution;
        // The upper bound is excluded, so rand(10) gives whole numbers from 0 to 9.
        const Evaluated whole = Evaluate("rand(10)");
        EXPECT_TRUE(whole.Solution >= 0 && whole.Solution < 10 && whole.Solution == std::floor(whole.Solution))
            << whole.Solution;
        EXPECT_EQ(whole.Status, StatusSentinel);
    }
    // Empty parentheses are an argument error, although the bare name and a call with an argument
    // both work.
    EXPECT_EQ(Evaluate("rnd()").Number, 1104);
}

} // namespace
