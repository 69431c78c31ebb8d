// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of points a canvas keeps, against a plain array doing the same: abscissas that step
// as a graph's samples do and others that do not, appended one by one and in runs that fall
// short of, reach and cross the ends of blocks, shortened into a block and to nothing, and
// read back whole and from points inside blocks, to the last bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "canvas/PointBlocks.h"

namespace {

constexpr std::size_t B = PointBlocks::BlockSize;

// The abscissas of a walk: each the one before plus the step, as a drawing loop adds it.
std::vector<QPointF> Passeio(double inicio, double passo, std::size_t n)
{
    std::vector<QPointF> pontos;
    double x = inicio;
    for (std::size_t i = 0; i < n; ++i, x += passo)
        pontos.emplace_back(x, std::sin(x) * 3);
    return pontos;
}

bool MesmosBits(const QPointF& a, const QPointF& b)
{
    return std::bit_cast<std::uint64_t>(a.x()) == std::bit_cast<std::uint64_t>(b.x())
        && std::bit_cast<std::uint64_t>(a.y()) == std::bit_cast<std::uint64_t>(b.y());
}

std::vector<QPointF> Ler(const PointBlocks& lista, std::size_t first, std::size_t n)
{
    std::vector<QPointF> lido;
    lista.ForEachSpan(first, n, [&](std::span<const QPointF> parte) {
        EXPECT_FALSE(parte.empty());
        lido.insert(lido.end(), parte.begin(), parte.end());
    });
    return lido;
}

void Verificar(const PointBlocks& lista, const std::vector<QPointF>& modelo)
{
    ASSERT_EQ(lista.size(), modelo.size());
    // Never more than a block of whole points beyond the last point, and the index.
    EXPECT_LE(lista.Bytes(), (modelo.size() + B) * sizeof(QPointF) + 1024);
    for (std::size_t first : {std::size_t(0), std::size_t(1), B - 1, B, B + 7, modelo.size() / 3}) {
        if (first > modelo.size())
            continue;
        const std::vector<QPointF> lido = Ler(lista, first, modelo.size() - first);
        ASSERT_EQ(lido.size(), modelo.size() - first) << first;
        for (std::size_t i = 0; i < lido.size(); ++i)
            ASSERT_TRUE(MesmosBits(lido[i], modelo[first + i])) << first << " + " << i;
    }
}

struct Passo {
    enum Tipo { UmAUm, Bloco, Encurtar } tipo;
    std::vector<QPointF> pontos; // appended
    std::size_t n = 0; // kept by Encurtar
};

struct Caso {
    const char* nome;
    std::vector<Passo> passos;
    // Blocks that keep only their ordinates at the end.
    std::size_t soOrdenadas;
};

Passo UmAUm(std::vector<QPointF> p) { return {Passo::UmAUm, std::move(p)}; }
Passo Bloco(std::vector<QPointF> p) { return {Passo::Bloco, std::move(p)}; }
Passo Encurtar(std::size_t n) { return {Passo::Encurtar, {}, n}; }

std::vector<QPointF> Juntos(std::vector<QPointF> a, const std::vector<QPointF>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST(PointBlocks, HoldsWhatAPlainArrayHolds)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Caso casos[] = {
        {"a walk one by one across three blocks", {UmAUm(Passeio(0, 0.0005, 2 * B + 5))}, 3},
        {"a walk towards zero, whose first differences are off its step", {Bloco(Passeio(-12, 0.0005, 5 * B))}, 5},
        {"a walk across zero", {Bloco(Passeio(-0.5, 0.0005, B))}, 1},
        {"a walk in runs that cross ends of blocks",
         {Bloco(Passeio(-8, 0.001, B - 3)), Bloco(Passeio(-8 + (B - 3) * 0.001, 0.001, 3 * B))},
         3},
        {"a gap in a walk turns its block into whole points",
         {Bloco(Juntos(Passeio(-8, 0.001, 100), Passeio(-7, 0.001, B + 50)))},
         1},
        {"abscissas that do not step",
         {Bloco(Passeio(0, 0.5, 10)), UmAUm({{3, 1}, {2, 1}, {2, 1}, {nan, 0}, {5, 5}})},
         0},
        {"minus zero is not zero", {UmAUm({{-1, 0}, {-0.0, 1}, {1, 2}, {0.0, 3}, {-0.0, 4}})}, 0},
        {"a single point, then a block whole", {UmAUm({{7, 7}}), Bloco(Passeio(8, 1, B - 1))}, 1},
        {"shortened into a walk's block, then off its step",
         {Bloco(Passeio(-12, 0.0005, 3 * B + 9)), Encurtar(B + 2), UmAUm({{100, 1}, {101, 2}})},
         1},
        {"shortened to one point of a walk, then on with another step",
         {Bloco(Passeio(0, 0.25, B + 10)), Encurtar(B + 1), Bloco(Passeio(1000, 2, 20))},
         1},
        {"shortened to an end of a block, then on",
         {Bloco(Passeio(0, 1, 2 * B + 1)), Encurtar(B), Bloco(Passeio(5, 1, 4))},
         2},
        {"shortened to nothing, then grown", {Bloco(Passeio(0, 1, B + 1)), Encurtar(0), UmAUm(Passeio(3, 1, 3))}, 1},
        {"an empty run", {Bloco({}), UmAUm(Passeio(0, 1, 2)), Bloco({})}, 1},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PointBlocks lista;
        std::vector<QPointF> modelo;
        for (const Passo& p : caso.passos) {
            if (p.tipo == Passo::Encurtar) {
                lista.truncate(p.n);
                modelo.resize(p.n);
            } else if (p.tipo == Passo::Bloco) {
                lista.append(p.pontos);
            } else {
                for (const QPointF& q : p.pontos)
                    lista.push_back(q);
            }
            if (p.tipo != Passo::Encurtar)
                modelo.insert(modelo.end(), p.pontos.begin(), p.pontos.end());
        }
        Verificar(lista, modelo);
        EXPECT_EQ(lista.StepBlocks(), caso.soOrdenadas);
        // Moved, the list is whole in its new place and the old one is empty and usable.
        PointBlocks movida = std::move(lista);
        Verificar(movida, modelo);
        EXPECT_EQ(lista.size(), 0u);
        lista.push_back({1, 2});
        EXPECT_EQ(Ler(lista, 0, 1), std::vector<QPointF>{QPointF(1, 2)});
        movida.clear();
        EXPECT_EQ(movida.size(), 0u);
        EXPECT_EQ(movida.Bytes(), 0u);
    }
}

// Walks of the steps the windows use and others, from any start, with gaps, shortened and
// appended in pieces of any size, in an order drawn at random (the same each run): every
// abscissa comes back to the last bit.
TEST(PointBlocks, RandomWalksComeBackBitForBit)
{
    const double passos[] = {0.001, 0.0005, 0.01, 0.1, 1.0 / 3, 0.25, 1e-7, 3.7e5};
    for (unsigned semente = 1; semente <= 40; ++semente) {
        SCOPED_TRACE(semente);
        std::uint64_t estado = semente * 0x9E3779B97F4A7C15ull;
        const auto aleatorio = [&](std::uint64_t n) {
            estado = estado * 6364136223846793005ull + 1442695040888963407ull;
            return (estado >> 33) % n;
        };
        PointBlocks lista;
        std::vector<QPointF> modelo;
        for (int volta = 0; volta < 12; ++volta) {
            const double passo = passos[aleatorio(std::size(passos))] * (aleatorio(2) ? 1 : -1);
            const double inicio = (double(aleatorio(2001)) - 1000) / 37;
            std::vector<QPointF> novos = Passeio(inicio, passo, aleatorio(3 * B));
            // A gap: samples left out, as a graph leaves those outside its band.
            if (!novos.empty() && aleatorio(2)) {
                const std::size_t de = aleatorio(novos.size());
                const std::size_t ate = de + aleatorio(novos.size() - de + 1);
                novos.erase(novos.begin() + std::ptrdiff_t(de), novos.begin() + std::ptrdiff_t(ate));
            }
            for (std::size_t i = 0; i < novos.size();) {
                const std::size_t n = std::min(novos.size() - i, std::size_t(1 + aleatorio(2 * B)));
                if (aleatorio(3) == 0)
                    for (std::size_t k = i; k < i + n; ++k)
                        lista.push_back(novos[k]);
                else
                    lista.append(std::span(novos).subspan(i, n));
                i += n;
            }
            modelo.insert(modelo.end(), novos.begin(), novos.end());
            if (aleatorio(4) == 0) {
                const std::size_t n = aleatorio(modelo.size() + 1);
                lista.truncate(n);
                modelo.resize(n);
            }
        }
        Verificar(lista, modelo);
    }
}
