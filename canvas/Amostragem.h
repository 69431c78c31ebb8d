// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sampling walks of the quotient operations.
//
// The abscissa starts at the start value and grows by repeated addition of the step while
// it is not above the end value, so the rounding accumulates: from -8 with step 0.001 the
// value that should be 8 lands a hair above it and the last sample is one step short of 8.
//
// Skip-and-flag. Each step of a sample runs guarded: a step that fails (a raised
// evaluation, a reading of Solution after it, arithmetic beyond the doubles, an index
// outside the table) leaves its variable as it was and clears the plot-permission flag;
// the sample then goes on, is not drawn, and the flag is 1 again for the next sample. The
// flag starts at 0, so the first sample of a walk is never drawn. A value of f whose
// reading failed keeps its number but is undefined (see Avaliacao::Ler), and so is every
// quotient built on it: the samples past an end of the domain where f raises are not drawn
// from the number of the last one that had a value, not even by a pass that does not
// evaluate f again.
#include <cstdint>

#include "canvas/Avaliacao.h"

namespace relacao {

constexpr double Passo = 0.001;

// Which samples may be drawn: the flag is 1 and no value the sample is built on stands for
// a point outside the domain.
inline bool PodeDesenhar(std::int16_t permissao, const Valor& v) { return permissao == 1 && !v.indefinido; }

// Where a walk goes: f is sampled once at `antes`, then at every x from `inicio`, by Passo,
// while x is not above `fim`. Left as they are, the band of the graphs, -8 .. 8.
struct Percurso {
    double antes = -8.001;
    double inicio = -8;
    double fim = 8;
    // Whether the walk of the second quotient evaluates f again at every x: its value is not
    // used, but a failure there clears the flag. Without it a failure of f shows only through
    // the values the first walk stored.
    bool segundaAvaliaF = true;
};

// The walk of the first quotient, q = (f(x) - f(x - 0.001)) / (x - (x - 0.001)), the
// backward quotient drawn at the right end of its interval, its denominator as computed.
// F[0] = f(antes), the sample one step before the start; then for every x: y0 = F[k - 1],
// y1 = f(x) into F[k] (and, with Q, the quotient into Q[k]); then passo(x, k, q, permissao)
// decides what to draw. The flag is set to 1 at the end of every sample.
template <class PassoAmostra>
void PassagemPrimeira(Avaliacao& eq, const Percurso& percurso, Tabela& F, Tabela* Q, PassoAmostra passo)
{
    std::int16_t permissao = 0;
    Valor y0, y1 = AindaSemValor, q = AindaSemValor;
    int k = 0;
    Valor primeiro = AindaSemValor;
    if (!(eq.Resolver(percurso.antes) && eq.Ler(primeiro)))
        permissao = 0;
    if (!Guardar(F, k, primeiro))
        permissao = 0;
    k = 1;
    for (double x = percurso.inicio; x <= percurso.fim; x += Passo) {
        const double x0 = x - Passo;
        if (!Entrada(F, k - 1, y0))
            permissao = 0;
        if (!eq.Resolver(x))
            permissao = 0;
        const double x1 = x;
        if (!eq.Ler(y1))
            permissao = 0;
        if (!Guardar(F, k, y1))
            permissao = 0;
        if (!Quociente(y1, y0, x1 - x0, q)) {
            permissao = 0;
            if (Q && k < static_cast<int>(Q->size()))
                (*Q)[k].indefinido = true;
        } else if (Q && !Guardar(*Q, k, q)) {
            permissao = 0;
        }
        passo(x, k, q, permissao);
        ++k;
        permissao = 1;
    }
}

// The walk of the second quotient over the first quotients of PassagemPrimeira,
// s = (Q[k] - Q[k - 1]) / (x - (x - 0.001)), that is (f(x) - 2 f(x - h) + f(x - 2h)) / h^2
// up to rounding. desenhar(x, s) is called for every sample that may be drawn; the flag
// starts at 0, so the first sample never is.
template <class Desenhar>
void PassagemSegunda(Avaliacao& eq, const Percurso& percurso, const Tabela& Q, Desenhar desenhar)
{
    std::int16_t permissao = 0;
    Valor y0, y1, s;
    int k = 1;
    for (double x = percurso.inicio; x <= percurso.fim; x += Passo) {
        const double x0 = x - Passo;
        if (percurso.segundaAvaliaF && !eq.Resolver(x))
            permissao = 0;
        if (!Entrada(Q, k - 1, y0))
            permissao = 0;
        const double x1 = x;
        if (!Entrada(Q, k, y1))
            permissao = 0;
        if (!Quociente(y1, y0, x1 - x0, s))
            permissao = 0;
        if (PodeDesenhar(permissao, s))
            desenhar(x, s.v);
        ++k;
        permissao = 1;
    }
}

// Both walks in one pass, for a second quotient that does not evaluate f again (as with
// segundaAvaliaF false, whatever the walk says), with no tables: what the walks would store
// and read back, F[k - 1] and Q[k - 1], is held from one sample to the next. At every x,
// passo(x, k, y, q, permissao) with y = f(x), what PassagemPrimeira stores in F[k], and the
// values and flag PassagemPrimeira gives its passo; right after it, the second quotient of
// PassagemSegunda from Q[k - 1] and Q[k], and desenhar(x, s) when it may be drawn. The same
// calls with the same values as the two walks one after the other on clean tables of
// EntradasTabela entries, those of the second walk each coming right after the first walk's
// call at the same x; past the end of such tables the samples are not drawn, as there.
template <class PassoAmostra, class Desenhar>
void PassagensJuntas(Avaliacao& eq, const Percurso& percurso, PassoAmostra passo, Desenhar desenhar)
{
    Valor primeiro = AindaSemValor;
    if (eq.Resolver(percurso.antes))
        eq.Ler(primeiro);
    // F[k - 1] and Q[k - 1]: Q[0] is never written, 0 and defined.
    Valor y0 = primeiro, q0{};
    Valor y1 = AindaSemValor, q = AindaSemValor;
    // Both flags start at 0 and are 1 from the second sample on.
    bool depoisDoPrimeiro = false;
    int k = 1;
    for (double x = percurso.inicio; x <= percurso.fim; x += Passo) {
        const double d = x - (x - Passo);
        const bool avaliou = eq.Resolver(x);
        const bool leu = eq.Ler(y1);
        // A sample beyond the tables' end is stored nowhere, nor is a quotient after it.
        const bool cabe = k < EntradasTabela;
        // What Q[k] holds: the quotient, or, when it could not be formed, the 0 of the clean
        // table, undefined.
        Valor qk{0.0, true};
        const bool formou = Quociente(y1, y0, d, q);
        if (formou)
            qk = q;
        const std::int16_t permissao = depoisDoPrimeiro && avaliou && leu && cabe && formou;
        passo(x, k, static_cast<const Valor&>(y1), static_cast<const Valor&>(q), permissao);
        // What a failed step leaves in s is never drawn.
        Valor s;
        if (depoisDoPrimeiro && cabe && Quociente(qk, q0, d, s) && !s.indefinido)
            desenhar(x, s.v);
        if (cabe) {
            y0 = y1;
            q0 = qk;
        }
        ++k;
        depoisDoPrimeiro = true;
    }
}

// The second quotient of f along the walk: the first walk fills the tables and draws nothing,
// the second calls desenhar(x, s).
template <class Desenhar> void SegundoQuociente(Avaliacao& eq, const Percurso& percurso, Desenhar desenhar)
{
    Tabela F = NovaTabela();
    Tabela Q = NovaTabela();
    PassagemPrimeira(eq, percurso, F, &Q, [](double, int, const Valor&, std::int16_t&) {});
    PassagemSegunda(eq, percurso, Q, desenhar);
}

} // namespace relacao
