// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/CanvasSnapshot.h"

#include <algorithm>

// Encodes an image as runs of equal colour, row after row in one vector indexed by rowStart; Part
// and Pixel decode by walking a row's runs from its left edge, and a null image leaves both
// vectors empty.
CanvasSnapshot::CanvasSnapshot(const QImage& image)
{
    if (image.isNull())
        return;
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    size = source.size();
    rowStart.reserve(std::size_t(size.height()) + 1);
    for (int row = 0; row < size.height(); ++row) {
        rowStart.push_back(runs.size());
        const auto* pixel = reinterpret_cast<const QRgb*>(source.constScanLine(row));
        for (int column = 0; column < size.width();) {
            // The top byte is forced to 0xFF before comparing, so pixels differing only there
            // still join one run.
            const QRgb colour = pixel[column] | 0xFF000000u;
            int end = column + 1;
            while (end < size.width() && (pixel[end] | 0xFF000000u) == colour)
                ++end;
            runs.push_back({std::uint32_t(end - column), colour});
            column = end;
        }
    }
    rowStart.push_back(runs.size());
    runs.shrink_to_fit();
}

QImage CanvasSnapshot::ToImage() const { return IsNull() ? QImage() : Part(QRect(QPoint(0, 0), size)); }

QImage CanvasSnapshot::Part(const QRect& rect) const
{
    QImage image(rect.size(), QImage::Format_RGB32);
    const int left = rect.left(), right = rect.right() + 1;
    for (int row = rect.top(); row <= rect.bottom(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row - rect.top()));
        ForEachRun(row, [&](int column, int length, QRgb colour) {
            // Clips the run to [left, right): a run at column 3 of length 5, with left 4 and right
            // 6, fills pixels 0 and 1 of the line.
            const int from = std::max(column, left), to = std::min(column + length, right);
            if (from < to)
                std::fill(line + (from - left), line + (to - left), colour);
        });
    }
    return image;
}

QRgb CanvasSnapshot::Pixel(int column, int row) const
{
    int start = 0;
    for (std::size_t i = rowStart[std::size_t(row)]; i < rowStart[std::size_t(row) + 1]; ++i) {
        // Now the column just past run i: with lengths 3 and 4, column 3 fails 3 < 3 and falls to
        // the second run.
        start += int(runs[i].length);
        if (column < start)
            return runs[i].colour;
    }
    return 0;
}
