// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The marks of the relation window: zeros of f' and f'', relative extrema and inflection
// points of f. Zeros are dots of 5 pixels on the quotient graphs; extrema and inflection
// points dots of 7 pixels on the kept canvas of the f area only. Red pairs the extrema of
// f with the zeros of f', green its inflection points with the zeros of f''.
#include <cmath>
#include <vector>

#include "canvas/Amostragem.h"
#include "canvas/Avaliacao.h"
#include "canvas/PlotCanvas.h"
#include "relation/Form13.h"
#include "shell/kit/Widgets.h"

using relacao::Avaliacao;
using relacao::Valor;

namespace {

constexpr int LarguraZero = 5;
constexpr int LarguraPonto = 7;

// A zero is any sample whose quotient lies strictly inside this band; there is no search
// for a change of sign, so a steep crossing between two samples can be missed.
bool NaBandaDoZero(double q) { return q > -0.01 && q < 0.01; }

bool Definidos(const Valor& a, const Valor& b, const Valor& c)
{
    return !a.indefinido && !b.indefinido && !c.indefinido;
}

// True when f has no value at x either: a sample whose neighbour lies outside the domain
// stands at an end of it, not beside a lone hole such as the one 0/0 leaves in x/x.
bool FimDoDominio(Avaliacao& eq, double x)
{
    Valor alem = relacao::AindaSemValor;
    if (eq.Resolver(x))
        eq.Ler(alem);
    return alem.indefinido;
}

} // namespace

void Form13::ZerosPrimeira_Click()
{
    if (ExpressaoRecusada(false, false))
        return;
    MostrarViva(2);
    {
        const Hourglass ampulheta(this);
        Avaliacao eq(Função1->Text());
        relacao::Tabela F = relacao::NovaTabela();
        relacao::PassagemPrimeira(eq, {}, F, nullptr, [&](double x, int, const Valor& q, std::int16_t& flag) {
            if (relacao::PodeDesenhar(flag, q) && NaBandaDoZero(q.v)) {
                LargurasDaCaneta(2, LarguraZero);
                Ponto(2, x, q.v, Palette::LightRed);
            }
        });
    }
    MostrarGuardada(2);
    LargurasDaCaneta(2, 1);
}

void Form13::ZerosSegunda_Click()
{
    if (ExpressaoRecusada(false, false))
        return;
    MostrarViva(3);
    {
        const Hourglass ampulheta(this);
        // A range a little wider than the graphs', so dots may fall between -8.1 and -8
        // and between 8 and 8.1.
        constexpr double inicio = -8.1;
        constexpr double fim = 8.1;
        Avaliacao eq(Função1->Text());
        relacao::SegundoQuociente(eq, {inicio - relacao::Passo, inicio, fim}, [&](double x, double s) {
            if (NaBandaDoZero(s)) {
                LargurasDaCaneta(3, LarguraZero);
                Ponto(3, x, s, Palette::LightGreen);
            }
        });
    }
    MostrarGuardada(3);
    LargurasDaCaneta(3, 1);
}

// Ignore mode: a failed step is skipped and the values keep what they held before (from the
// previous step or sample); the comparisons then use them.
//
// At an end of the domain the missing neighbour is left out of the test: the sample is a
// minimum when its defined side rises away from it and a maximum when that side falls away
// (sqr(x) at 0, sqr(4-x^2) at -2 and 2). A side that stays level marks nothing there, and
// neither does a sample beside a lone hole, whose other side the test cannot see.
void Form13::ExtremosFunção_Click()
{
    if (ExpressaoRecusada(false, false))
        return;
    {
        const Hourglass ampulheta(this);
        PlotCanvas* tela = Picture1[1];
        Avaliacao eq(Função1->Text());
        Valor yc = relacao::AindaSemValor, yl = yc, yr = yc;
        for (double x = -8; x <= 8; x += relacao::Passo) {
            eq.Resolver(x);
            const double xc = x;
            eq.Ler(yc);
            eq.Resolver(x - relacao::Passo);
            eq.Ler(yl);
            eq.Resolver(x + relacao::Passo);
            eq.Ler(yr);
            // Not strict: a flat stretch counts as an extremum at every sample.
            bool extremo = (yl.v <= yc.v && yc.v >= yr.v) || (yl.v >= yc.v && yc.v <= yr.v);
            if (!Definidos(yl, yc, yr)) {
                extremo = false;
                if (!yc.indefinido && yl.indefinido != yr.indefinido) {
                    const Valor& lado = yl.indefinido ? yr : yl;
                    const double alem = yl.indefinido ? xc - 2 * relacao::Passo : xc + 2 * relacao::Passo;
                    extremo = lado.v != yc.v && FimDoDominio(eq, alem);
                }
            }
            if (extremo && yc.v > -8 && yc.v < 8) {
                tela->SetPenWidth(LarguraPonto);
                tela->DrawPoint(xc, yc.v, Palette::LightRed);
                tela->SetPenWidth(1);
            }
        }
    }
}

// The concavity class of a sample compares f at the middle of a short chord with the
// chord: 2 where f lies above it, 3 on or below. An inflection is a change of class
// between two samples 0.01 apart.
void Form13::InflexõesFunção_Click()
{
    if (ExpressaoRecusada(false, true))
        return;
    {
        const Hourglass ampulheta(this);
        PlotCanvas* tela = Picture1[1];
        Avaliacao eq(Função1->Text());
        std::vector<int> C(relacao::EntradasTabela, 0); // 0: no class (never marked)
        Valor y1 = relacao::AindaSemValor, y2 = y1, ym = y1;
        double c = 0;
        int k = 1;
        for (double x = -8; x <= 8; x += 0.01) {
            eq.Resolver(x);
            const double x1 = x;
            eq.Ler(y1);
            eq.Resolver(x + relacao::Passo);
            const double x2 = x + relacao::Passo;
            eq.Ler(y2);
            const double xm = x1 + (x2 - x1) / 2;
            eq.Resolver(xm);
            eq.Ler(ym);
            const double corda = y1.v + (xm - x1) * (y2.v - y1.v) / (x2 - x1);
            if (std::isfinite(corda))
                c = corda;
            if (k < static_cast<int>(C.size())) {
                // A chord through a point outside the domain decides nothing.
                C[k] = Definidos(y1, y2, ym) ? (ym.v > c ? 2 : 3) : 0;
                Valor solucao;
                if (C[k - 1] * C[k] == 6 && eq.Ler(solucao)) {
                    tela->SetPenWidth(LarguraPonto);
                    tela->DrawPoint(x, solucao.v, Palette::LightGreen);
                    tela->SetPenWidth(1);
                }
            }
            ++k;
        }
        tela->SetInk(Palette::Black);
    }
}
