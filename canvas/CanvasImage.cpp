// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/CanvasImage.h"

#include <algorithm>
#include <cmath>

#include <QPainter>
#include <QTransform>

#include "canvas/PlotCanvas.h"

namespace {

// Where picture pixel i starts, in image pixels from the picture's corner.
int Edge(int i, double ratio) { return int(std::floor(i * ratio + 1e-9)); }

} // namespace

CanvasImage::CanvasImage(PlotCanvas* owner, const QString& name)
    : QLabel(owner), canvas(owner), resource(name), original(name)
{
    setPixmap(original);
    setFrameStyle(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // A marker lying over the drawing must not swallow the clicks meant for the canvas.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ScaleToCanvas();
    setFixedSize(original.isNull() ? QSize(16, 16) : original.size());
    imagePosition = pos() - QPoint(PlotCanvas::Border, PlotCanvas::Border);
    if (canvas) {
        imagePosition = pos() - QPoint(canvas->ImageBorder(), canvas->ImageBorder());
        // On a screen of another ratio the picture is made anew and put back on its point.
        connect(canvas, &PlotCanvas::PixelRatioChanged, this, [this] {
            ScaleToCanvas();
            if (moved)
                Place();
        });
    }
    hide();
}

// Each picture pixel becomes a block of image pixels; nothing is blended.
void CanvasImage::ScaleToCanvas()
{
    const double ratio = canvas ? canvas->PixelRatio() : 1.0;
    if (ratio == shownRatio)
        return;
    shownRatio = ratio;
    const QImage source = original.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (ratio == 1 || source.isNull()) {
        shownImage = source;
        return;
    }
    // A block is at least as wide as the canvas's pen of one layout pixel, so that a line
    // of the picture comes out as thick as the canvas's lines, and reaches the next block,
    // so that a filled shape keeps no gaps.
    const int pen = std::max(1, int(std::lround(ratio)));
    auto start = [&](int i) { return Edge(i, ratio); };
    auto end = [&](int i) { return std::max(Edge(i, ratio) + pen, Edge(i + 1, ratio)); };
    shownImage = QImage(end(source.width() - 1), end(source.height() - 1), QImage::Format_ARGB32_Premultiplied);
    shownImage.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(from[x]) == 0)
                continue;
            for (int row = start(y); row < end(y); ++row) {
                QRgb* to = reinterpret_cast<QRgb*>(shownImage.scanLine(row));
                std::fill(to + start(x), to + end(x), from[x]);
            }
        }
    }
}

void CanvasImage::MoveTo(double left, double top)
{
    if (!canvas)
        return;
    worldLeft = left;
    worldTop = top;
    moved = true;
    Place();
}

void CanvasImage::Place()
{
    const double ratio = canvas->PixelRatio();
    const int border = canvas->ImageBorder();
    const QPoint p = canvas->PixelOf(worldLeft, worldTop);
    if (ratio == 1) {
        imagePosition = p;
        move(p + QPoint(border, border));
        setFixedSize(shownImage.isNull() ? QSize(16, 16) : shownImage.size());
        return;
    }
    // Shifted as the canvas shifts the dot of a pen one layout pixel wide.
    const int half = std::max(1, int(std::lround(ratio))) / 2;
    imagePosition = p - QPoint(half, half);
    // The widget, in layout pixels, covers every device pixel of the picture, with one to
    // spare on each side for the snapping to device pixels.
    const double sx = border + imagePosition.x(), sy = border + imagePosition.y();
    const int left = int(std::floor(sx / ratio)) - 1, top = int(std::floor(sy / ratio)) - 1;
    const int right = int(std::ceil((sx + shownImage.width()) / ratio)) + 1;
    const int bottom = int(std::ceil((sy + shownImage.height()) / ratio)) + 1;
    move(left, top);
    setFixedSize(right - left, bottom - top);
}

// Painted in device pixels from the canvas's own corner, snapped as the canvas snaps it.
void CanvasImage::paintEvent(QPaintEvent*)
{
    if (shownImage.isNull())
        return;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const int border = canvas ? canvas->ImageBorder() : PlotCanvas::Border;
    const QPoint canvasCorner = PlotCanvas::DevicePoint(toDevice.map(QPointF(-pos())));
    const QPoint at = canvasCorner + QPoint(border, border) + imagePosition;
    painter.setWorldTransform(toDevice.inverted());
    painter.drawImage(at, shownImage);
}
