// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The list of points a canvas keeps, against a plain array doing the same: appended one by
// one and in runs that fall short of, reach and cross the ends of blocks, shortened into a
// block and to nothing, and read back whole and as the spans of a stretch.
#include <gtest/gtest.h>

#include <vector>

#include "canvas/PointBlocks.h"

namespace {

constexpr std::size_t B = PointBlocks::BlockSize;

struct Passo {
    enum Tipo { UmAUm, Bloco, Encurtar } tipo;
    std::size_t n;
};

struct Caso {
    const char* nome;
    std::vector<Passo> passos;
};

void Verificar(const PointBlocks& lista, const std::vector<QPointF>& modelo)
{
    ASSERT_EQ(lista.size(), modelo.size());
    for (std::size_t i = 0; i < modelo.size(); ++i)
        ASSERT_EQ(lista[i], modelo[i]) << i;
    // Never more than one block beyond the last point.
    EXPECT_LT(lista.capacity(), modelo.size() + B + (modelo.empty() ? 1 : 0));
    EXPECT_GE(lista.capacity(), modelo.size());
    // Any stretch, read as spans, is the stretch.
    for (std::size_t first : {std::size_t(0), B - 1, B, modelo.size() / 3}) {
        if (first > modelo.size())
            continue;
        const std::size_t n = modelo.size() - first;
        std::vector<QPointF> lido;
        lista.ForEachSpan(first, n, [&](std::span<const QPointF> parte) {
            EXPECT_FALSE(parte.empty());
            lido.insert(lido.end(), parte.begin(), parte.end());
        });
        ASSERT_EQ(lido, std::vector<QPointF>(modelo.begin() + std::ptrdiff_t(first), modelo.end())) << first;
    }
}

} // namespace

TEST(PointBlocks, HoldsWhatAPlainArrayHolds)
{
    const Caso casos[] = {
        {"one by one across three blocks", {{Passo::UmAUm, 2 * B + 5}}},
        {"a run that ends a block exactly, then one more", {{Passo::Bloco, B}, {Passo::UmAUm, 1}}},
        {"runs that cross ends of blocks", {{Passo::Bloco, B - 3}, {Passo::Bloco, 7}, {Passo::Bloco, 3 * B}}},
        {"shortened into a block, then grown",
         {{Passo::Bloco, 3 * B + 9}, {Passo::Encurtar, B + 2}, {Passo::UmAUm, B}}},
        {"shortened to an end of a block", {{Passo::Bloco, 2 * B + 1}, {Passo::Encurtar, B}, {Passo::Bloco, 4}}},
        {"shortened to nothing, then grown", {{Passo::Bloco, B + 1}, {Passo::Encurtar, 0}, {Passo::UmAUm, 3}}},
        {"an empty run", {{Passo::Bloco, 0}, {Passo::UmAUm, 2}, {Passo::Bloco, 0}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PointBlocks lista;
        std::vector<QPointF> modelo;
        double k = 0;
        for (const Passo& p : caso.passos) {
            if (p.tipo == Passo::Encurtar) {
                lista.truncate(p.n);
                modelo.resize(p.n);
                continue;
            }
            std::vector<QPointF> novos;
            for (std::size_t i = 0; i < p.n; ++i, ++k)
                novos.emplace_back(k, -k / 3);
            if (p.tipo == Passo::Bloco)
                lista.append(novos);
            else
                for (const QPointF& q : novos)
                    lista.push_back(q);
            modelo.insert(modelo.end(), novos.begin(), novos.end());
        }
        Verificar(lista, modelo);
        // Moved, the list is whole in its new place and the old one is empty.
        PointBlocks movida = std::move(lista);
        Verificar(movida, modelo);
        EXPECT_EQ(lista.size(), 0u);
        lista.push_back({1, 2});
        EXPECT_EQ(lista[0], QPointF(1, 2));
        movida.clear();
        EXPECT_EQ(movida.capacity(), 0u);
    }
}
