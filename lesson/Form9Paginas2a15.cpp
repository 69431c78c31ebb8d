// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings of pages 2 to 15: three pictures about tangent lines (pages 2 to 4), then one
// picture built up on the example function f = ExemploUm with the fixed point A = (4, f(4)):
// X on the right at x = 7, the secant AX with its legs, X sliding towards A while the secant
// turns into the tangent, the last secant highlighted; then the same from the left, x = 1.5.
// Pages 6 to 15 never clear the canvas: each adds to what the pages since page 5 drew.
#include <cmath>
#include <vector>

#include <QImage>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/kit/Widgets.h"

namespace {

const double RaizDeDois = std::sqrt(2.0);

double TangenteAoCirculoEm45Graus(double x) { return -x + 4 * RaizDeDois; }

double Parabola(double x) { return x * x / 4 - 3; }

double Cubica(double x) { return (x * x * x - 10 * x) / 15; }

double TangenteDaCubicaEmZero(double x) { return -2 * x / 3; }

} // namespace

// X sliding along the graph towards A with its projections: page 7 from the right, page 12
// from the left. The markers put back afterwards return to the start of the slide.
struct Form9::DeslizeDeX {
    std::vector<int> mostradosAntes;
    double inicio, fim, passo;
    MarcadoresDoPonto moveis;
    std::vector<int> escondidosDepois;
};

// --- Pages 2 to 4: tangent lines ---------------------------------------------------------

bool Form9::TangenteAoCirculo()
{
    Image5->hide();
    Picture1->Clear();
    EsconderMarcadores();
    Picture1->SetInk(Palette::LightBlue);
    Picture1->DrawCircle(0, 0, 4);
    PontosDoGrafico(TangenteAoCirculoEm45Graus, -2, 8, 0.001, Picture1->Ink());
    MostrarMarcador(5, 2 * RaizDeDois, 2 * RaizDeDois, 0.12);
    return true;
}

bool Form9::RectaVerticalNaParabola()
{
    Image1[5]->hide();
    Image5->hide();
    Picture1->Clear();
    EsconderMarcadores();
    Picture1->SetInk(Palette::LightBlue);
    // Both bounds of the ordinate are left out: no point at ±9.
    PontosDoGrafico(Parabola, -10, 10, 0.001, Picture1->Ink(), std::nextafter(-9.0, 0.0), std::nextafter(9.0, 0.0));
    Picture1->DrawSegment(4, 9, 4, -9);
    Image1[5]->show();
    PosicionarMarcador(5, 4, 1, 0.24);
    return true;
}

bool Form9::TangenteNaInflexao()
{
    Picture1->Clear();
    JanelaW10();
    Image1[5]->hide();
    EsconderMarcadores();
    Picture1->SetDrawMode(DrawMode::Copy);
    PontosDoGrafico(Cubica, -8, 8, 0.001, Palette::LightBlue, -8, 8);
    MostrarMarcador(5, 0, 0, 0.24);
    Picture1->SetTextPosition(-0.4, -0.4);
    Picture1->DrawText(QStringLiteral("P"));
    PontosDoGrafico(TangenteDaCubicaEmZero, -5, 5, 0.001, Picture1->Ink());
    return true;
}

// --- Pages 5 to 9: X on the right of A ----------------------------------------------------

bool Form9::FuncaoComAeX()
{
    Image1[5]->hide();
    EsconderMarcadores();
    EixosPrimeiroQuadrante();
    Picture1->SetInk(Palette::LightBlue);
    Picture1->SetDrawMode(DrawMode::Copy);
    PontosDoGrafico(ExemploUm, 1, 8, 0.001, Picture1->Ink());
    EscreverRotulos(3.9, -0.1, 6.9, -0.1, -0.8, 6.1, -0.8, 7.1, 3.9, 6.5, 6.9, 7.5);
    MarcarPontoA();
    MarcarPontoXDireita();
    return true;
}

bool Form9::SecanteComCatetosDireita()
{
    EsconderMarcadores();
    MostrarMarcadores({5, 1, 12}, true);
    SecanteComCatetos(7);
    return true;
}

// The secant from A = (4, f(4)) through X = (x, f(x)), 5 units long, and the legs of its
// triangle, dotted: the light blue one from A and the light red one from X. They meet under X
// at the height of A when X is on the right, under A at the height of X when it is on the left.
void Form9::SecanteComCatetos(double x)
{
    AbcissaA = 4;
    OrdenadaA = ExemploUm(4);
    AbcissaX = x;
    OrdenadaX = ExemploUm(x);
    CalcularFimSecante(AbcissaX, OrdenadaX, 5);
    PlotCanvas& t = *Picture1;
    t.SetLineStyle(LineStyle::Solid);
    DesenharSecante(t.Ink());
    t.SetLineStyle(LineStyle::Dotted);
    const bool direita = AbcissaX > AbcissaA;
    const double cantoX = direita ? AbcissaX : AbcissaA;
    const double cantoY = direita ? OrdenadaA : OrdenadaX;
    t.DrawSegment(AbcissaA, OrdenadaA, cantoX, cantoY, Palette::LightBlue);
    t.DrawSegment(AbcissaX, OrdenadaX, cantoX, cantoY, Palette::LightRed);
}

