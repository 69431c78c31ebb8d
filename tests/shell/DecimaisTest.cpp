// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The decimal comma: which texts hold a "," that no function's parentheses enclose, and the
// message that refuses them.
#include <QWidget>

#include "shell/kit/Decimais.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"

namespace {

struct CasoVirgula {
    const char* Texto;
    bool Recusado;
};

void PrintTo(const CasoVirgula& c, std::ostream* os) { *os << c.Texto; }

class VirgulaTable : public ::testing::TestWithParam<CasoVirgula> { };

TEST_P(VirgulaTable, CommaOutsideEveryFunctionIsADecimal)
{
    EXPECT_EQ(VirgulaDecimal(QString::fromUtf8(GetParam().Texto)), GetParam().Recusado);
}

INSTANTIATE_TEST_SUITE_P(Decimais, VirgulaTable,
                         ::testing::Values(CasoVirgula{"0,5x^2", true}, CasoVirgula{"1,5", true},
                                           CasoVirgula{"x+1,", true}, CasoVirgula{",5", true},
                                           // Groups are no argument lists: the comma there ends the group's value.
                                           CasoVirgula{"2*(0,5+x)", true}, CasoVirgula{"3(1,5)", true},
                                           CasoVirgula{"sen(x)+(1,5)", true}, CasoVirgula{"max(1,2)+0,5", true},
                                           // Argument lists keep their commas, however the name is written.
                                           CasoVirgula{"max(1,2)", false}, CasoVirgula{"min(x,2)*logn(x,2)", false},
                                           CasoVirgula{"max(min(1,2),3)", false}, CasoVirgula{"max((1),2)", false},
                                           CasoVirgula{"s e n (x,1)", false}, CasoVirgula{"MAX(1,2)", false},
                                           CasoVirgula{"x2(1,2)", false}, CasoVirgula{"2x(1,2)", false},
                                           CasoVirgula{"p\xC3\xA9i(1,2)", false}, CasoVirgula{"0.5x^2", false},
                                           CasoVirgula{"", false},
                                           // Unbalanced parentheses: the comma is named first, the parentheses later.
                                           CasoVirgula{"x)+(1,5", true}, CasoVirgula{"(1,5", true},
                                           CasoVirgula{"1,5)", true}, CasoVirgula{"max(1,2", false}),
                         NamedBy<CasoVirgula>([](const CasoVirgula& c) { return std::string(c.Texto); }));

using Decimais = WindowTest;

TEST_F(Decimais, RefusalSaysWhyInTheWindowsTitle)
{
    QWidget janela;
    EXPECT_FALSE(RecusarVirgulaDecimal(&janela, QStringLiteral("max(1,2)"), QStringLiteral("Limites")));
    EXPECT_TRUE(DialogSeam::Messages().empty());
    EXPECT_TRUE(RecusarVirgulaDecimal(&janela, QStringLiteral("1,5"), QStringLiteral("Limites")));
    ASSERT_EQ(DialogSeam::Messages().size(), 1u);
    EXPECT_EQ(DialogSeam::Messages()[0].title, QStringLiteral("Limites"));
    EXPECT_EQ(DialogSeam::Messages()[0].text,
              QStringLiteral("Nos números decimais use o ponto e não a vírgula (por exemplo 0.5)."));
    EXPECT_EQ(DialogSeam::Messages()[0].icon, MessageIcon::Information);
}

} // namespace
