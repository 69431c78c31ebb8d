// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the relation window's plot areas: each canvas of the three areas, kept or
// live, drawn anew at ratio 1 is what it shows pixel for pixel after graphs, colourings and marks,
// and at ratio 4 it is sharp; each carries the menu, with a file name after its area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

#include <memory>
#include <vector>

#include "canvas/CanvasPicture.h"
#include "canvas/PlotCanvas.h"
#include "relation/Form13.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "support/CaseNames.h"

namespace {

using Handler = void (Form13::*)();

struct Caso {
    const char* text;
    const char* expressao;
    std::vector<Handler> passos;
};

const Caso Casos[] = {
    {"axes only", "x*(1-cos(x))", {}},
    {"three graphs",
     "x*(1-cos(x))",
     {&Form13::DesenharGráfico_Click, &Form13::DesenharPrimeira_Click, &Form13::DesenharSegunda_Click}},
    {"graphs with zeros extrema and inflections",
     "x^3/10-x",
     {&Form13::DesenharGráfico_Click, &Form13::DesenharPrimeira_Click, &Form13::DesenharSegunda_Click,
      &Form13::ZerosPrimeira_Click, &Form13::ZerosSegunda_Click, &Form13::ExtremosFunção_Click,
      &Form13::InflexõesFunção_Click}},
    {"colourings one",
     "sen(x)",
     {&Form13::DesenharGráfico_Click, &Form13::DesenharPrimeira_Click, &Form13::ColocarCoresFunção_Click,
      &Form13::ColocarCoresPrimeira1_Click}},
    {"colourings two in radians",
     "3sen(x)/2",
     {&Form13::EixosRad_Click, &Form13::EixosRad1_Click, &Form13::EixosRad2_Click, &Form13::DesenharGráfico_Click,
      &Form13::DesenharSegunda_Click, &Form13::ColocarCoresFunção2_Click, &Form13::ColocarCoresPrimeira2_Click,
      &Form13::ColocarCoresSegunda_Click}},
    {"a graph that stops on an error", "1/(x-2)+log(x)", {&Form13::DesenharGráfico_Click}},
};

class ImagemDaRelacao : public ::testing::TestWithParam<Caso> {
protected:
    void SetUp() override
    {
        Forms::ResetForTests();
        DialogSeam::Reset();
        DialogSeam::Record();
        janela = &Forms::Show<Form13>();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        DialogSeam::Reset();
        Forms::ResetForTests();
    }
    Form13* janela = nullptr;
};

TEST_P(ImagemDaRelacao, EveryCanvasDrawnAnewIsItsScreenAndSharpAtFourTimes)
{
    janela->Função1->SetText(QString::fromUtf8(GetParam().expressao));
    for (Handler passo : GetParam().passos)
        (janela->*passo)();
    QApplication::processEvents();
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        PlotCanvas& tela = *janela->Picture1[i];
        const std::unique_ptr<PlotCanvas> copia = tela.Redraw(1);
        ASSERT_TRUE(copia);
        // A hidden canvas, shown again, shows what it kept: what it drew on its screen only is gone.
        EXPECT_TRUE(copia->ScreenImage() == (tela.isVisible() ? tela.ScreenImage() : tela.KeptImage()));
        EXPECT_TRUE(CanvasPicture::VectorPossible(tela));
        if (!tela.isVisible())
            continue;
        const QImage um = CanvasPicture::Raster(tela, 1);
        const QImage quatro = CanvasPicture::Raster(tela, 4);
        ASSERT_EQ(quatro.size(), um.size() * 4);
        EXPECT_FALSE(quatro == um.scaled(um.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, ImagemDaRelacao, ::testing::ValuesIn(Casos),
                         NamedBy<Caso>([](const Caso& c) { return c.text; }));

// Each area saves under a name of its own, whichever of its canvases shows it.
TEST(MenuDaRelacao, EachAreaNamesItsFileAfterItsGraph)
{
    Forms::ResetForTests();
    DialogSeam::Reset();
    DialogSeam::Record();
    Form13& janela = Forms::Show<Form13>();
    janela.Função1->SetText(QStringLiteral("x^2/2"));
    janela.DesenharPrimeira_Click();
    const char* const nomes[] = {"grafico-x^22.png", "derivada-x^22.png", "segunda-derivada-x^22.png"};
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        MenuDaImagem* menu = MenuDaImagem::De(janela.Picture1[i]);
        ASSERT_TRUE(menu);
        DialogSeam::AnswerSave(std::nullopt);
        menu->Guardar();
        ASSERT_FALSE(DialogSeam::SaveRequests().empty());
        EXPECT_EQ(QFileInfo(DialogSeam::SaveRequests().back().fileName).fileName(),
                  QString::fromLatin1(nomes[(i - 1) / 2]));
    }
    DialogSeam::Reset();
    Forms::ResetForTests();
}

} // namespace
