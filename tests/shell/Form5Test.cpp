// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The examples window: its layout, the six transfers into the workbench, closing and
// opening again, and the pictures drawn from the example expressions.
#include <gtest/gtest.h>

#include <cmath>

#include <QCoreApplication>
#include <QEvent>

#include "canvas/Fonts.h"
#include "canvas/PlotCanvas.h"
#include "interpreter/clsEquation.h"
#include "shell/Form5.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

// Checks the examples window against one table that ties a button to its place, its large picture
// and the expression it transfers. The fixture shows the workbench first and opens the examples
// through the workbench's own command, so the tests start from the state that command leaves, with
// ExamplesOrigin at 3. Clicks on the examples window are then judged by the text that arrives in
// the workbench's Função1 box. The same expressions are evaluated by the interpreter and compared
// with the pixels of the pictures, so a changed example must change in the button, the picture and
// the table together.
struct Transferencia {
    // A pointer to member rather than to a button: the table is constant and outlives the windows,
    // which are made anew for the tests. It is applied to the current window as
    // exemplos->*t.botao.
    CommandButton* Form5::*botao;
    void (Form5::*clique)();
    PlotCanvas* Form5::*grande;
    // In twips, converted by Twips() where they are compared. Width and height are not stored
    // because the buttons share one size, 2250 by 255.
    int left, top;
    const char* expressao;
};

// Two rows of three: the tops are 3240 and 6300, and the lefts 240, 3990 and 7740 lie 3750 apart.
const Transferencia Transferencias[] = {
    {&Form5::Command19, &Form5::Command19_Click, &Form5::Image6, 240, 3240, "3sen(x)-cos(2x)"},
    {&Form5::Command18, &Form5::Command18_Click, &Form5::Image5, 3990, 3240, "(x+5)*(x+1)*(x-3)*(x-6)/30"},
    {&Form5::Command15, &Form5::Command15_Click, &Form5::Image4, 7740, 3240, "x^2/(x^2+x-12)"},
    {&Form5::Command17, &Form5::Command17_Click, &Form5::Image3, 240, 6300, "1/cos(x)"},
    {&Form5::Command16, &Form5::Command16_Click, &Form5::Image2, 3990, 6300, "3sen(x)-sen(3x)"},
    {&Form5::Command14, &Form5::Command14_Click, &Form5::Image1, 7740, 6300, "5sen(x)/x"},
};

class Form5Test : public WindowTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before any window is shown.
        WindowTest::SetUp();
        bancada = &Forms::Show<Form12>();
        bancada->Exemplos_Click();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so no test goes on
        // with exemplos still null.
        ASSERT_TRUE(Forms::Exists<Form5>());
        exemplos = &Forms::Get<Form5>();
    }
    // Neither pointer owns its window. After FecharPágina_Click this one must not be used again,
    // and the same holds for exemplos after a click on Fechar.
    Form12* bancada = nullptr;
    Form5* exemplos = nullptr;
};

TEST_F(Form5Test, OpensForTheWorkbenchWithItsLayout)
{
    EXPECT_EQ(ExamplesOrigin, 3);
    EXPECT_TRUE(exemplos->isVisible());
    EXPECT_EQ(exemplos->Caption(), QStringLiteral("EXEMPLOS"));
    EXPECT_EQ(exemplos->FrameVarelta->geometry().topLeft(), QPoint(Twips(120), Twips(60)));
    EXPECT_EQ(exemplos->FrameVarelta->size(), QSize(Twips(11475), Twips(6735)));
    EXPECT_EQ(exemplos->Fechar->geometry(), QRect(Twips(9240), Twips(6900), Twips(1095), Twips(255)));
    EXPECT_EQ(exemplos->Fechar->Caption(), QStringLiteral("Fechar"));
    EXPECT_EQ(exemplos->Fechar->toolTip(), QStringLiteral("Fechar esta janela."));
    EXPECT_EQ(exemplos->Label2->Caption(),
              QStringLiteral("Clique no botão para transferir o exemplo para a outra página."));
    EXPECT_EQ(exemplos->Label1->Caption(), QStringLiteral("Depois, feche esta janela."));
    EXPECT_EQ(exemplos->Label7->Caption(), QStringLiteral("(As imagens pequenas são das funções varelta)"));
    for (const Transferencia& t : Transferencias) {
        CommandButton* b = exemplos->*t.botao;
        EXPECT_EQ(b->Caption(), QStringLiteral("Tranferir"));
        EXPECT_EQ(b->geometry(), QRect(Twips(t.left), Twips(t.top), Twips(2250), Twips(255))) << t.expressao;
    }
}

TEST_F(Form5Test, LabelsHaveTheirFacesAndColours)
{
    const struct {
        Label* label;
        const char* face;
        double pontos;
        bool negrito;
    } textos[] = {
        {exemplos->Label2, "Comic Sans MS", 9.75, true},
        {exemplos->Label1, "Comic Sans MS", 9.75, true},
        {exemplos->Label7, "MS Sans Serif", 8.25, false},
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t.label->Caption().toStdString());
        // The expected font comes from FontFor instead of from literal values, so family and pixel
        // size are compared with what that function yields on the machine running the test.
        const QFont esperada = FontFor(QString::fromUtf8(t.face), t.pontos, t.negrito);
        EXPECT_EQ(t.label->font().family(), esperada.family());
        EXPECT_EQ(t.label->font().pixelSize(), esperada.pixelSize());
        EXPECT_EQ(t.label->font().bold(), t.negrito);
        EXPECT_EQ(FromQColor(t.label->palette().color(QPalette::WindowText)), Palette::LightBlue);
        // Sized to its text: the whole caption shows.
        EXPECT_GE(t.label->width(), t.label->fontMetrics().horizontalAdvance(t.label->text()));
    }
}

