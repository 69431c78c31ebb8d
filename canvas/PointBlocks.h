// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// PointBlocks: the points a canvas keeps of its drawing, in blocks of a fixed size.
//
// A graph keeps tens of thousands of points. In one growing array it would move them all at
// each doubling and hold up to twice what it needs; in blocks the list grows without moving
// what it holds, and holds less than one block beyond its last point. Shortened, it lets the
// blocks it no longer uses go.
//
// A graph's samples step along the abscissa: each is the one before plus the same step, as the
// drawing loop adds it. A block whose abscissas all follow so from its first keeps only its
// ordinates, the first abscissa and a step that gives each abscissa back by the same additions,
// to the last bit (checked as each point comes); the first point that breaks the rule turns the
// block into one that keeps both coordinates. The step is found from the abscissas: the
// decimal of ten digits nearest the difference of two (a loop's step is written so: 0.001),
// else that difference, moved as little as the next abscissa needs; a new step is taken only
// when it gives back every abscissa of the block so far. The points are read in order, a
// stretch at a time (ForEachSpan).
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include <QPointF>

class PointBlocks {
public:
    // 1024 points a block: 8 KB of ordinates, or 16 KB of points.
    static constexpr std::size_t BlockSize = 1024;

    PointBlocks() = default;
    PointBlocks(PointBlocks&& other) noexcept { *this = std::move(other); }
    PointBlocks& operator=(PointBlocks&& other) noexcept
    {
        blocks = std::exchange(other.blocks, std::vector<Block>());
        count = std::exchange(other.count, 0);
        return *this;
    }

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // The memory of the list, in bytes: its blocks and their index.
    std::size_t Bytes() const
    {
        std::size_t bytes = blocks.capacity() * sizeof(Block);
        for (const Block& b : blocks)
            bytes += b.points ? BlockSize * sizeof(QPointF) : BlockSize * sizeof(double);
        return bytes;
    }
    // How many blocks keep only their ordinates.
    std::size_t StepBlocks() const
    {
        return std::size_t(std::count_if(blocks.begin(), blocks.end(), [](const Block& b) { return !b.points; }));
    }

    void push_back(const QPointF& p)
    {
        if (blocks.empty() || blocks.back().n == BlockSize)
            NewBlock();
        Block& b = blocks.back();
        if (b.points) {
            b.points[b.n++] = p;
        } else if (b.n >= 2 && Same(b.last + b.step, p.x())) {
            b.ys[b.n++] = p.y();
            b.last = p.x();
        } else {
            PushSlow(b, p);
        }
        ++count;
    }
    void emplace_back(double x, double y) { push_back(QPointF(x, y)); }
    // As push_back one by one; the points that go on along a block's step are taken in a run.
    void append(std::span<const QPointF> points)
    {
        std::size_t i = 0;
        while (i < points.size()) {
            if (blocks.empty() || blocks.back().n == BlockSize)
                NewBlock();
            Block& b = blocks.back();
            const std::size_t end = i + std::min(BlockSize - b.n, points.size() - i);
            if (b.points) {
                std::copy(points.begin() + std::ptrdiff_t(i), points.begin() + std::ptrdiff_t(end),
                          b.points.get() + b.n);
                b.n += std::uint32_t(end - i);
                count += end - i;
                i = end;
                continue;
            }
            if (b.n >= 2) {
                // In locals: the stores of the ordinates cannot touch them.
                double* const ys = b.ys.get();
                const double step = b.step;
                double last = b.last;
                std::uint32_t n = b.n;
                for (; i < end && Same(last + step, points[i].x()); ++i) {
                    ys[n++] = points[i].y();
                    last = points[i].x();
                }
                count += n - b.n;
                b.n = n;
                b.last = last;
                if (i == end)
                    continue;
            }
            PushSlow(b, points[i++]);
            ++count;
        }
    }

    // The first n points stay; the blocks beyond them go.
    void truncate(std::size_t n)
    {
        if (n >= count)
            return;
        count = n;
        blocks.resize((n + BlockSize - 1) / BlockSize);
        if (blocks.empty())
            return;
        Block& b = blocks.back();
        b.n = std::uint32_t(n - (blocks.size() - 1) * BlockSize);
        if (!b.points)
            b.last = Abscissa(b, b.n - 1);
    }
    void clear()
    {
        blocks = std::vector<Block>();
        count = 0;
    }

