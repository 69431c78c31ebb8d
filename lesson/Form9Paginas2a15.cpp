// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings of pages 2 to 15: three pictures about tangent lines (pages 2 to 4), then one
// picture built up on the example function f = ExemploUm with the fixed point A = (4, f(4)):
// X on the right at x = 7, the secant AX with its legs, X sliding towards A while the secant
// turns into the tangent, the last secant highlighted; then the same from the left, x = 1.5.
// Pages 6 to 15 never clear the canvas: each adds to what the pages since page 5 drew.
#include <cmath>
#include <vector>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/kit/Widgets.h"

namespace {

const double RaizDeDois = std::sqrt(2.0);

double TangenteAoCirculoEm45Graus(double x) { return -x + 4 * RaizDeDois; }

double Parabola(double x) { return x * x / 4 - 3; }

double TangenteDaCubicaEmZero(double x) { return -2 * x / 3; }

} // namespace

// X sliding along the graph towards A with its projections: page 7 from the right, page 12
// from the left. The markers put back afterwards return to the start of the slide.
struct Form9::DeslizeDeX {
    std::vector<Marcador> mostradosAntes;
    double inicio, fim, passo;
    FerramentasDaLicao::MarcadoresDoPonto moveis;
    std::vector<Marcador> escondidosDepois;
};

// --- Pages 2 to 4: tangent lines ---------------------------------------------------------

bool Form9::TangenteAoCirculo()
{
    Image5->hide();
    Picture1->Clear();
    Ferramentas.EsconderMarcadores();
    Picture1->SetInk(Palette::LightBlue);
    Picture1->DrawCircle(0, 0, 4);
    Ferramentas.PontosDoGrafico(TangenteAoCirculoEm45Graus, -2, 8, 0.001, Picture1->Ink());
    Ferramentas.MostrarMarcador(Marcador::AbcissaXDireita, {2 * RaizDeDois, 2 * RaizDeDois}, 0.12);
    return true;
}

bool Form9::RectaVerticalNaParabola()
{
    Image5->hide();
    Picture1->Clear();
    Ferramentas.EsconderMarcadores();
    Picture1->SetInk(Palette::LightBlue);
    // Both bounds of the ordinate are left out: no point at ±9.
    Ferramentas.PontosDoGrafico(Parabola, -10, 10, 0.001, Picture1->Ink(), std::nextafter(-9.0, 0.0),
                                std::nextafter(9.0, 0.0));
    Picture1->DrawSegment(4, 9, 4, -9);
    Ferramentas.MostrarMarcador(Marcador::AbcissaXDireita, {4, 1}, 0.24);
    return true;
}

bool Form9::TangenteNaInflexao()
{
    Picture1->Clear();
    Ferramentas.JanelaW10();
    Ferramentas.EsconderMarcadores();
    Picture1->SetDrawMode(DrawMode::Copy);
    Ferramentas.PontosDoGrafico(FerramentasDaLicao::Cubica, -8, 8, 0.001, Palette::LightBlue, -8, 8);
    Ferramentas.MostrarMarcador(Marcador::AbcissaXDireita, {0, 0}, 0.24);
    Picture1->SetTextPosition(-0.4, -0.4);
    Picture1->DrawText(QStringLiteral("P"));
    Ferramentas.PontosDoGrafico(TangenteDaCubicaEmZero, -5, 5, 0.001, Picture1->Ink());
    return true;
}

// --- Pages 5 to 9: X on the right of A ----------------------------------------------------

bool Form9::FuncaoComAeX()
{
    Ferramentas.EsconderMarcadores();
    Ferramentas.EixosPrimeiroQuadrante();
    Picture1->SetInk(Palette::LightBlue);
    Ferramentas.PontosDoGrafico(ExemploUm, 1, 8, 0.001, Picture1->Ink());
    Ferramentas.EscreverRotulos({3.9, -0.1}, {6.9, -0.1}, {-0.8, 6.1}, {-0.8, 7.1}, {3.9, 6.5}, {6.9, 7.5});
    Ferramentas.MarcarPontoA();
    Ferramentas.MarcarPontoXDireita();
    return true;
}

