// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The one scale of the program's windows, chosen from the primary screen at start, and the
// pictures drawn at the screen's device pixel ratio.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include <QApplication>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSvgRenderer>
#include <QWidget>
#include <QWindow>

#include "shell/kit/Escala.h"
#include "shell/kit/Widgets.h"
#include "support/DoisEcras.h"

namespace {

struct Ecra {
    const char* nome;
    QSize disponivel; // device pixels
    double racio; // the desktop's own scale
    double escala; // the windows' scale
    double factor; // what Qt is given
};

// Available areas: the screen less a panel of about 30 pixels (at the desktop's scale).
const Ecra Ecras[] = {
    {"xga_1024x768", {1024, 738}, 1, 1, 1},
    {"portatil_1366x768", {1366, 741}, 1, 1, 1},
    {"hd_1280x1024", {1280, 994}, 1, 1.25, 1.25},
    {"full_hd", {1920, 1053}, 1, 1.25, 1.25},
    {"full_hd_sem_painel", {1920, 1080}, 1, 1.25, 1.25},
    {"qhd_2560x1440", {2560, 1413}, 1, 1.75, 1.75},
    {"uhd_3840x2160", {3840, 2133}, 1, 2.75, 2.75},
    {"uhd_a_150", {3840, 2115}, 1.5, 2.75, 2.75 / 1.5},
    {"uhd_a_300", {3840, 2070}, 3, 3, 1},
    {"full_hd_a_200", {1920, 1026}, 2, 2, 1},
    {"largo_3440x1440", {3440, 1410}, 1, 1.75, 1.75},
    {"alto_1080x1920", {1080, 1890}, 1, 1, 1},
    {"projector_1400x1050", {1400, 1050}, 1, 1.25, 1.25},
};

class EscalaTest : public ::testing::TestWithParam<Ecra> { };

std::string Nome(const ::testing::TestParamInfo<Ecra>& info) { return info.param.nome; }

} // namespace

TEST_P(EscalaTest, TheMainWindowFillsThePrimaryScreenInStepsOfAQuarter)
{
    const Ecra& e = GetParam();
    const double escala = EscalaDasJanelas(e.disponivel, e.racio);
    EXPECT_DOUBLE_EQ(escala, e.escala);
    EXPECT_DOUBLE_EQ(FactorParaQt(escala, e.racio), e.factor);
    // It fits, unless no scale of 1 or more does or the desktop already made it larger; the
    // next step up would not fit.
    const MedidasDaJanelaPrincipal m;
    auto cabe = [&](double s) {
        return s * m.clienteLargura + m.molduraLargura * e.racio <= e.disponivel.width()
            && s * (m.clienteAltura + m.menuAltura) + m.molduraAltura * e.racio <= e.disponivel.height();
    };
    if (escala > 1 && escala > e.racio) {
        EXPECT_TRUE(cabe(escala));
    }
    EXPECT_FALSE(cabe(escala + 0.25));
}

INSTANTIATE_TEST_SUITE_P(Ecras, EscalaTest, ::testing::ValuesIn(Ecras), Nome);

TEST(Escala, ADesktopRatioThatMakesNoSenseCountsAsOne)
{
    EXPECT_DOUBLE_EQ(EscalaDasJanelas({1920, 1053}, 0), 1.25);
    EXPECT_DOUBLE_EQ(FactorParaQt(1.25, -1), 1.25);
    EXPECT_DOUBLE_EQ(EscalaDasJanelas({0, 0}, 1), 1);
}

// On the screen Qt gives this process (ctest runs it again scaled by 1.5 and 2): a drawing
// in a picture control has one pixel a device pixel, at the size of its place or its own.
TEST(EcraEscalado, DrawingsInPicturesAreDrawnInDevicePixels)
{
    QWidget janela;
    janela.resize(400, 300);
    const Image lugar(&janela, QRect(60, 60, 3000, 1500), QStringLiteral(":/assets/main/ilustracao_tangentes.svg"));
    const Image propria(&janela, QRect(60, 2000, 0, 0), QStringLiteral(":/assets/main/versao.svg"));
    const qreal racio = janela.devicePixelRatioF();
    EXPECT_EQ(racio, qApp->devicePixelRatio());
    for (const Image* imagem : {&lugar, &propria}) {
        const QPixmap pixmap = imagem->pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), racio);
        EXPECT_EQ(pixmap.size(), (QSizeF(imagem->size()) * racio).toSize()) << imagem->Picture().toStdString();
    }
    EXPECT_EQ(lugar.size(), QSize(200, 100));
    EXPECT_EQ(propria.size(), QSvgRenderer(QStringLiteral(":/assets/main/versao.svg")).defaultSize());
}

// A window moved to a screen of another ratio (ctest runs this on an offscreen platform with
// screens of ratio 1 and 2): its drawings are drawn anew at that screen's ratio.
TEST(DoisEcras, DrawingsFollowTheirWindowToAScreenOfAnotherRatio)
{
    const auto [um, outro] = DoisRacios();
    if (!um || !outro)
        GTEST_SKIP() << "needs a screen of ratio 1 and one of another ratio";
    QWidget janela;
    janela.resize(400, 300);
    const Image imagem(&janela, QRect(60, 60, 3000, 1500), QStringLiteral(":/assets/main/ilustracao_tangentes.svg"));
    janela.move(um->geometry().topLeft() + QPoint(50, 50));
    janela.show();
    janela.windowHandle()->setScreen(um);
    QCoreApplication::processEvents();
    EXPECT_EQ(imagem.pixmap().size(), QSize(200, 100));
    for (QScreen* ecra : {outro, um}) {
        janela.windowHandle()->setScreen(ecra);
        janela.move(ecra->geometry().topLeft() + QPoint(50, 50));
        QCoreApplication::processEvents();
        const qreal racio = ecra->devicePixelRatio();
        EXPECT_EQ(imagem.pixmap().devicePixelRatio(), racio);
        EXPECT_EQ(imagem.pixmap().size(), (QSizeF(200, 100) * racio).toSize());
        EXPECT_EQ(imagem.size(), QSize(200, 100));
    }
}

// A picture moved into another window follows that window's screen, not the one it left.
TEST(DoisEcras, ADrawingMovedToAnotherWindowFollowsThatWindowsScreen)
{
    const auto [um, outro] = DoisRacios();
    if (!um || !outro)
        GTEST_SKIP() << "needs a screen of ratio 1 and one of another ratio";
    QWidget primeira, segunda;
    for (QWidget* janela : {&primeira, &segunda}) {
        janela->resize(400, 300);
        janela->move(um->geometry().topLeft() + QPoint(50, 50));
        janela->show();
        janela->windowHandle()->setScreen(um);
    }
    Image imagem(&primeira, QRect(60, 60, 3000, 1500), QStringLiteral(":/assets/main/ilustracao_tangentes.svg"));
    imagem.show();
    QCoreApplication::processEvents();
    imagem.setParent(&segunda);
    imagem.show();
    QCoreApplication::processEvents();
    // The window it left goes to the other screen: nothing changes for the picture.
    primeira.windowHandle()->setScreen(outro);
    primeira.move(outro->geometry().topLeft() + QPoint(50, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(imagem.pixmap().devicePixelRatio(), 1);
    segunda.windowHandle()->setScreen(outro);
    segunda.move(outro->geometry().topLeft() + QPoint(50, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(imagem.pixmap().devicePixelRatio(), outro->devicePixelRatio());
    EXPECT_EQ(imagem.pixmap().size(), (QSizeF(200, 100) * outro->devicePixelRatio()).toSize());
}
