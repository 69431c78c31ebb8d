// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The colourings of the relation window. "Colorir 1" pairs the rise and fall of f (green,
// red) with the sign of f' (green, red); "Colorir 2" pairs the concavity of f (cyan
// upwards, magenta downwards) with the rise and fall of f' and the sign of f'' (cyan,
// magenta). Every coloured point is one pixel, drawn over whatever the area shows.
#include <cmath>

#include "canvas/Amostragem.h"
#include "canvas/Avaliacao.h"
#include "canvas/PlotCanvas.h"
#include "interpreter/InterpreterError.h"
#include "relation/Form13.h"
#include "shell/kit/Widgets.h"

using relacao::Avaliacao;
using relacao::Valor;

namespace {

constexpr Colour Verde = Palette::LightGreen;
constexpr Colour Vermelho = Palette::LightRed;
constexpr Colour Ciano = Palette::LightCyan;
constexpr Colour Magenta = Palette::LightMagenta;

bool NaJanela(double v) { return v > -8 && v < 8; }

} // namespace

// Abort mode: the first raised failure ends the colouring with a plain message box; the
// points coloured so far stay. No hourglass.
void Form13::ColocarCoresFunção_Click()
{
    if (ExpressaoRecusada(true, true))
        return;
    MostrarViva(1);
    try {
        Avaliacao eq(Função1->Text());
        for (double x = -8; x <= 8; x += 0.0005) {
            const Valor y1 = eq.Avaliar(x);
            const Valor y2 = eq.Avaliar(x + relacao::Passo);
            if (y1.indefinido || y2.indefinido || !NaJanela(y2.v))
                continue;
            // The ordinate drawn is f(x + 0.001), at the abscissa x.
            if (y2.v > y1.v)
                Ponto(1, x, y2.v, Verde);
            if (y2.v < y1.v)
                Ponto(1, x, y2.v, Vermelho);
            if (y2.v == y1.v) {
                // A flat stretch: a green line just below the graph and a red one above.
                Ponto(1, x, y2.v - 0.02, Verde);
                Ponto(1, x, y2.v + 0.01, Vermelho);
            }
        }
    } catch (const std::exception& falha) {
        FalhaEmF(Avaliacao::Descricao(falha), false);
        return;
    }
    MostrarGuardada(1);
}

void Form13::ColocarCoresFunção2_Click()
{
    if (ExpressaoRecusada(true, true))
        return;
    MostrarViva(1);
    try {
        Avaliacao eq(Função1->Text());
        for (double x = -8; x <= 8; x += relacao::Passo) {
            const Valor y1 = eq.Avaliar(x);
            const double x1 = x;
            const Valor y2 = eq.Avaliar(x + relacao::Passo);
            const double x2 = x + relacao::Passo;
            const double xm = x1 + (x2 - x1) / 2;
            const Valor ym = eq.Avaliar(xm);
            const double c = y1.v + (xm - x1) * (y2.v - y1.v) / (x2 - x1);
            if (!std::isfinite(c))
                throw InterpreterError(6, Avaliacao::DescricaoExcesso().toStdString());
            if (y1.indefinido || y2.indefinido || ym.indefinido || !NaJanela(ym.v))
                continue;
            // On the chord both are drawn, so magenta lies on top.
            if (ym.v <= c)
                Ponto(1, x, ym.v, Ciano);
            if (ym.v >= c)
                Ponto(1, x, ym.v, Magenta);
        }
    } catch (const std::exception& falha) {
        FalhaEmF(Avaliacao::Descricao(falha), false);
        return;
    }
    MostrarGuardada(1);
}

void Form13::ColocarCoresPrimeira1_Click()
{
    NaAreaDerivada(2, [&](Avaliacao& eq) {
        relacao::Tabela F = relacao::NovaTabela();
        relacao::PassagemPrimeira(eq, {}, F, nullptr, [&](double x, int, const Valor& q, std::int16_t& flag) {
            // Where f itself is 0 nothing is coloured.
            Valor solucao;
            if (!eq.Ler(solucao) || solucao.v == 0)
                return;
            if (!relacao::PodeDesenhar(flag, q) || !NaJanela(q.v))
                return;
            if (q.v > 0)
                Ponto(2, x, q.v, Verde);
            if (q.v < 0)
                Ponto(2, x, q.v, Vermelho);
        });
    });
}

void Form13::ColocarCoresPrimeira2_Click()
{
    NaAreaDerivada(2, [&](Avaliacao& eq) {
        relacao::Tabela F = relacao::NovaTabela();
        Valor ya = relacao::AindaSemValor, yb = ya, p = ya;
        relacao::PassagemPrimeira(eq, {}, F, nullptr, [&](double x, int k, const Valor& q, std::int16_t& flag) {
            // The quotient at the previous sample, with f(x - 0.001) evaluated afresh;
            // at the first sample F[k - 2] lies before the table and the sample fails.
            const double xa = x - 0.002;
            if (!relacao::Entrada(F, k - 2, ya))
                flag = 0;
            if (!eq.Resolver(x - relacao::Passo))
                flag = 0;
            const double xb = x - relacao::Passo;
            if (!eq.Ler(yb))
                flag = 0;
            if (!relacao::Quociente(yb, ya, xb - xa, p))
                flag = 0;
            Valor solucao;
            if (!eq.Ler(solucao) || solucao.v == 0)
                return;
            if (!relacao::PodeDesenhar(flag, q) || p.indefinido || !NaJanela(q.v))
                return;
            if (q.v > p.v)
                Ponto(2, x, q.v, Ciano);
            if (q.v < p.v)
                Ponto(2, x, q.v, Magenta);
        });
    });
}

void Form13::ColocarCoresSegunda_Click()
{
    NaAreaDerivada(3, [&](Avaliacao& eq) {
        // The second walk does not evaluate f: a failure of f shows only through the values
        // the first walk stored.
        relacao::SegundoQuociente(eq, {.segundaAvaliaF = false}, [&](double x, double s) {
            if (!NaJanela(s))
                return;
            if (s > 0)
                Ponto(3, x, s, Ciano);
            if (s < 0)
                Ponto(3, x, s, Magenta);
            if (s == 0)
                Ponto(3, x, s - 0.1, Ciano); // just below the axis, so it shows
        });
    });
}