bool Form9::SecanteComCatetosDireita()
{
    Ferramentas.EsconderMarcadores();
    Ferramentas.MostrarMarcadores({Marcador::AbcissaXDireita, Marcador::PontoXDireita, Marcador::OrdenadaXDireita},
                                  true);
    SecanteComCatetos(7);
    return true;
}

// The secant from A = (4, f(4)) through X = (x, f(x)), 5 units long, and the legs of its
// triangle, dotted: the light blue one from A and the light red one from X. They meet under X
// at the height of A when X is on the right, under A at the height of X when it is on the left.
void Form9::SecanteComCatetos(double x)
{
    Ferramentas.AbcissaA = 4;
    Ferramentas.OrdenadaA = ExemploUm(4);
    Ferramentas.AbcissaX = x;
    Ferramentas.OrdenadaX = ExemploUm(x);
    Ferramentas.CalcularFimSecante({Ferramentas.AbcissaX, Ferramentas.OrdenadaX}, 5);
    PlotCanvas& t = *Picture1;
    t.SetLineStyle(LineStyle::Solid);
    Ferramentas.DesenharSecante(t.Ink());
    t.SetLineStyle(LineStyle::Dotted);
    const bool direita = Ferramentas.AbcissaX > Ferramentas.AbcissaA;
    const double cantoX = direita ? Ferramentas.AbcissaX : Ferramentas.AbcissaA;
    const double cantoY = direita ? Ferramentas.OrdenadaA : Ferramentas.OrdenadaX;
    t.DrawSegment(Ferramentas.AbcissaA, Ferramentas.OrdenadaA, cantoX, cantoY, Palette::LightBlue);
    t.DrawSegment(Ferramentas.AbcissaX, Ferramentas.OrdenadaX, cantoX, cantoY, Palette::LightRed);
}

bool Form9::DeslizarXDireita()
{
    using enum Marcador;
    return DeslizarX({{InicioAbcissaXDireita, InicioOrdenadaXDireita},
                      7,
                      4,
                      -0.01,
                      {PontoXDireita, AbcissaXDireita, OrdenadaXDireita},
                      {InicioAbcissaXDireita, InicioOrdenadaXDireita}});
}

// The starting place of X on the graph stays in sight.
bool Form9::DeslizarXEsquerda()
{
    using enum Marcador;
    return DeslizarX({{InicioXEsquerda, InicioAbcissaXEsquerda, InicioOrdenadaXEsquerda},
                      1.5,
                      4,
                      0.01,
                      {PontoXEsquerda, AbcissaXEsquerda, OrdenadaXEsquerda},
                      {InicioAbcissaXEsquerda, InicioOrdenadaXEsquerda}});
}

bool Form9::DeslizarX(const DeslizeDeX& d)
{
    Ferramentas.MostrarMarcadores(d.mostradosAntes, true);
    PlotCanvas& t = *Picture1;
    const CanvasSnapshot antes = t.Snapshot();
    const bool completo = Ferramentas.Percorrer(d.inicio, d.fim, d.passo, [&](double x) {
        const double y = ExemploUm(x);
        Ferramentas.PosicionarMarcadores(d.moveis, {x, y});
        return Ferramentas.DesenharEsperarApagar([&] {
            t.SetLineStyle(LineStyle::Dotted);
            t.DrawSegment(x, y, x, 0);
            t.DrawSegment(x, y, 0, y);
        });
    });
    if (!completo)
        return false;
    Ferramentas.RedesenharLinhasCruzadas(antes);
    Ferramentas.MostrarMarcadores(d.escondidosDepois, false);
    Ferramentas.PosicionarMarcadores(d.moveis, {d.inicio, ExemploUm(d.inicio)});
    return true;
}

