#include "canvas/CanvasImage.h"

#include "canvas/PlotCanvas.h"

namespace {
// The canvas's border: its inner area starts this many pixels into the widget.
constexpr int kBorder = 2;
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
    setFixedSize(m_picture.isNull() ? QSize(16, 16) : m_picture.size());
    hide();
}

void CanvasImage::MoveTo(double worldLeft, double worldTop)
{
    if (!m_canvas)
        return;
    const QPoint p = m_canvas->PixelOf(worldLeft, worldTop);
    move(p + QPoint(kBorder, kBorder));
}

QPoint CanvasImage::PixelPosition() const { return pos() - QPoint(kBorder, kBorder); }
