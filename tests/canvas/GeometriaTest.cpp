// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The far end of a segment of a given length in a direction: the secants of the lesson and of
// the workbench, including a direction of length 0, which has none.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "canvas/Geometria.h"
#include "support/CaseNames.h"

namespace {

// Checks PontoNaDireccao against a table of cases, each with an origin, a direction, a length and
// the expected end, or no end where the direction has no usable length. One parameterised test
// runs them all and compares first whether there is a point, then its coordinates.
constexpr double Infinito = std::numeric_limits<double>::infinity();
constexpr double Indefinido = std::numeric_limits<double>::quiet_NaN();

// An empty fim means that no point may be returned.
struct CasoDaDireccao {
    const char* Text;
    QPointF origem, direccao;
    double comprimento;
    std::optional<QPointF> fim;
};

// GoogleTest finds this by overload and prints the case's description in place of its raw bytes.
void PrintTo(const CasoDaDireccao& c, std::ostream* os) { *os << c.Text; }

class PontoADistancia : public ::testing::TestWithParam<CasoDaDireccao> { };

TEST_P(PontoADistancia, LiesAtTheLengthAlongTheDirectionOrNowhere)
{
    const CasoDaDireccao& c = GetParam();
    const std::optional<QPointF> fim = PontoNaDireccao(c.origem, c.direccao, c.comprimento);
    // Must stop the test on a mismatch, since c.fim is dereferenced below.
    ASSERT_EQ(fim.has_value(), c.fim.has_value());
    if (fim) {
        EXPECT_NEAR(fim->x(), c.fim->x(), 1e-12);
        EXPECT_NEAR(fim->y(), c.fim->y(), 1e-12);
    }
}

// The direction need not be of length 1: (1.8, 2.4) has length 3, so it is scaled by 5/3 to (3,
// 4), and from (1, 1) the end is (4, 5).
INSTANTIATE_TEST_SUITE_P(
    Casos, PontoADistancia,
    ::testing::Values(CasoDaDireccao{"beyond a point at distance 3", {1, 1}, {1.8, 2.4}, 5, QPointF(4, 5)},
                      CasoDaDireccao{"halfway to a point at distance 10", {0, 0}, {6, 8}, 5, QPointF(3, 4)},
                      CasoDaDireccao{"to the left", {4, 2}, {-3, 0}, 5, QPointF(-1, 2)},
                      CasoDaDireccao{
                          "a tiny direction straight down", {0, 6}, {1e-13, -3}, 11, QPointF(1e-13 * 11 / 3, -5)},
                      CasoDaDireccao{"a negative length goes back", {0, 0}, {0, 2}, -1, QPointF(0, -1)},
                      CasoDaDireccao{"a direction of length 0", {4, 6}, {0, 0}, 5, std::nullopt},
                      CasoDaDireccao{"an infinite direction", {0, 0}, {Infinito, 1}, 5, std::nullopt},
                      CasoDaDireccao{"an undefined direction", {0, 0}, {Indefinido, 1}, 5, std::nullopt}),
    NamedBy<CasoDaDireccao>([](const CasoDaDireccao& c) { return std::string(c.Text); }));

} // namespace
