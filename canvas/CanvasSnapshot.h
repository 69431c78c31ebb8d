// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A copy of what a canvas shows, to draw back over it later (PlotCanvas::Snapshot and
// DrawSnapshot): the lesson takes one before a sweep and draws it back after, so that the
// sweep leaves no trace. It is kept as runs of one colour along each row: a plot area is
// mostly background, so the copy of a 1266 x 1266 area takes some hundred kilobytes, where
// the image takes 6.4 MB. A canvas left alone keeps its own images so (PlotCanvas::Compact).
#include <cstdint>
#include <vector>

#include <QImage>
#include <QRect>
#include <QSize>

class CanvasSnapshot {
public:
    CanvasSnapshot() = default;
    // The pixels of an image in 32-bit RGB; each is read as opaque.
    explicit CanvasSnapshot(const QImage& image);

    bool IsNull() const { return size.isEmpty(); }
    QSize Size() const { return size; }
    // The snapshot as an image again (Format_RGB32), pixel for pixel.
    QImage ToImage() const;
    // The part of that image inside `rect` (which must lie within the snapshot), made from the
    // rows it covers only.
    QImage Part(const QRect& rect) const;
    // The pixel at (column, row), inside the snapshot.
    QRgb Pixel(int column, int row) const;
    // The memory the runs hold, in bytes.
    std::size_t Bytes() const { return rowStart.capacity() * sizeof(std::size_t) + runs.capacity() * sizeof(Run); }

    // Calls paint(column, length, colour) for each run of one colour on a row, left to right.
    template <class Paint> void ForEachRun(int row, Paint&& paint) const
    {
        int column = 0;
        for (std::size_t i = rowStart[std::size_t(row)]; i < rowStart[std::size_t(row) + 1]; ++i) {
            paint(column, int(runs[i].length), runs[i].colour);
            column += int(runs[i].length);
        }
    }

private:
    struct Run {
        std::uint32_t length;
        QRgb colour;
    };
    QSize size;
    std::vector<std::size_t> rowStart; // the first run of each row, and one past the last row's
    std::vector<Run> runs;
};
