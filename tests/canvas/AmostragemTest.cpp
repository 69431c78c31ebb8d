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
    Percorrido juntas{{}, {}, relacao::NovaTabela(), relacao::NovaTabela()};
    relacao::Avaliacao eq(QString::fromUtf8(GetParam().texto));
    // The second walk's calls come in between: each right after the first walk's call at the
    // same abscissa.
    std::size_t antes = 0;
    relacao::PassagensJuntas(
        eq, GetParam().percurso, juntas.F, juntas.Q,
        [&](double x, int k, const relacao::Valor& q, std::int16_t& flag) {
            juntas.primeira.push_back({x, k, q.v, q.indefinido, flag});
            antes = juntas.primeira.size();
        },
        [&](double x, double s) {
            EXPECT_EQ(x, juntas.primeira.at(antes - 1).x);
            juntas.segunda.emplace_back(x, s);
        });
    EXPECT_EQ(juntas.primeira, duas.primeira);
    EXPECT_EQ(juntas.segunda, duas.segunda);
    ASSERT_EQ(juntas.Q.size(), duas.Q.size());
    for (std::size_t i = 0; i < duas.Q.size(); ++i) {
        ASSERT_EQ(juntas.F[i].v, duas.F[i].v) << i;
        ASSERT_EQ(juntas.F[i].indefinido, duas.F[i].indefinido) << i;
        ASSERT_EQ(juntas.Q[i].v, duas.Q[i].v) << i;
        ASSERT_EQ(juntas.Q[i].indefinido, duas.Q[i].indefinido) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Textos, Amostragem, ::testing::ValuesIn(Casos),
                         [](const ::testing::TestParamInfo<Caso>& info) {
                             return CaseName(info.param.texto, info.index);
                         });

} // namespace
