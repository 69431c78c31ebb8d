// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The scanner: tokens, their priorities and the evaluation order; parenthesis balance and
// the 16-bit limits of the character position, the depth and the token positions.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "interpreter/Scan.h"
#include "interpreter/clsEquation.h"
#include "support/CaseNames.h"

namespace {

// Scans by evaluating; the outcome of the evaluation itself does not matter here.
void Scan(clsEquation& eq, const std::string& text)
{
    eq.Equation(text);
    try {
        eq.Solve();
    } catch (const InterpreterError&) {
    }
}

struct ScanCase {
    std::string Text;
    std::vector<std::string> Tokens; // "" is the empty token of ","
    std::vector<int> Priorities;
    std::vector<int> Order;
};

// A failing case names itself by its text.
void PrintTo(const ScanCase& c, std::ostream* os) { *os << c.Text; }

class ScannerTable : public ::testing::TestWithParam<ScanCase> { };

TEST_P(ScannerTable, TokensPrioritiesAndOrder)
{
    const ScanCase& c = GetParam();
    clsEquation eq;
    Scan(eq, c.Text);
    ASSERT_TRUE(eq.IsParsed());
    std::vector<std::string> texts;
    std::vector<int> priorities;
    for (const auto& t : eq.Tokens()) {
        texts.push_back(t.Text);
        priorities.push_back(t.Priority);
    }
    EXPECT_EQ(texts, c.Tokens);
    EXPECT_EQ(priorities, c.Priorities);
    EXPECT_EQ(eq.EvalOrder(), c.Order);
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, ScannerTable,
    ::testing::Values(
        ScanCase{"3sen(x)", {"3", "*", "sen(", "x", ")"}, {0, 3, 7, 13, 7}, {4, 3, 5, 2}},
        ScanCase{"-x^2", {"~", "x", "^", "2"}, {4, 6, 5, 0}, {2, 3, 1}},
        ScanCase{"2^-1", {"2", "^", "~", "1"}, {0, 5, 4, 0}, {2, 3}},
        ScanCase{"min(x,2)", {"min(", "x", "", "2", ")"}, {7, 13, 0, 0, 7}, {2, 1, 5}},
        // The "(" after the stray ")" brings the depth back to 0.
        ScanCase{"x)+(x", {"x", ")", "+", "(", "x"}, {6, 0, -6, 0, 6}, {1, 5}}, ScanCase{"1 000", {"1000"}, {0}, {}},
        ScanCase{"2 x", {"2", "*", "x"}, {0, 3, 6}, {3, 2}}, ScanCase{"x2", {"x2"}, {6}, {1}},
        ScanCase{"x 2", {"x2"}, {6}, {1}}, ScanCase{"x.5", {"x,5"}, {6}, {1}}, ScanCase{"3.5", {"3,5"}, {0}, {}},
        ScanCase{"1.2.3", {"1,2,3"}, {0}, {}},
        ScanCase{"2(x+1)", {"2", "*", "(", "x", "+", "1", ")"}, {0, 3, 7, 13, 8, 0, 7}, {4, 5, 3, 7, 2}},
        ScanCase{"2+3*4", {"2", "+", "3", "*", "4"}, {0, 1, 0, 3, 0}, {4, 2}},
        ScanCase{"(x+1)(x-1)",
                 {"(", "x", "+", "1", ")", "(", "x", "-", "1", ")"},
                 {7, 13, 8, 0, 7, 7, 13, 8, 0, 7},
                 {2, 7, 3, 8, 1, 5, 6, 10}},
        ScanCase{"x(x+1)", {"x(", "x", "+", "1", ")"}, {7, 13, 8, 0, 7}, {2, 3, 1, 5}},
        ScanCase{"a%b\\c-d", {"a", "%", "b", "\\", "c", "-", "d"}, {6, 2, 6, 3, 6, 1, 6}, {1, 3, 5, 7, 4, 2, 6}},
        ScanCase{"(-x)*-y", {"(", "~", "x", ")", "*", "~", "y"}, {7, 11, 13, 7, 3, 4, 6}, {3, 2, 1, 4, 7, 6, 5}},
        ScanCase{"x-1", {"x", "-", "1"}, {6, 1, 0}, {1, 2}}, ScanCase{"2e3", {"2", "*", "e3"}, {0, 3, 6}, {3, 2}},
        ScanCase{"5,,6", {"5", "", "", "6"}, {0, 0, 0, 0}, {}},
        // Characters outside the classes are skipped where they stand.
        ScanCase{"s e n (x)", {"sen(", "x", ")"}, {7, 13, 7}, {2, 1, 3}}, ScanCase{"x~y", {"xy"}, {6}, {1}},
        ScanCase{"p\xC3\xA9i", {"pi"}, {6}, {1}}, ScanCase{"SEN(X)", {"sen(", "x", ")"}, {7, 13, 7}, {2, 1, 3}},
        ScanCase{"   ", {}, {}, {}}, ScanCase{")(", {")", "("}, {0, 0}, {}}),
    NamedBy<ScanCase>([](const ScanCase& c) { return c.Text; }));

TEST(Scanner, UnbalancedParenthesesRaise1100AndKeepTheOldForm)
{
    for (const char* text : {"((x)", "(x))", "(", ")", "sen(x"}) {
        clsEquation eq;
        eq.Var("x", 1);
        eq.Equation("x+1");
        eq.Solve();
        const std::vector<int> before = eq.EvalOrder();
        eq.Equation(text);
        try {
            eq.Solve();
            ADD_FAILURE() << text << " was accepted";
        } catch (const InterpreterError& e) {
            EXPECT_EQ(e.Number(), 1100) << text;
            EXPECT_EQ(e.Description(), "Número de parênteses incorrecto.");
            EXPECT_EQ(e.Source(), "Interpretador");
        }
        EXPECT_FALSE(eq.IsParsed()) << text;
        EXPECT_EQ(eq.EvalOrder(), before) << text;
    }
}

std::string Repeat(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s.append(piece);
    return s;
}

std::string Join(std::initializer_list<std::string> parts)
{
    std::string s;
    for (const std::string& p : parts)
        s.append(p);
    return s;
}

struct LimitCase {
    std::string Name;
    std::string Text;
    bool Overflows;
};

TEST(Scanner, SixteenBitLimitsRaiseOverflowNeverCrash)
{
    const std::vector<LimitCase> cases = {
        {"32766 characters", Join({std::string(32765, ' '), "x"}), false},
        {"32767 characters", Join({std::string(32766, ' '), "x"}), true},
        {"a long text of blanks", std::string(100000, ' '), true},
        {"4680 nested groups", Join({Repeat("(", 4680), "x", Repeat(")", 4680)}), false},
        {"4681 nested groups", Join({Repeat("(", 4681), "x", Repeat(")", 4681)}), true},
        {"4681 nested calls", Join({Repeat("sen(", 4681), "x", Repeat(")", 4681)}), true},
        {"4680 nested calls", Join({Repeat("sen(", 4680), "x", Repeat(")", 4680)}), false},
        // The depth limit holds whatever stands innermost, not only a name's priority.
        {"4680 nested groups around a number", Join({Repeat("(", 4680), "1", Repeat(")", 4680)}), false},
        {"4681 nested groups around a number", Join({Repeat("(", 4681), "1", Repeat(")", 4681)}), true},
        {"4680 nested empty groups", Join({Repeat("(", 4680), Repeat(")", 4680)}), false},
        {"4681 nested empty groups", Join({Repeat("(", 4681), Repeat(")", 4681)}), true},
        {"4681 groups, then a number", Join({Repeat("(", 4681), Repeat(")", 4681), "+1"}), true},
        {"depth below the range", Join({Repeat(")", 4682), Repeat("(", 4682)}), true},
        {"31997 tokens", Join({"x", Repeat("+2x", 7999)}), false},
        {"32769 tokens", Join({"x", Repeat("+2x", 8192)}), true},
    };
    for (const LimitCase& c : cases) {
        clsEquation eq;
        eq.Var("x", 1);
        eq.Equation(c.Text);
        int number = 0;
        try {
            eq.Solve();
        } catch (const InterpreterError& e) {
            number = e.Number();
            EXPECT_EQ(e.Source(), "Interpretador");
        }
        if (c.Overflows) {
            EXPECT_EQ(number, 6) << c.Name;
            EXPECT_FALSE(eq.IsParsed()) << c.Name;
        } else {
            EXPECT_EQ(number, 0) << c.Name;
            EXPECT_TRUE(eq.IsParsed()) << c.Name;
        }
    }
}

// The comma outside every argument list, asked of the text alone, and the same question asked
// of the tokens the scan makes of it: a function token opens an argument list, a "(" a group,
// a ")" closes the innermost one open, and the empty token of a "," counts where no list is open.
struct CommaCase {
    std::string Text;
    bool Outside;
};

void PrintTo(const CommaCase& c, std::ostream* os) { *os << c.Text; }

bool CommaOutsideInTokens(const std::vector<equation::Token>& tokens)
{
    std::vector<bool> open;
    int lists = 0;
    for (const auto& t : tokens) {
        if (t.Kind == equation::TokenKind::Function || t.Kind == equation::TokenKind::Open) {
            const bool list = t.Kind == equation::TokenKind::Function;
            open.push_back(list);
            lists += list ? 1 : 0;
        } else if (t.Kind == equation::TokenKind::Close && !open.empty()) {
            lists -= open.back() ? 1 : 0;
            open.pop_back();
        } else if (t.Kind == equation::TokenKind::Empty && lists == 0) {
            return true;
        }
    }
    return false;
}

class CommaTable : public ::testing::TestWithParam<CommaCase> { };

TEST_P(CommaTable, OutsideEveryArgumentListAsTheScanReadsIt)
{
    const CommaCase& c = GetParam();
    EXPECT_EQ(equation::CommaOutsideArguments(c.Text), c.Outside);
    clsEquation eq;
    Scan(eq, c.Text);
    EXPECT_EQ(CommaOutsideInTokens(eq.Tokens()), c.Outside);
}

INSTANTIATE_TEST_SUITE_P(
    Scanner, CommaTable,
    ::testing::Values(CommaCase{"1,5", true}, CommaCase{"", false}, CommaCase{"max(1,2)", false},
                      CommaCase{"(1,2)", true}, CommaCase{"3(1,5)", true}, CommaCase{"max(min(1,2),3)", false},
                      CommaCase{"max((1),2)", false}, CommaCase{"max((1,2))", false}, CommaCase{"max(1,2)+0,5", true},
                      // A digit goes on with a name; a name after a number makes a new one.
                      CommaCase{"x2(1,2)", false}, CommaCase{"2x(1,2)", false}, CommaCase{"x_1(1,2)", false},
                      CommaCase{"x.5(1,2)", false}, CommaCase{"2.5(1,2)", true},
                      // Skipped characters, a byte of a two-byte character among them, keep the name going.
                      CommaCase{"s e n (x,1)", false}, CommaCase{"p\xC3\xA9i(1,2)", false},
                      CommaCase{"x\t(1,2)", false},
                      // Every operator ends the name before the "(".
                      CommaCase{"x+(1,2)", true}, CommaCase{"x-(1,2)", true}, CommaCase{"x*(1,2)", true},
                      CommaCase{"x/(1,2)", true}, CommaCase{"x\\(1,2)", true}, CommaCase{"x^(1,2)", true},
                      CommaCase{"x%(1,2)", true}, CommaCase{"max(1,2)(3,4)", true},
                      // A ")" with nothing open closes nothing.
                      CommaCase{"x)+(1,5", true}, CommaCase{"1,5)", true}, CommaCase{"max(1,2", false},
                      CommaCase{"max(1))+(1,2", true}),
    NamedBy<CommaCase>([](const CommaCase& c) { return c.Text; }));

} // namespace
