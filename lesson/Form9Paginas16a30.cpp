// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings of pages 16 to 30: five kinds of function around a = 0, each drawn on a static
// page (DesenharFuncaoEmZero), and on the page after it secants through A = (0, f(0)) swept
// from the right and from the left (VarrerSecantes), leaving the last secant of each side in
// light red. A static page starts from a clear canvas; a sweep draws over the static page
// before it.
#include <cmath>
#include <vector>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"

namespace {

double SaltoEsquerda(double x) { return x * x / 5 - 2; }

double SaltoDireita(double x) { return 3 - x * x / 5; }

double Cuspide(double x) { return 4 * std::pow(std::fabs(x), 1.0 / 3) - 4; }

double Anguloso(double x) { return 3 - std::fabs(x); }

constexpr double SemLimite = 1e300;

} // namespace

// A static page: its markers at a = 0, the pieces of its graph, and the top of its dotted
// vertical through a.
struct Form9::FuncaoEmZero {
    struct Marca {
        Marcador k;
        double v; // the marker lies at (0, v) ...
        double dx = 0.24; // ... with these offsets
    };
    struct Trecho {
        double (*f)(double);
        double inicio, fim;
        Colour cor;
        double limite; // points with |y| beyond it are left out
    };
    std::vector<Marca> marcadores;
    std::vector<Trecho> grafico;
    double topoDaVertical;
    // Page 28: ten points on the vertical through the cusp, where the sampled graph leaves a
    // gap between the cusp and its next points.
    bool colunaNaCuspide = false;
};

// A sweep page: A = (0, v), the functions on the right and on the left, the step and the
// lengths of the secants.
struct Form9::Varrimento {
    double v;
    double (*direita)(double);
    double (*esquerda)(double);
    double passo;
    double comprimentoDireita, comprimentoEsquerda;
};

namespace {

using Trecho = Form9::FuncaoEmZero::Trecho;

// The jump as two loops: x = 0 gets no point of the left branch (its loop stops at −0.001)
// and the right branch starts at (0, 3).
const std::vector<Trecho> Salto
    = {{SaltoEsquerda, -8, 0, Palette::LightBlue, 8}, {SaltoDireita, 0, 8, Palette::LightBlue, 8}};

} // namespace

using enum Marcador;

// The static pages: markers, graph, top of the dotted vertical (and the column at the cusp).
bool Form9::CubicaEmZero()
{
    return DesenharFuncaoEmZero({{{PontoEmA, 0}}, {{FerramentasDaLicao::Cubica, -8, 8, Palette::LightBlue, 8}}, 0});
}

bool Form9::SaltoComValorSeis()
{
    return DesenharFuncaoEmZero({{{ValorEmA, 6}, {ExtremoAberto, 3}, {OutroExtremoAberto, -2}}, Salto, 9});
}

bool Form9::SaltoComValorTres() { return DesenharFuncaoEmZero({{{ValorEmA, 3}, {OutroExtremoAberto, -2}}, Salto, 9}); }

bool Form9::SaltoComValorUm()
{
    return DesenharFuncaoEmZero({{{ValorEmA, 1}, {ExtremoAberto, 3}, {OutroExtremoAberto, -2}}, Salto, 9});
}

bool Form9::SaltoComValorMenosDois() { return DesenharFuncaoEmZero({{{ExtremoAberto, 3}, {ValorEmA, -2}}, Salto, 9}); }

bool Form9::SaltoComValorMenosQuatro()
{
    return DesenharFuncaoEmZero({{{OutroExtremoAberto, -2}, {ExtremoAberto, 3}, {ValorEmA, -4}}, Salto, 9});
}

bool Form9::CuspideEmZero()
{
    return DesenharFuncaoEmZero(
        {{{ValorEmA, -4}, {PontoEmA, -4, 0.29}}, {{Cuspide, -8, 8, Palette::LightBlue, SemLimite}}, 9, true});
}

