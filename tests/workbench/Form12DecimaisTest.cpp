// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Decimals typed with a comma on the workbench: "0,5x^2" would draw y = 0 and an abscissa
// "1,5" would be 1, so every operation that reads the expression or the abscissa refuses
// them with one message titled "Limites", before it draws or blocks anything.
#include "BancadaFixture.h"

namespace {

const char* const Virgula = "Nos números decimais use o ponto e não a vírgula (por exemplo 0.5).";

using Decimais = Bancada;

TEST_F(Decimais, ACommaInTheExpressionOrTheAbscissaIsRefused)
{
    Desenhar(QStringLiteral("x^2"));
    struct Caso {
        const char* nome;
        const char* expressao;
        const char* abcissa;
        std::function<void(Form12*)> clicar;
        bool naAbcissa; // where the focus goes
    };
    const Caso casos[] = {
        {"Desenhar", "0,5x^2", "2", [](Form12* f) { f->DesenharGráfico->click(); }, false},
        {"left derivative", "0,5x^2", "2", [](Form12* f) { QTest::mouseClick(f->DerivadaEsquerda, Qt::LeftButton); },
         false},
        {"right derivative", "0,5x^2", "2", [](Form12* f) { QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton); },
         false},
        {"sweep", "2*(1,5+x)", "2", [](Form12* f) { f->Calcular->click(); }, false},
        {"left derivative at 1,5", "x^2", "1,5",
         [](Form12* f) { QTest::mouseClick(f->DerivadaEsquerda, Qt::LeftButton); }, true},
        {"right derivative at 1,5", "x^2", "1,5",
         [](Form12* f) { QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Escrever(f->Função1, QString::fromUtf8(c.expressao));
        Escrever(f->Abcissa, QString::fromUtf8(c.abcissa));
        f->ApagarGráfico->setFocus();
        ForgetMessages();
        const QImage antes = f->Picture1->KeptImage();
        c.clicar(f);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].text, QString::fromUtf8(Virgula));
        EXPECT_EQ(Mensagens()[0].title, QStringLiteral("Limites"));
        EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
        EXPECT_EQ(f->focusWidget(), c.naAbcissa ? static_cast<QWidget*>(f->Abcissa) : f->Função1);
        // Nothing drawn, nothing blocked, no value shown, no option left chosen.
        EXPECT_EQ(f->Picture1->KeptImage(), antes);
        EXPECT_TRUE(f->Picture1->isVisible());
        EXPECT_TRUE(f->Função1->isEnabled());
        EXPECT_FALSE(f->DerivadaEsquerda->Value());
        EXPECT_FALSE(f->DerivadaDireita->Value());
        EXPECT_EQ(f->Label2->Caption(), "");
        EXPECT_EQ(f->Label3->Caption(), "");
        EXPECT_EQ(f->Label6->Caption(), "");
    }
}

// The commas of an argument list are no decimals.
TEST_F(Decimais, TheCommasOfAnArgumentListKeepTheirMeaning)
{
    Desenhar(QStringLiteral("max(1,2)*x^2"));
    Escrever(f->Abcissa, QStringLiteral("min(1,3)"));
    QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(f->Label3->Caption(), "4");
}

} // namespace
