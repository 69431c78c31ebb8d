// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The relation window from the keyboard: Tab follows its reading order, the expression first,
// then the buttons of f, of f' and of f'' frame by frame, Sair, and the three plot areas last.
#include <QApplication>

#include "canvas/PlotCanvas.h"
#include "relation/Form13.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"

namespace {

using Tabulacao = WindowTest;

TEST_F(Tabulacao, TabFollowsTheReadingOrderOfTheRelationWindow)
{
    Form13& f = Forms::Show<Form13>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    const QList<QWidget*> ordem{// the f frame
                                f.DesenharGráfico, f.ColocarCoresFunção, f.ColocarCoresFunção2, f.ApagarGráfico1,
                                f.CorDoGráfico, f.CorDoFundo, f.EixosRad, f.ExtremosFunção, f.InflexõesFunção,
                                // the f' frame, row by row
                                f.DesenharPrimeira, f.ApagarPrimeira, f.ColocarCoresPrimeira1, f.ColocarCoresPrimeira2,
                                f.EixosRad1, f.ZerosPrimeira, f.CorPrimeira, f.CorFundoPrimeira,
                                // the f'' frame
                                f.DesenharSegunda, f.ApagarSegunda, f.ColocarCoresSegunda, f.EixosRad2, f.ZerosSegunda,
                                f.CorSegunda, f.CorFundoSegunda, f.Sair,
                                // the plot areas, f, f' and f'', each by the canvas it shows
                                f.Picture1[2], f.Picture1[4], f.Picture1[6],
                                // and round again
                                f.Função1};
    f.Função1->setFocus();
    for (QWidget* seguinte : ordem) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), seguinte) << seguinte->accessibleName().toStdString();
    }
}

} // namespace
