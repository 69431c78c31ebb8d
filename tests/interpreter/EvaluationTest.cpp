// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Evaluation: values of the operators, groups and implicit products; domain failures
// and the DomainStatus they leave; raised errors with their numbers and texts. Every
// case runs through the compiled plan and through the plain reduction.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "EvaluationHelpers.h"
#include "support/CaseNames.h"

namespace {

// Feeds expression texts to the interpreter and compares the outcome with a value, a domain
// failure or a raised error. V, D and E build one row for each of these outcomes, and three suites
// pass the rows to a single parameterised test. That test hands its row to Check twice, first for
// the plan and then for the reduction, so both must agree with the same expectation. Check
// branches on the kind of outcome and then compares DomainStatus for all three kinds.
enum class Expect { Value, Domain, Error };

struct EvalCase {
    std::string Text;
    // With NoX the name x stays undefined, so the row "x" with NoX expects error 1102.
    double X = NoX;
    Expect Kind = Expect::Value;
    double Value = 0; // Value
    int Error = 0; // Error
    std::string Message; // Error: the exact description, when given
    // The default expects the status to come back as the sentinel, so a row whose text writes a
    // code has to name it, as 66 for "12/4/3".
    std::int16_t Status = StatusSentinel; // DomainStatus afterwards
};

// A failing case names itself by its text.
void PrintTo(const EvalCase& c, std::ostream* os) { *os << c.Text; }

EvalCase V(std::string text, double x, double value, std::int16_t status = StatusSentinel)
{
    return {std::move(text), x, Expect::Value, value, 0, {}, status};
}
EvalCase D(std::string text, double x, std::int16_t status = StatusSentinel)
{
    // The 1000 fills the Value field, but Check compares domain rows with a 1000 of its own.
    return {std::move(text), x, Expect::Domain, 1000, 0, {}, status};
}
EvalCase E(std::string text, double x, int error, std::string message = {}, std::int16_t status = StatusSentinel)
{
    // An empty message leaves the description uncompared; rows that need just a status pass {} in
    // its place.
    return {std::move(text), x, Expect::Error, 0, error, std::move(message), status};
}

void Check(const EvalCase& c, bool byReduction)
{
    const Evaluated r = Evaluate(c.Text, c.X, byReduction);
    const std::string where = c.Text + (byReduction ? " (reduction)" : " (plan)");
    switch (c.Kind) {
    case Expect::Value:
        // A failed ASSERT returns from Check alone: the status comparison of this pass is skipped,
        // but the table test still goes on to the other pass.
        ASSERT_FALSE(r.Raised) << where << ": raised " << r.Number << " " << r.Description;
        EXPECT_FALSE(r.HasError) << where;
        EXPECT_DOUBLE_EQ(r.Solution, c.Value) << where;
        break;
    case Expect::Domain:
        ASSERT_FALSE(r.Raised) << where << ": raised " << r.Number << " " << r.Description;
        EXPECT_TRUE(r.HasError) << where;
        EXPECT_EQ(r.Solution, 1000) << where;
        break;
    case Expect::Error:
        ASSERT_TRUE(r.Raised) << where << " gave " << r.Solution;
        EXPECT_EQ(r.Number, c.Error) << where << ": " << r.Description;
        if (!c.Message.empty()) {
            EXPECT_EQ(r.Description, c.Message) << where;
        }
        break;
    }
    // Raised errors are compared here too: "sqr(4)+y" stops at the unknown y with 1102, yet the
    // root has already written 31.
    EXPECT_EQ(r.Status, c.Status) << where;
}

class EvaluationTable : public ::testing::TestWithParam<EvalCase> { };

TEST_P(EvaluationTable, PlanAndReductionGiveTheExpectedOutcome)
{
    Check(GetParam(), false);
    Check(GetParam(), true);
}

const double S1 = std::sin(1.0);

// Powers group from the left, so "2^3^2" is 8^2 = 64, and they bind tighter than the sign, so
// "-x^2" at 3 is -9. The operands of "\" are rounded first, halves to the even number: "7.5\2"
// becomes 8\2 = 4, while 6.5 becomes 6. The quotient is cut towards zero, so "-7\2" is -3. In
// "4/2+sqr(4)" the root runs before the division, which is why 66 is left and not 31.
INSTANTIATE_TEST_SUITE_P(
    Values, EvaluationTable,
    ::testing::Values(V("2+3*4", NoX, 14), V("(5)", NoX, 5), V("()", NoX, 0), V("(x)", 2, 2), V("2^3^2", NoX, 64),
                      V("-x^2", 3, -9), V("2*-3", NoX, -6), V("2--3", NoX, 5), V("2^(-1)", NoX, 0.5), V("-(-x)", 4, 4),
                      V("10-4-3", NoX, 3), V("12/4/3", NoX, 1, 66), V("3sen(x)", 1, 3 * S1), V("5x^2", 2, 20),
                      V("2(x+1)", 2, 6), V("2 x", 3, 6),
                      // The second group is left over: the first one is the value.
                      V("(x+1)(x-1)", 2, 3), V("min(4,2,3)", NoX, 3), V("max(7)", NoX, 7), V("random(5)", NoX, 5),
                      // min( leaves the slot of "2", which then takes the "+".
                      V("min(4,2,3)+1", NoX, 3), V("1,2", NoX, 1), V("(1,2)+3", NoX, 1), V("pi", NoX, 3.14159265358979),
                      V("e", NoX, 2.718281828), V("graus(pi)", NoX, 3.14159265358979 * 57.2957795131),
                      V("1 000", NoX, 1000), V(".5", NoX, 0.5), V("5.", NoX, 5), V("3.5x", 2, 7), V("SEN(X)", 1, S1),
                      V("s e n (x)", 1, S1), V("sen(x)^2", 1, S1* S1),
                      V("x*(1-cos(x))/2", 1, (1 - std::cos(1.0)) / 2, 66), V("7.5\\2", NoX, 4), V("6.5\\1", NoX, 6),
                      V("2.5\\1", NoX, 2), V("-7\\2", NoX, -3), V("-7%3", NoX, -1), V("7%-3", NoX, 1),
                      V("mod(7,3)", NoX, 1), V("mod(-7,3)", NoX, -1), V("mod(-2147483648,-1)", NoX, 0),
                      V("2147483647\\1", NoX, 2147483647), V("x)+(x", 1, 1), V("4/x", 0.000002, 2000000, 66),
                      V("sqr(4)", NoX, 2, 31), V("sqr(4)/2", NoX, 1, 66), V("4/2+sqr(4)", NoX, 4, 66),
                      V("0.1+0.2", NoX, 0.1 + 0.2), V("0.000000000000000000001", NoX, 1e-21),
                      V("2^0.5", NoX, std::sqrt(2.0)), V("(-2)^3", NoX, -8), V("0^0", NoX, 1)),
    NamedBy<EvalCase>([](const EvalCase& c) { return c.Text; }));

// A divisor of exactly zero leaves 18, but one merely close to zero fails with 66, the code a
// successful division leaves as well. The limit shows between two rows: 1/x fails at -0.000001,
// while 4/x at 0.000002 still gives a value. Failures of "\" and "%" write no code.
INSTANTIATE_TEST_SUITE_P(DomainFailures, EvaluationTable,
                         ::testing::Values(D("sqr(x)+1", -4, 1), D("sqr(-1)", NoX, 1), D("log(0)", NoX, 17),
                                           D("arccosh(0.5)", NoX), D("1/0", NoX, 18), D("1/x", 0, 18),
                                           D("1/x", 0.0000005, 66), D("1/x", -0.000001, 66), D("x/0.0000001", 3, 66),
                                           D("5sen(x)/x", 3e-12, 66), D("/2", NoX, 66), D("5%", NoX), D("%2", NoX),
                                           D("\\2", NoX), D("7\\0", NoX), D("7%0.0000005", NoX),
                                           D("7\\x", 0, StatusSentinel),
                                           // A later guarded operation replaces the code of an earlier one.
                                           D("sqr(4)+1/0", NoX, 18), D("1/2+sqr(-1)", NoX, 1),
                                           // The left operand of "/", "\" and "%" is read only once the divisor passes.
                                           D("1.2.3/0", NoX, 18), D("1.2.3\\0", NoX)),
                         NamedBy<EvalCase>([](const EvalCase& c) { return c.Text; }));

// The order of the checks decides the number. An empty argument list is found before the name is
// looked up, so "foo()" gives 1104 and "foo(1)" gives 1101; a malformed argument also comes first,
// so "foo(2,1.2.3)" gives 1103. In "7\0.3" the divisor passes the test for closeness to zero and
// then rounds to 0, hence 11 and not a domain failure.
INSTANTIATE_TEST_SUITE_P(
    Errors, EvaluationTable,
    ::testing::Values(
        E("2^-1", NoX, 1103, "Expressão inválida"), E("--x", 1, 1103), E("+x", 1, 1103), E("x/", 1, 1103),
        E("*2", NoX, 1103), E("1.2.3", NoX, 1103), E(".", NoX, 1103), E("", NoX, 1103, "Expressão inválida"),
        E("   ", NoX, 1103), E(",", NoX, 1103), E("2+", NoX, 1103), E("1.2.3/2", NoX, 1103, {}, 66),
        E("1.2.3\\2", NoX, 1103), E("x)+(y", 1, 1102), E("x(x+1)", 2, 1101, "Função não definida: x()"),
        E("foo(1)", NoX, 1101, "Função não definida: foo()"), E("sqrt(4)", NoX, 1101, "Função não definida: sqrt()"),
        E("x.5(1)", NoX, 1101, "Função não definida: x,5()"),
        E("sen()", NoX, 1104, "Argumento inválido na expressão: sen()"),
        E("foo()", NoX, 1104, "Argumento inválido na expressão: foo()"),
        E("sen(,)", NoX, 1104, "Argumento inválido na expressão: sen()"), E("foo(2,1.2.3)", NoX, 1103),
        E("x", NoX, 1102, "Variável não definida: x"), E("x.5", NoX, 1102, "Variável não definida: x,5"),
        E("2e3", NoX, 1102, "Variável não definida: e3"), E("sqr(4)+y", NoX, 1102, "Variável não definida: y", 31),
        E("((x)", 1, 1100, "Número de parênteses incorrecto."), E("(x))", 1, 1100), E("cosec(0)", NoX, 11),
        E("7\\0.3", NoX, 11), E("mod(5,0.3)", NoX, 11), E("logn(1,1)", NoX, 6, {}, 32), E("logn(2,1)", NoX, 11, {}, 32),
        E("exp(1000)", NoX, 6), E("10^400", NoX, 6), E("x*x", 1e200, 6), E(std::string(400, '9'), NoX, 6),
        E(std::string(400, '9') + "*0", NoX, 6),
        E("(-8)^(1/3)", NoX, 5, "Chamada de procedimento ou argumento inválido", 66),
        E("0^(-1)", NoX, 11, "Divisão por zero"), E("exp(800)*exp(800)", NoX, 6, "Capacidade excedida"),
        E("3000000000\\1", NoX, 6), E("1\\3000000000", NoX, 6), E("-2147483648\\(-1)", NoX, 6),
        E("mod(3000000000,2)", NoX, 6)),
    NamedBy<EvalCase>([](const EvalCase& c) { return c.Text; }));

} // namespace