    // Points first .. first + n - 1, in order, handed over as spans of points one after another.
    template <class F> void ForEachSpan(std::size_t first, std::size_t n, F&& each) const
    {
        std::array<QPointF, 512> made;
        while (n > 0) {
            const Block& b = blocks[first / BlockSize];
            const std::size_t inBlock = first % BlockSize;
            const std::size_t k = std::min(n, std::size_t(b.n) - inBlock);
            if (b.points) {
                each(std::span<const QPointF>(b.points.get() + inBlock, k));
            } else {
                // The abscissa of point inBlock, then on from it.
                double x = Abscissa(b, inBlock);
                for (std::size_t done = 0; done < k;) {
                    const std::size_t m = std::min(k - done, made.size());
                    for (std::size_t i = 0; i < m; ++i) {
                        made[i] = QPointF(x, b.ys[inBlock + done + i]);
                        x = x + b.step;
                    }
                    each(std::span<const QPointF>(made.data(), m));
                    done += m;
                }
            }
            first += k;
            n -= k;
        }
    }

private:
    struct Block {
        // The ordinates while the abscissas follow the step; else the points whole.
        std::unique_ptr<double[]> ys;
        std::unique_ptr<QPointF[]> points;
        double first = 0, step = 0, last = 0;
        std::uint32_t n = 0;
    };

    static constexpr double Infinity = std::numeric_limits<double>::infinity();
    static bool Same(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

    // Out of the way of the drawing loops, which call push_back for every point.
    [[gnu::noinline]] void NewBlock()
    {
        Block b;
        b.ys = std::make_unique_for_overwrite<double[]>(BlockSize);
        blocks.push_back(std::move(b));
    }
    // The first two points of a block set its first abscissa and its step. A point off the step
    // moves the step as little as it must to give that point (into the half of the gaps around
    // its abscissa, a little inside): kept when it still gives back every abscissa before, else
    // the block turns into whole points.
    [[gnu::noinline]] void PushSlow(Block& b, const QPointF& p)
    {
        if (b.n == 0) {
            b.first = b.last = p.x();
            b.ys[b.n++] = p.y();
            return;
        }
        const double at = p.x(), d = at - b.last;
        const auto gives = [&](double step) {
            return std::isfinite(step) && Same(b.last + step, at) && (b.n == 1 || GivesBack(b, step));
        };
        // The drawing loops step by a decimal (0.001, 0.0005): that one first.
        double step = Decimal(d);
        if (!gives(step))
            step = d;
        if (b.n >= 2 && !gives(step)) {
            const double gap = std::min(std::nextafter(at, Infinity) - at, at - std::nextafter(at, -Infinity));
            step = std::clamp(b.step, d - 0.49 * gap, d + 0.49 * gap);
        }
        if (gives(step)) {
            b.step = step;
            b.last = at;
            b.ys[b.n++] = p.y();
            return;
        }
        auto points = std::make_unique_for_overwrite<QPointF[]>(BlockSize);
        double x = b.first;
        for (std::uint32_t i = 0; i < b.n; ++i) {
            points[i] = QPointF(x, b.ys[i]);
            x = x + b.step;
        }
        b.ys.reset();
        b.points = std::move(points);
        b.points[b.n++] = p;
    }
    // The decimal of ten significant digits nearest a difference, as a loop's step is written.
    static double Decimal(double d)
    {
        if (!std::isfinite(d) || d == 0)
            return d;
        const int digits = 9 - int(std::floor(std::log10(std::abs(d))));
        if (digits < -22 || digits > 22)
            return d;
        const double scale = std::pow(10.0, std::abs(digits));
        return digits >= 0 ? std::round(d * scale) / scale : std::round(d / scale) * scale;
    }
    // The abscissa of point i of a block that keeps its ordinates, by the same additions as ever.
    static double Abscissa(const Block& b, std::size_t i)
    {
        double x = b.first;
        for (std::size_t k = 1; k <= i; ++k)
            x = x + b.step;
        return x;
    }
    // Whether the step gives back every abscissa the block's own step gives.
    static bool GivesBack(const Block& b, double step)
    {
        double kept = b.first, other = b.first;
        for (std::uint32_t i = 1; i < b.n; ++i) {
            kept = kept + b.step;
            other = other + step;
            if (!Same(kept, other))
                return false;
        }
        return true;
    }

    std::vector<Block> blocks;
    std::size_t count = 0;
};
