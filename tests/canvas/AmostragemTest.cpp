// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Both quotient walks in one pass make the calls of the two walks one after the other, with
// the same values and the same tables, on texts that evaluate everywhere, fail past an end of
// the domain, raise at every sample or cannot be read at all.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include <QString>

#include "canvas/Amostragem.h"
#include "canvas/Avaliacao.h"
#include "support/CaseNames.h"

namespace {

struct Chamada {
    double x;
    int k;
    double v;
    bool indefinido;
    std::int16_t permissao;
    bool operator==(const Chamada&) const = default;
};

struct Percorrido {
    std::vector<Chamada> primeira;
    std::vector<std::pair<double, double>> segunda;
    // The tables of the two walks; of the walk in one pass, the values of f it gave, a call
    // after another.
    relacao::Tabela F, Q;
};

struct Caso {
    const char* texto;
    relacao::Percurso percurso;
};

const Caso Casos[] = {
    {"3sen(x)-cos(2x)", {}},
    {"x^2/(x^2+x-12)", {}},
    {"5sen(x)/x", {}},
    // Past an end of the domain the interpreter gives its failure value; a fractional power of
    // a negative number raises; an undefined name raises at every sample.
    {"sqr(x)", {}},
    {"x^(1/3)", {}},
    {"x*a", {}},
    {"(x", {}},
    {"log(x-1)", {.antes = -0.501, .inicio = -0.5, .fim = 4.2}},
    // A jump between values near the largest double: the first quotient across it cannot be
    // formed, and neither second quotient built on that sample is drawn.
    {"sgn(x)*10^308", {}},
    // A walk longer than the tables: the samples past their end are not drawn.
    {"3sen(x)-cos(2x)", {.antes = -9.001, .inicio = -9, .fim = 9}},
};

Percorrido UmaAposOutra(const Caso& caso)
{
    Percorrido p{{}, {}, relacao::NovaTabela(), relacao::NovaTabela()};
    relacao::Percurso percurso = caso.percurso;
    percurso.segundaAvaliaF = false;
    relacao::Avaliacao eq(QString::fromUtf8(caso.texto));
    relacao::PassagemPrimeira(eq, percurso, p.F, &p.Q,
                              [&](double x, int k, const relacao::Valor& q, std::int16_t& flag) {
                                  p.primeira.push_back({x, k, q.v, q.indefinido, flag});
                              });
    relacao::PassagemSegunda(eq, percurso, p.Q, [&](double x, double s) { p.segunda.emplace_back(x, s); });
    return p;
}

class Amostragem : public ::testing::TestWithParam<Caso> { };

TEST_P(Amostragem, BothWalksInOnePassCallWhatTheTwoWalksCall)
{
    const Percorrido duas = UmaAposOutra(GetParam());
    Percorrido juntas{};
    relacao::Avaliacao eq(QString::fromUtf8(GetParam().texto));
    // The second walk's calls come in between: each right after the first walk's call at the
    // same abscissa. Each call's value of f is the one the first walk stored for it.
    std::size_t antes = 0;
    relacao::PassagensJuntas(
        eq, GetParam().percurso,
        [&](double x, int k, const relacao::Valor& y, const relacao::Valor& q, std::int16_t permissao) {
            juntas.primeira.push_back({x, k, q.v, q.indefinido, permissao});
            juntas.F.push_back(y);
            antes = juntas.primeira.size();
        },
        [&](double x, double s) {
            EXPECT_EQ(x, juntas.primeira.at(antes - 1).x);
            juntas.segunda.emplace_back(x, s);
        });
    EXPECT_EQ(juntas.primeira, duas.primeira);
    EXPECT_EQ(juntas.segunda, duas.segunda);
    ASSERT_EQ(juntas.F.size(), duas.primeira.size());
    for (std::size_t i = 0; i < juntas.F.size(); ++i) {
        const std::size_t k = juntas.primeira[i].k;
        if (k >= duas.F.size())
            continue;
        ASSERT_EQ(juntas.F[i].v, duas.F[k].v) << k;
        ASSERT_EQ(juntas.F[i].indefinido, duas.F[k].indefinido) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, Amostragem, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return CaseName(info.param.texto, info.index);
                         });

} // namespace
