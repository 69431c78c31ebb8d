// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson's canvas toolkit: the example function, the fixed-length secant, the loop rule of
// every range of abscissas, the marker pictures and their places, the frames, the labels and
// the draw-wait-erase step.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include <QImage>

#include "LicaoFixture.h"
#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/kit/Widgets.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"

namespace {

// Checks the drawing tools behind the lesson one at a time, without turning its pages.
// Calculations such as the example function and the walk over abscissas are called as static
// functions and compared with worked numbers, while the other tests open the lesson window and go
// through its Ferramentas member. Those tools share state: point A and the last secant end are
// fields, and the canvas window, mode and image carry over from call to call. The tests therefore
// set A or the window before the call that depends on it, and take a picture of the canvas before
// the step it is compared with.
class Form9Ferramentas : public LicaoTeste { };

// The expected values all follow sqrt(16x - x²) - 1: at 4 that is sqrt(64 - 16) - 1, and at 8 it
// is sqrt(128 - 64) - 1 = 7.
TEST_F(Form9Ferramentas, ExemploUmAtTheEndsOfTheLessonRange)
{
    EXPECT_DOUBLE_EQ(Form9::ExemploUm(4), std::sqrt(48.0) - 1);
    EXPECT_DOUBLE_EQ(Form9::ExemploUm(8), 7);
    EXPECT_DOUBLE_EQ(Form9::ExemploUm(1.5), std::sqrt(24 - 2.25) - 1);
    EXPECT_DOUBLE_EQ(Form9::ExemploUm(1), std::sqrt(15.0) - 1);
}

// --- The secant of a fixed length ------------------------------------------------------

struct CasoSecante {
    // A is (ax, ay), P is (p, q) and L is the length asked for; (fimX, fimY) is where a segment of
    // that length from A through P must end.
    const char* Text;
    double ax, ay, p, q, L;
    double fimX, fimY;
};

// GoogleTest finds this overload by the argument's type and prints the case's text in a failure,
// instead of the raw bytes of the struct.
void PrintTo(const CasoSecante& c, std::ostream* os) { *os << c.Text; }

class FimDaSecante : public Form9Ferramentas, public ::testing::WithParamInterface<CasoSecante> { };

// The end is A plus (P - A) scaled by L over the distance AP. With A (4, 2), P (1, 2) and L 5 the
// distance is 3, so the offset -3 grows by 5/3 to -5 and the end is (-1, 2). In the downward case
// P lies 1e-13 to the side of A, which makes the slope huge but must not disturb the result.
TEST_P(FimDaSecante, LiesAtTheLengthFromAAlongAP)
{
    const CasoSecante& c = GetParam();
    Form9& w = Licao();
    FerramentasDaLicao& f = w.Ferramentas;
    f.AbcissaA = c.ax;
    f.OrdenadaA = c.ay;
    // The call receives only P and the length; A comes from the two fields, so they must be set
    // first.
    f.CalcularFimSecante({c.p, c.q}, c.L);
    EXPECT_NEAR(f.FimSecanteX, c.fimX, 1e-12);
    EXPECT_NEAR(f.FimSecanteY, c.fimY, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Casos, FimDaSecante,
                         ::testing::Values(
                             // P at distance 3 (a 3-4-5 triangle scaled): the segment goes 2 beyond P.
                             CasoSecante{"P at distance 3 goes 2 beyond", 1, 1, 1 + 1.8, 1 + 2.4, 5, 1 + 3, 1 + 4},
                             // P at distance 10: the segment stops halfway.
                             CasoSecante{"P at distance 10 stops halfway", 0, 0, 6, 8, 5, 3, 4},
                             CasoSecante{"vertical downwards", 0, 6, 1e-13, 3, 11, 1e-13 * 11 / 3, 6 - 11},
                             CasoSecante{"to the left", 4, 2, 1, 2, 5, -1, 2}),
                         NamedBy<CasoSecante>([](const CasoSecante& c) { return std::string(c.Text); }));

// P on A gives the secant no direction: the end of the last secant stays, and with it the
// segment drawn to it.
TEST_F(Form9Ferramentas, APointOnAKeepsTheLastEndOfTheSecant)
{
    Form9& w = Licao();
    FerramentasDaLicao& f = w.Ferramentas;
    f.AbcissaA = 0;
    f.OrdenadaA = 3;
    f.CalcularFimSecante({4, 3}, 11);
    // The first secant must really have reached (11, 3); otherwise the checks after the second
    // call could pass on a value that was never computed.
    ASSERT_EQ(f.FimSecanteX, 11);
    f.CalcularFimSecante({0, 3}, 11);
    EXPECT_EQ(f.FimSecanteX, 11);
    EXPECT_EQ(f.FimSecanteY, 3);
}

// --- The loop rule -------------------------------------------------------------------------

struct CasoPercurso {
    // A walk starts at s and goes towards e by h, which is negative for a walk to the left. The
    // case gives the number of positions visited and the last one, which need not be e.
    const char* Text;
    double s, e, h;
    int posicoes;
    double ultima;
    double tolerancia;
};

void PrintTo(const CasoPercurso& c, std::ostream* os) { *os << c.Text; }

// The walk is a static function, so these cases need no lesson window.
class RegraDoPercurso : public ::testing::TestWithParam<CasoPercurso> { };

// The start counts as a position, and rounding in the repeated sum decides whether the end gets
// one. From -10 to 10 by 0.001 there are 20001 positions, the last near 10; from 1 to 8 there are
// 7000 and not 7001, because the last one visited is 7.999.
TEST_P(RegraDoPercurso, CountsThePositionsOfRepeatedAdditions)
{
    const CasoPercurso& c = GetParam();
    int posicoes = 0;
    double ultima = 0;
    // The walk answers true when no step asked it to stop.
    EXPECT_TRUE(FerramentasDaLicao::Percorrer(c.s, c.e, c.h, [&](double x) {
        ++posicoes;
        ultima = x;
        return true;
    }));
    EXPECT_EQ(posicoes, c.posicoes);
    EXPECT_NEAR(ultima, c.ultima, c.tolerancia);
    // The accumulated end is never the end value itself where the sweeps head for a point.
    if (c.e == 0 || c.e == 4) {
        // The comparison is exact on purpose: 4 to 0 by -0.005 ends near 6.3e-14, which any
        // ordinary tolerance would take for 0.
        EXPECT_NE(ultima, c.e);
    }
}

// The narrow tolerances near zero pin the drift of the additions themselves. Computing each
// position as s + i * h would not build up the same drift, and could change the counts as well.
INSTANTIATE_TEST_SUITE_P(Casos, RegraDoPercurso,
                         ::testing::Values(CasoPercurso{"7 to 4 by minus 0.01", 7, 4, -0.01, 301, 4, 1e-12},
                                           CasoPercurso{"1.5 to 4 by 0.01", 1.5, 4, 0.01, 251, 4, 1e-12},
                                           CasoPercurso{"4 to 0 by minus 0.005", 4, 0, -0.005, 801, 6.3e-14, 0.1e-14},
                                           CasoPercurso{"minus 4 to 0 by 0.005", -4, 0, 0.005, 801, -6.3e-14, 0.1e-14},
                                           CasoPercurso{"4 to 0 by minus 0.001", 4, 0, -0.001, 4001, 3.3e-13, 0.1e-13},
                                           CasoPercurso{"minus 4 to 0 by 0.001", -4, 0, 0.001, 4001, -3.3e-13, 0.1e-13},
                                           CasoPercurso{"graph minus 8 to 8", -8, 8, 0.001, 16000, 7.999, 1e-9},
                                           CasoPercurso{"graph minus 10 to 10", -10, 10, 0.001, 20001, 10, 1e-9},
                                           CasoPercurso{"example function 1 to 8", 1, 8, 0.001, 7000, 7.999, 1e-9},
                                           // x = 0 gets no point of the jump's left branch.
                                           CasoPercurso{"left branch minus 8 to 0", -8, 0, 0.001, 8000, -0.001, 1e-9},
                                           CasoPercurso{"right branch 0 to 8", 0, 8, 0.001, 8000, 7.999, 1e-9},
                                           // The column at the cusp: minus 3 to minus 3.9, no point at minus 4.
                                           CasoPercurso{"cusp column minus 3 to minus 4", -3, -4, -0.1, 10, -3.9,
                                                        1e-12}),
                         NamedBy<CasoPercurso>([](const CasoPercurso& c) { return std::string(c.Text); }));

TEST(RegraDoPercursoParagem, AStepThatAnswersFalseEndsTheWalk)
{
    int posicoes = 0;
    // The step answers true for positions 0 and 1 and false for 2, so the third call is the last
    // although the range goes on to 10.
    EXPECT_FALSE(FerramentasDaLicao::Percorrer(0, 10, 1, [&](double) { return ++posicoes < 3; }));
    EXPECT_EQ(posicoes, 3);
}

// --- The marker pictures -----------------------------------------------------------------

struct CasoMarcador {
    // Markers that must look alike share one case. The colour includes its alpha byte, and cheio
    // chooses between the full disc and the ring.
    const char* Text;
    std::vector<Marcador> marcadores;
    QRgb cor;
    bool cheio;
};

void PrintTo(const CasoMarcador& c, std::ostream* os) { *os << c.Text; }

class FiguraDoMarcador : public Form9Ferramentas, public ::testing::WithParamInterface<CasoMarcador> { };

// The disc of 8 pixels across, rows 4 to 11 of the 16 x 16 picture.
bool NoDisco(int x, int y)
{
    // First painted column of each row from 4 to 11; the last is its mirror, 15 - a. Row 4 paints
    // columns 6 to 9 and row 6 paints 4 to 11.
    static const int inicio[8] = {6, 5, 4, 4, 4, 4, 5, 6};
    // Must come before the table is read: the pixel loop asks about all 16 rows, and the table has
    // entries for 8.
    if (y < 4 || y > 11)
        return false;
    const int a = inicio[y - 4];
    return x >= a && x <= 15 - a;
}

// A ring pixel belongs to the disc and has a neighbour above, below, left or right outside it.
// Diagonals do not count: (6, 5) touches the outside only at (5, 4), so it stays transparent.
bool NoAnel(int x, int y)
{
    return NoDisco(x, y) && (!NoDisco(x - 1, y) || !NoDisco(x + 1, y) || !NoDisco(x, y - 1) || !NoDisco(x, y + 1));
}

TEST_P(FiguraDoMarcador, IsADiscOrAOnePixelRingOnATransparentSquare)
{
    const CasoMarcador& c = GetParam();
    Form9& w = Licao();
    for (Marcador k : c.marcadores) {
        SCOPED_TRACE(static_cast<int>(k));
        // One fixed format without premultiplied alpha, so the pixels compare directly with the
        // expected colours whatever format the pixmap uses.
        const QImage figura = w.Ferramentas.Figura(k).Picture().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(figura.size(), QSize(16, 16));
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                const bool pintado = c.cheio ? NoDisco(x, y) : NoAnel(x, y);
                const QRgb pixel = figura.pixel(x, y);
                if (pintado) {
                    // Exact equality, so a smoothed edge with blended or half-transparent pixels
                    // fails.
                    EXPECT_EQ(pixel, c.cor) << x << "," << y;
                } else {
                    // Only the alpha counts here; the colour stored under a transparent pixel is
                    // never seen.
                    EXPECT_EQ(qAlpha(pixel), 0) << x << "," << y;
                }
            }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casos, FiguraDoMarcador,
    ::testing::Values(
        CasoMarcador{"green discs",
                     {Marcador::PontoA, Marcador::PontoXDireita, Marcador::PontoXEsquerda, Marcador::PontoEmA},
                     0xFF00FF00u,
                     true},
        CasoMarcador{"green rings", {Marcador::InicioXDireita, Marcador::InicioXEsquerda}, 0xFF00FF00u, false},
        CasoMarcador{"red discs",
                     {Marcador::AbcissaXDireita, Marcador::AbcissaXEsquerda, Marcador::OrdenadaXDireita,
                      Marcador::OrdenadaXEsquerda},
                     0xFFFF0000u,
                     true},
        CasoMarcador{"red rings",
                     {Marcador::InicioAbcissaXDireita, Marcador::InicioAbcissaXEsquerda,
                      Marcador::InicioOrdenadaXDireita, Marcador::InicioOrdenadaXEsquerda},
                     0xFFFF0000u,
                     false},
        CasoMarcador{"black discs", {Marcador::AbcissaA, Marcador::OrdenadaA}, 0xFF000000u, true},
        CasoMarcador{"blue disc", {Marcador::ValorEmA}, 0xFF0000FFu, true},
        CasoMarcador{"blue rings", {Marcador::ExtremoAberto, Marcador::OutroExtremoAberto}, 0xFF0000FFu, false}),
    NamedBy<CasoMarcador>([](const CasoMarcador& c) { return std::string(c.Text); }));

// With its offset the disc's centre lies on the point within about a pixel: 0.12 in the
// first-quadrant window, 0.24 in the window of ±10.
struct CasoCentro {
    // The offset d is in canvas units, while the marker picture has a fixed size in pixels. The
    // two windows have different scales, so each needs its own offset.
    const char* Text;
    bool quadrante;
    double d;
};

void PrintTo(const CasoCentro& c, std::ostream* os) { *os << c.Text; }

class CentroDoMarcador : public Form9Ferramentas, public ::testing::WithParamInterface<CasoCentro> { };

TEST_P(CentroDoMarcador, FallsOnThePoint)
{
    Form9& w = Licao();
    if (GetParam().quadrante)
        w.Ferramentas.JanelaWQ();
    else
        w.Ferramentas.JanelaW10();
    // Placed after the window is chosen, so that the marker and ToPixel below work with the same
    // scale.
    w.Ferramentas.PosicionarMarcador(Marcador::AbcissaXDireita, {4, 3}, GetParam().d);
    const QPointF ponto = w.Picture1->ToPixel(4, 3);
    const QPoint canto = w.Ferramentas.Figura(Marcador::AbcissaXDireita).PixelPosition();
    // The position is the picture's top left corner; 8 is half of its 16 pixels and leads to the
    // centre.
    EXPECT_NEAR(canto.x() + 8, ponto.x(), 1.0);
    EXPECT_NEAR(canto.y() + 8, ponto.y(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Casos, CentroDoMarcador,
                         ::testing::Values(CasoCentro{"first quadrant 0.12", true, 0.12},
                                           CasoCentro{"window of ten 0.24", false, 0.24}),
                         NamedBy<CasoCentro>([](const CasoCentro& c) { return std::string(c.Text); }));

TEST_F(Form9Ferramentas, MovingOrHidingAMarkerLeavesTheDrawing)
{
    Form9& w = Licao();
    w.Ferramentas.EixosPrimeiroQuadrante();
    // Taken with the axes already drawn, so a marker painted into the canvas at (4, 4) or (1, 1)
    // would show as a difference.
    const QImage antes = w.Picture1->ScreenImage();
    w.Ferramentas.MostrarMarcador(Marcador::PontoA, {4, 4}, 0.12);
    w.Ferramentas.PosicionarMarcador(Marcador::PontoA, {1, 1}, 0.12);
    w.Ferramentas.Figura(Marcador::PontoA).hide();
    EXPECT_EQ(w.Picture1->ScreenImage(), antes);
}

// --- Frames, labels and the draw-wait-erase step ------------------------------------------

TEST_F(Form9Ferramentas, TheCornerFrameHidesTheMarkersAndMeetsAtMinusNine)
{
    Form9& w = Licao();
    // Shown first, so that finding it hidden afterwards is the work of EixosCanto.
    w.Ferramentas.MostrarMarcador(Marcador::ValorEmA, {0, 3}, 0.24);
    w.Ferramentas.EixosCanto();
    EXPECT_TRUE(w.Ferramentas.Figura(Marcador::ValorEmA).isHidden());
    EXPECT_EQ(w.Picture1->WorldLeft(), -10);
    EXPECT_EQ(w.Picture1->WorldBottom(), -10);
    EXPECT_EQ(w.Picture1->PixelAt(-9, -9), Palette::Black);
    EXPECT_EQ(w.Picture1->PixelAt(-9, 5), Palette::Black);
    EXPECT_EQ(w.Picture1->PixelAt(5, -9), Palette::Black);
    // White at the centre rules out axes that cross at the origin instead of at (-9, -9).
    EXPECT_EQ(w.Picture1->PixelAt(0, 0), Palette::White);
}

TEST_F(Form9Ferramentas, TheFirstQuadrantFrameKeepsTheMarkersAndMeetsAtTheOrigin)
{
    Form9& w = Licao();
    w.Ferramentas.MostrarMarcador(Marcador::PontoA, {4, 4}, 0.12);
    w.Ferramentas.EixosPrimeiroQuadrante();
    // Unlike EixosCanto, this frame leaves the markers alone, so a caller that wants them gone
    // must hide them itself.
    EXPECT_FALSE(w.Ferramentas.Figura(Marcador::PontoA).isHidden());
    EXPECT_EQ(w.Picture1->WorldLeft(), -1);
    EXPECT_EQ(w.Picture1->WorldTop(), 10);
    EXPECT_EQ(w.Picture1->PixelAt(0, 0), Palette::Black);
    EXPECT_EQ(w.Picture1->PixelAt(0, 8), Palette::Black);
    EXPECT_EQ(w.Picture1->PixelAt(8, 0), Palette::Black);
}

TEST_F(Form9Ferramentas, ALabelOutsideTheWindowShowsNothing)
{
    Form9& w = Licao();
    w.Ferramentas.EixosPrimeiroQuadrante();
    const QImage antes = w.Picture1->ScreenImage();
    const QPointF fora(20, 20);
    // The call takes six places, and a place outside the window, such as (20, 20), is how a caller
    // leaves a label out.
    w.Ferramentas.EscreverRotulos(fora, fora, fora, fora, fora, fora);
    EXPECT_EQ(w.Picture1->ScreenImage(), antes);
    // The same call with one place inside must change the canvas, which shows that the first call
    // drew nothing because of the places and not because it never writes.
    w.Ferramentas.EscreverRotulos({3.9, -0.1}, fora, fora, fora, fora, fora);
    EXPECT_NE(w.Picture1->ScreenImage(), antes);
}

TEST_F(Form9Ferramentas, ADrawWaitEraseStepGivesBackTheWhiteCanvas)
{
    Form9& w = Licao();
    w.Picture1->Clear();
    const QImage antes = w.Picture1->ScreenImage();
    // Keeps the first black seen, so a later run of the drawing function that leaves the pixel
    // white cannot undo it.
    bool visto = false;
    EXPECT_TRUE(w.Ferramentas.DesenharEsperarApagar([&] {
        // Both styles are set inside the function because each run ends in Solid; a repeated run
        // that relied on the style it found would draw a different first line.
        w.Picture1->SetLineStyle(LineStyle::Dotted);
        w.Picture1->DrawSegment(-5, -5, 5, 5, Palette::LightBlue);
        w.Picture1->SetLineStyle(LineStyle::Solid);
        w.Picture1->DrawSegment(-5, 5, 5, -5, Palette::LightRed);
        // Drawn in not-merge-pen on white, both lines come out black.
        if (!visto)
            visto = w.Picture1->PixelAt(-5, 5) == Palette::Black;
    }));
    EXPECT_TRUE(visto);
    // The step leaves the canvas in Invert mode, so whoever draws next must set the mode it needs.
    EXPECT_EQ(w.Picture1->Mode(), DrawMode::Invert);
    EXPECT_EQ(w.Picture1->ScreenImage(), antes);
}

} // namespace