// Each button writes exactly its expression, replacing what was there; the window stays
// open, so the last transfer is the one left in the box.
TEST_F(Form5Test, EachButtonTransfersItsExpression)
{
    for (const Transferencia& t : Transferencias) {
        // Seeds the box so that replacing can be told from adding: a button that appended would
        // leave "algo antes1/cos(x)".
        bancada->Função1->SetText(QStringLiteral("algo antes"));
        (exemplos->*t.botao)->click();
        EXPECT_EQ(bancada->Função1->Text(), QString::fromUtf8(t.expressao));
        EXPECT_TRUE(exemplos->isVisible());
    }
}

TEST_F(Form5Test, FecharClosesAndExemplosOpensItAgain)
{
    exemplos->Fechar->click();
    EXPECT_EQ(ExamplesOrigin, 0);
    EXPECT_FALSE(Forms::Exists<Form5>());
    bancada->Exemplos_Click();
    // The window is fetched again because exemplos still points to the one that was closed.
    Form5& denovo = Forms::Get<Form5>();
    EXPECT_TRUE(denovo.isVisible());
    EXPECT_EQ(ExamplesOrigin, 3);
    EXPECT_EQ(denovo.FrameVarelta->geometry().topLeft(), QPoint(Twips(120), Twips(60)));
    (denovo.Command15)->click();
    // The reopened window writes into the workbench that was open all along, so bancada is still
    // valid here.
    EXPECT_EQ(bancada->Função1->Text(), QStringLiteral("x^2/(x^2+x-12)"));
}

// Exemplos while the window is open sets the origin again and leaves the window as it is.
TEST_F(Form5Test, ExemplosAgainLeavesTheOpenWindowAlone)
{
    // Cleared by hand, so the 3 expected below can only come from the second call.
    ExamplesOrigin = 0;
    exemplos->move(exemplos->pos() + QPoint(30, 20));
    // Read back after the move instead of computed, so the comparison holds even if the platform
    // adjusted the requested position.
    const QPoint lugar = exemplos->pos();
    bancada->Exemplos_Click();
    EXPECT_EQ(ExamplesOrigin, 3);
    EXPECT_EQ(&Forms::Get<Form5>(), exemplos);
    EXPECT_TRUE(exemplos->isVisible());
    EXPECT_EQ(exemplos->pos(), lugar);
    EXPECT_EQ(exemplos->FrameVarelta->geometry().topLeft(), QPoint(Twips(120), Twips(60)));
}

// A transfer after the workbench was closed creates it again, hidden, with the expression
// in its box; the next showing shows that expression.
TEST_F(Form5Test, TransferAfterTheWorkbenchWasClosed)
{
    bancada->FecharPágina_Click();
    // Qt carries out a deferred deletion when its event is delivered, which a test without a
    // running event loop has to force. Passing null delivers those events for all objects; bancada
    // dangles afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Forms::Exists<Form12>());
    exemplos->Command17->click();
    ASSERT_TRUE(Forms::Exists<Form12>());
    Form12& nova = Forms::Get<Form12>();
    EXPECT_FALSE(nova.isVisible());
    // Read while the window is still hidden, then again after Show: showing must neither clear the
    // box nor put another text in it.
    EXPECT_EQ(nova.Função1->Text(), QStringLiteral("1/cos(x)"));
    Forms::Show<Form12>();
    EXPECT_EQ(nova.Função1->Text(), QStringLiteral("1/cos(x)"));
}

// The large pictures are the graphs of the expressions the buttons transfer.
TEST_F(Form5Test, PicturesShowTheExampleFunctions)
{
    for (const Transferencia& t : Transferencias) {
        SCOPED_TRACE(t.expressao);
        PlotCanvas& tela = *(exemplos->*t.grande);
        const QImage guardada = tela.KeptImage();
        clsEquation eq;
        eq.Equation(t.expressao);
        int vistos = 0, pontos = 0;
        // Gives 31 abscissas. The step 0.5 is exact in binary, so the sum gathers no rounding
        // error and the end point 7.5 is included.
        for (double x = -7.5; x <= 7.5; x += 0.5) {
            eq.Var("x", x);
            const double y = eq.Solution();
            // Skips points without a value or outside the plotted height: x^2/(x^2+x-12) has a
            // zero divisor at x = 3 and x = -4. Written as a negated range, the test also drops
            // NaN, for which both comparisons are false.
            if (eq.HasError() || !(y > -7.5 && y < 7.5))
                continue;
            ++pontos;
            // The graph passes within a pixel of the point.
            const QPoint p = tela.PixelOf(x, y);
            bool azul = false;
            // Looks at the nine pixels around the point, which absorbs rounding in PixelOf and in
            // the drawing of the line.
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    azul = azul || FromRgb32(guardada.pixel(p + QPoint(dx, dy))) == Palette::LightBlue;
            vistos += azul;
        }
        // Without this lower bound, a function that yielded no usable point would pass the next
        // check as 0 == 0.
        EXPECT_GT(pontos, 5);
        EXPECT_EQ(vistos, pontos);
    }
}

} // namespace
