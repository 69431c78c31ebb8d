// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PointBlocks: the points a canvas keeps of its drawing, in blocks of a fixed size.
//
// A graph keeps tens of thousands of points. In one growing array it would move them all at
// each doubling and hold up to twice what it needs; in blocks the list grows without moving
// what it holds, and holds less than one block beyond its last point. Shortened, it lets the
// blocks it no longer uses go.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QPointF>

class PointBlocks {
public:
    PointBlocks() = default;
    PointBlocks(PointBlocks&& other) noexcept { *this = std::move(other); }
    PointBlocks& operator=(PointBlocks&& other) noexcept
    {
        blocks = std::move(other.blocks);
        tail = std::exchange(other.tail, nullptr);
        tailEnd = std::exchange(other.tailEnd, nullptr);
        count = std::exchange(other.count, 0);
        other.blocks.clear();
        return *this;
    }

    // 2048 points (32 KB) a block.
    static constexpr std::size_t BlockShift = 11;
    static constexpr std::size_t BlockSize = std::size_t(1) << BlockShift;

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // The memory the blocks hold, in points.
    std::size_t capacity() const { return blocks.size() * BlockSize; }
    // The memory of the list, in bytes: its blocks and their index.
    std::size_t Bytes() const { return capacity() * sizeof(QPointF) + blocks.capacity() * sizeof(blocks[0]); }

    const QPointF& operator[](std::size_t i) const { return blocks[i >> BlockShift].get()[i & (BlockSize - 1)]; }
    QPointF& operator[](std::size_t i) { return blocks[i >> BlockShift].get()[i & (BlockSize - 1)]; }

    void push_back(const QPointF& p)
    {
        if (tail == tailEnd)
            Grow();
        *tail++ = p;
        ++count;
    }
    void emplace_back(double x, double y) { push_back(QPointF(x, y)); }
    void append(std::span<const QPointF> points)
    {
        while (!points.empty()) {
            if (tail == tailEnd)
                Grow();
            const std::size_t n = std::min(points.size(), std::size_t(tailEnd - tail));
            tail = std::copy_n(points.begin(), n, tail);
            count += n;
            points = points.subspan(n);
        }
    }

    // The first n points stay; the blocks beyond them go.
    void truncate(std::size_t n)
    {
        if (n >= count)
            return;
        count = n;
        blocks.resize((n + BlockSize - 1) >> BlockShift);
        if (blocks.empty()) {
            tail = tailEnd = nullptr;
        } else {
            QPointF* last = blocks.back().get();
            tail = last + (n - ((blocks.size() - 1) << BlockShift));
            tailEnd = last + BlockSize;
        }
    }
    void clear()
    {
        truncate(0);
        blocks.shrink_to_fit();
    }

    // Points first .. first + n - 1, each stretch that lies in one block handed over as one span.
    template <class F> void ForEachSpan(std::size_t first, std::size_t n, F&& each) const
    {
        while (n > 0) {
            const std::size_t inBlock = first & (BlockSize - 1);
            const std::size_t k = std::min(n, BlockSize - inBlock);
            each(std::span<const QPointF>(blocks[first >> BlockShift].get() + inBlock, k));
            first += k;
            n -= k;
        }
    }

private:
    // Out of the way of the drawing loops, which call push_back for every point.
    [[gnu::noinline]] void Grow()
    {
        // Raw memory: every point is written before it is read.
        blocks.emplace_back(static_cast<QPointF*>(::operator new(BlockSize * sizeof(QPointF))));
        tail = blocks.back().get();
        tailEnd = tail + BlockSize;
    }

    struct Free {
        void operator()(QPointF* block) const { ::operator delete(block); }
    };
    std::vector<std::unique_ptr<QPointF, Free>> blocks;
    QPointF* tail = nullptr;
    QPointF* tailEnd = nullptr;
    std::size_t count = 0;
};