bool Form9::SecanteDireitaTendeParaTangente()
{
    // Only the labels of A: those of X go outside the world window, where nothing shows.
    Ferramentas.EscreverRotulos({3.9, -0.1}, {20, 20}, {-0.8, 6.1}, {20, 20}, {3.9, 6.5}, {20, 20});
    Ferramentas.AbcissaA = 4;
    Ferramentas.OrdenadaA = ExemploUm(4);
    Ferramentas.AbcissaX = 7;
    Ferramentas.OrdenadaX = ExemploUm(7);
    Ferramentas.Figura(Marcador::InicioXDireita).hide();
    if (!SecanteTendeParaTangente(7, -0.01,
                                  {Marcador::PontoXDireita, Marcador::AbcissaXDireita, Marcador::OrdenadaXDireita}))
        return false;
    Ferramentas.MostrarMarcadores({Marcador::AbcissaXDireita, Marcador::OrdenadaXDireita, Marcador::PontoXDireita},
                                  false);
    return true;
}

// X slides from `inicio` towards A = (AbcissaA, OrdenadaA) and the secant AX, 5 units long,
// turns with it: the secant the page before drew from the start of the slide is wiped first,
// and the last one, practically the tangent at A, stays black on white. Each step shows the
// dotted projection of X on the abscissa axis and a dotted horizontal at its height: from the
// ordinate axis to X on the right of A (with the horizontal leg from A), to the abscissa of A
// on the left.
bool Form9::SecanteTendeParaTangente(double inicio, double passo, FerramentasDaLicao::MarcadoresDoPonto moveis)
{
    constexpr double a = 4;
    const bool direita = inicio > a;
    Ferramentas.CalcularFimSecante({inicio, ExemploUm(inicio)}, 5);
    PlotCanvas& t = *Picture1;
    t.SetDrawMode(DrawMode::Copy);
    t.SetLineStyle(LineStyle::Solid);
    Ferramentas.DesenharSecante(Palette::White);
    const CanvasSnapshot antes = t.Snapshot();
    const bool completo = Ferramentas.Percorrer(inicio, a, passo, [&](double x) {
        const double y = ExemploUm(x);
        Ferramentas.CalcularFimSecante({x, y}, 5);
        Ferramentas.PosicionarMarcadores(moveis, {x, y});
        return Ferramentas.DesenharEsperarApagar([&] {
            t.SetLineStyle(LineStyle::Dotted);
            t.DrawSegment(x, y, x, 0);
            if (direita) {
                t.DrawSegment(0, y, x, y);
                t.DrawSegment(Ferramentas.AbcissaA, Ferramentas.OrdenadaA, x, Ferramentas.OrdenadaA);
            } else {
                t.DrawSegment(0, y, Ferramentas.AbcissaA, y);
            }
            t.SetLineStyle(LineStyle::Solid);
            Ferramentas.DesenharSecante(t.Ink());
        });
    });
    if (!completo)
        return false;
    Ferramentas.RedesenharLinhasCruzadas(antes);
    // Once more in invert: the last secant stays on the canvas, black on white; the lines it
    // crosses are drawn again over it.
    Ferramentas.DesenharSecante(t.Ink());
    Ferramentas.RedesenharLinhasCruzadas(antes, true);
    return true;
}

bool Form9::RealcarSecante()
{
    PlotCanvas& t = *Picture1;
    t.SetDrawMode(DrawMode::Copy);
    t.SetLineStyle(LineStyle::Solid);
    t.SetPenWidth(2);
    Ferramentas.DesenharSecante(Palette::LightRed);
    t.SetPenWidth(1);
    return true;
}

// --- Pages 10 to 14: X on the left of A ---------------------------------------------------

bool Form9::XaEsquerdaDeA()
{
    const double x = 1.5;
    const double y = ExemploUm(x);
    Ferramentas.MarcarPontoA();
    Ferramentas.MarcarPontoXEsquerda();
    Ferramentas.ProjeccoesPontilhadas({x, y});
    Ferramentas.EscreverRotulos({3.9, -0.1}, {1.4, -0.1}, {-0.8, 6.1}, {-0.8, 3.8}, {3.9, 6.5}, {1.3, 4.2});
    return true;
}

bool Form9::SecanteComCatetosEsquerda()
{
    SecanteComCatetos(1.5);
    return true;
}

bool Form9::SecanteEsquerdaTendeParaTangente()
{
    return SecanteTendeParaTangente(
        1.5, 0.01, {Marcador::PontoXEsquerda, Marcador::AbcissaXEsquerda, Marcador::OrdenadaXEsquerda});
}
