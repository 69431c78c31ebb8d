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

CanvasImage::CanvasImage(PlotCanvas* canvas, const QString& resource)
    : QLabel(canvas), m_canvas(canvas), m_picture(resource)
{
    setPixmap(m_picture);
    setFrameStyle(QFrame::NoFrame);
    setContentsMargins(0, 0, 0, 0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_TranslucentBackground);
    // A marker lying over the drawing must not swallow the clicks meant for the canvas.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    ScaleToCanvas();
    setFixedSize(m_picture.isNull() ? QSize(16, 16) : m_picture.size());
    m_imagePosition = pos() - QPoint(2, 2);
    if (m_canvas) {
        m_imagePosition = pos() - QPoint(m_canvas->ImageBorder(), m_canvas->ImageBorder());
        // On a screen of another ratio the picture is made anew and put back on its point.
        connect(m_canvas, &PlotCanvas::PixelRatioChanged, this, [this] {
            ScaleToCanvas();
            if (m_moved)
                Place();
        });
    }
    hide();
}

// Each picture pixel becomes a block of image pixels; nothing is blended.
void CanvasImage::ScaleToCanvas()
{
    const double ratio = m_canvas ? m_canvas->PixelRatio() : 1.0;
    if (ratio == m_shownRatio)
        return;
    m_shownRatio = ratio;
    const QImage source = m_picture.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (ratio == 1 || source.isNull()) {
        m_shown = source;
        return;
    }
    // A block is at least as wide as the canvas's pen of one layout pixel, so that a line
    // of the picture comes out as thick as the canvas's lines, and reaches the next block,
    // so that a filled shape keeps no gaps.
    const int pen = std::max(1, int(std::lround(ratio)));
    auto start = [&](int i) { return Edge(i, ratio); };
    auto end = [&](int i) { return std::max(Edge(i, ratio) + pen, Edge(i + 1, ratio)); };
    m_shown = QImage(end(source.width() - 1), end(source.height() - 1), QImage::Format_ARGB32_Premultiplied);
    m_shown.fill(Qt::transparent);
    for (int y = 0; y < source.height(); ++y) {
        const QRgb* from = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            if (qAlpha(from[x]) == 0)
                continue;
            for (int row = start(y); row < end(y); ++row) {
                QRgb* to = reinterpret_cast<QRgb*>(m_shown.scanLine(row));
                std::fill(to + start(x), to + end(x), from[x]);
            }
        }
    }
}

void CanvasImage::MoveTo(double worldLeft, double worldTop)
{
    if (!m_canvas)
        return;
    m_worldLeft = worldLeft;
    m_worldTop = worldTop;
    m_moved = true;
    Place();
}

void CanvasImage::Place()
{
    const double ratio = m_canvas->PixelRatio();
    const int border = m_canvas->ImageBorder();
    const QPoint p = m_canvas->PixelOf(m_worldLeft, m_worldTop);
    if (ratio == 1) {
        m_imagePosition = p;
        move(p + QPoint(border, border));
        setFixedSize(m_shown.isNull() ? QSize(16, 16) : m_shown.size());
        return;
    }
    // Shifted as the canvas shifts the dot of a pen one layout pixel wide.
    const int half = std::max(1, int(std::lround(ratio))) / 2;
    m_imagePosition = p - QPoint(half, half);
    // The widget, in layout pixels, covers every device pixel of the picture, with one to
    // spare on each side for the snapping to device pixels.
    const double sx = border + m_imagePosition.x(), sy = border + m_imagePosition.y();
    const int left = int(std::floor(sx / ratio)) - 1, top = int(std::floor(sy / ratio)) - 1;
    const int right = int(std::ceil((sx + m_shown.width()) / ratio)) + 1;
    const int bottom = int(std::ceil((sy + m_shown.height()) / ratio)) + 1;
    move(left, top);
    setFixedSize(right - left, bottom - top);
}

// Painted in device pixels from the canvas's own corner, snapped as the canvas snaps it.
void CanvasImage::paintEvent(QPaintEvent*)
{
    if (m_shown.isNull())
        return;
    QPainter painter(this);
    const QTransform toDevice = painter.deviceTransform();
    const int border = m_canvas ? m_canvas->ImageBorder() : 2;
    const QPoint canvasCorner = PlotCanvas::DevicePoint(toDevice.map(QPointF(-pos())));
    const QPoint at = canvasCorner + QPoint(border, border) + m_imagePosition;
    painter.setWorldTransform(toDevice.inverted());
    painter.drawImage(at, m_shown);
}