bool Form9::PontoAnguloso()
{
    return DesenharFuncaoEmZero(
        {{{ValorEmA, 3}},
         {{Anguloso, -8, 8, Palette::LightBlue, SemLimite}, {Anguloso, -5, 5, Palette::LightRed, SemLimite}},
         9});
}

// The sweeps: f(0), the functions on the right and on the left, the step, the lengths of the
// secants.
bool Form9::SecantesDaCubica()
{
    return VarrerSecantes({0, FerramentasDaLicao::Cubica, FerramentasDaLicao::Cubica, 0.005, 7, 7});
}

bool Form9::SecantesDoSaltoComValorSeis() { return VarrerSecantes({6, SaltoDireita, SaltoEsquerda, 0.001, 11, 11}); }

bool Form9::SecantesDoSaltoComValorTres() { return VarrerSecantes({3, SaltoDireita, SaltoEsquerda, 0.001, 11, 11}); }

bool Form9::SecantesDoSaltoComValorUm() { return VarrerSecantes({1, SaltoDireita, SaltoEsquerda, 0.001, 11, 8}); }

bool Form9::SecantesDoSaltoComValorMenosDois()
{
    return VarrerSecantes({-2, SaltoDireita, SaltoEsquerda, 0.001, 11, 8});
}

bool Form9::SecantesDoSaltoComValorMenosQuatro()
{
    return VarrerSecantes({-4, SaltoDireita, SaltoEsquerda, 0.001, 11, 8});
}

bool Form9::SecantesDaCuspide() { return VarrerSecantes({-4, Cuspide, Cuspide, 0.001, 11, 8}); }

bool Form9::DesenharFuncaoEmZero(const FuncaoEmZero& pagina)
{
    Ferramentas.EixosCanto();
    for (const auto& m : pagina.marcadores) {
        Ferramentas.PosicionarMarcador(m.k, {0, m.v}, m.dx, 0.24);
        Ferramentas.Figura(m.k).show();
    }
    for (const auto& t : pagina.grafico)
        Ferramentas.PontosDoGrafico(t.f, t.inicio, t.fim, 0.001, t.cor, -t.limite, t.limite);
    PlotCanvas& tela = *Picture1;
    if (pagina.colunaNaCuspide)
        Ferramentas.Percorrer(-3, -4, -0.1, [&](double y) {
            tela.DrawPoint(0, y, Palette::LightBlue);
            return true;
        });
    tela.SetLineStyle(LineStyle::Dotted);
    tela.DrawSegment(0, pagina.topoDaVertical, 0, -9);
    tela.SetLineStyle(LineStyle::Solid);
    tela.SetTextPosition(0, -9.4);
    tela.DrawText(QStringLiteral("a"));
    return true;
}

bool Form9::VarrerSecantes(const Varrimento& pagina)
{
    Ferramentas.AbcissaA = 0;
    Ferramentas.OrdenadaA = pagina.v;
    // The accumulated abscissa never lands on 0, so every secant has a direction.
    auto meiaSecante = [&](double (*f)(double), double inicio, double passo, double comprimento) {
        const CanvasSnapshot antes = Picture1->Snapshot();
        const bool completa = Ferramentas.Percorrer(inicio, 0, passo, [&](double x) {
            Ferramentas.CalcularFimSecante({x, f(x)}, comprimento);
            return Ferramentas.DesenharEsperarApagar([&] { Ferramentas.DesenharSecante(Palette::LightBlue); });
        });
        if (!completa)
            return false;
        Ferramentas.RedesenharLinhasCruzadas(antes);
        Picture1->SetDrawMode(DrawMode::Copy);
        Ferramentas.DesenharSecante(Palette::LightRed);
        return true;
    };
    return meiaSecante(pagina.direita, 4, -pagina.passo, pagina.comprimentoDireita)
        && meiaSecante(pagina.esquerda, -4, pagina.passo, pagina.comprimentoEsquerda);
}