bool Form9::DeslizarXDireita() { return DeslizarX({{7, 13}, 7, 4, -0.01, {1, 5, 12}, {7, 13}}); }

bool Form9::DeslizarXEsquerda() { return DeslizarX({{4, 8, 15}, 1.5, 4, 0.01, {2, 6, 14}, {8, 15}}); }

bool Form9::DeslizarX(const DeslizeDeX& d)
{
    MostrarMarcadores(d.mostradosAntes, true);
    PlotCanvas& t = *Picture1;
    const QImage antes = t.ScreenImage();
    const bool completo = Percorrer(d.inicio, d.fim, d.passo, [&](double x) {
        const double y = ExemploUm(x);
        PosicionarMarcadores(d.moveis, x, y);
        return DesenharEsperarApagar([&] {
            t.SetLineStyle(LineStyle::Dotted);
            t.DrawSegment(x, y, x, 0);
            t.DrawSegment(x, y, 0, y);
        });
    });
    if (!completo)
        return false;
    RedesenharLinhasCruzadas(antes);
    MostrarMarcadores(d.escondidosDepois, false);
    PosicionarMarcadores(d.moveis, d.inicio, ExemploUm(d.inicio));
    return true;
}

bool Form9::SecanteDireitaTendeParaTangente()
{
    // Only the labels of A: those of X go outside the world window, where nothing shows.
    EscreverRotulos(3.9, -0.1, 20, 20, -0.8, 6.1, 20, 20, 3.9, 6.5, 20, 20);
    AbcissaA = 4;
    OrdenadaA = ExemploUm(4);
    AbcissaX = 7;
    OrdenadaX = ExemploUm(7);
    Image1[3]->hide();
    if (!SecanteTendeParaTangente(7, -0.01, {1, 5, 12}))
        return false;
    MostrarMarcadores({5, 12, 1}, false);
    return true;
}

// X slides from `inicio` towards A = (AbcissaA, OrdenadaA) and the secant AX, 5 units long,
// turns with it: the secant the page before drew from the start of the slide is wiped first,
// and the last one, practically the tangent at A, stays black on white. Each step shows the
// dotted projection of X on the abscissa axis and a dotted horizontal at its height: from the
// ordinate axis to X on the right of A (with the horizontal leg from A), to the abscissa of A
// on the left.
bool Form9::SecanteTendeParaTangente(double inicio, double passo, MarcadoresDoPonto moveis)
{
    constexpr double a = 4;
    const bool direita = inicio > a;
    CalcularFimSecante(inicio, ExemploUm(inicio), 5);
    PlotCanvas& t = *Picture1;
    t.SetDrawMode(DrawMode::Copy);
    t.SetLineStyle(LineStyle::Solid);
    DesenharSecante(Palette::White);
    const QImage antes = t.ScreenImage();
    const bool completo = Percorrer(inicio, a, passo, [&](double x) {
        const double y = ExemploUm(x);
        CalcularFimSecante(x, y, 5);
        PosicionarMarcadores(moveis, x, y);
        return DesenharEsperarApagar([&] {
            t.SetLineStyle(LineStyle::Dotted);
            t.DrawSegment(x, y, x, 0);
            if (direita) {
                t.DrawSegment(0, y, x, y);
                t.DrawSegment(AbcissaA, OrdenadaA, x, OrdenadaA);
            } else {
                t.DrawSegment(0, y, AbcissaA, y);
            }
            t.SetLineStyle(LineStyle::Solid);
            DesenharSecante(t.Ink());
        });
    });
    if (!completo)
        return false;
    RedesenharLinhasCruzadas(antes);
    // Once more in invert: the last secant stays on the canvas, black on white; the lines it
    // crosses are drawn again over it.
    DesenharSecante(t.Ink());
    RedesenharLinhasCruzadas(antes, true);
    return true;
}

bool Form9::RealcarSecante()
{
    PlotCanvas& t = *Picture1;
    t.SetDrawMode(DrawMode::Copy);
    t.SetLineStyle(LineStyle::Solid);
    t.SetPenWidth(2);
    DesenharSecante(Palette::LightRed);
    t.SetPenWidth(1);
    return true;
}

// --- Pages 10 to 14: X on the left of A ---------------------------------------------------

bool Form9::XaEsquerdaDeA()
{
    const double x = 1.5;
    const double y = ExemploUm(x);
    MarcarPontoA();
    MarcarPontoXEsquerda();
    ProjeccoesPontilhadas(x, y);
    EscreverRotulos(3.9, -0.1, 1.4, -0.1, -0.8, 6.1, -0.8, 3.8, 3.9, 6.5, 1.3, 4.2);
    return true;
}

bool Form9::SecanteComCatetosEsquerda()
{
    SecanteComCatetos(1.5);
    return true;
}

bool Form9::SecanteEsquerdaTendeParaTangente() { return SecanteTendeParaTangente(1.5, 0.01, {2, 6, 14}); }
