#include "canvas/CanvasImage.h"

#include "canvas/PlotCanvas.h"

CanvasImage::CanvasImage(PlotCanvas* canvas, const QString& resource)
    : QLabel(canvas), m_canvas(canvas), m_picture(resource)
{
    setPixmap(m_picture);
    hide();
}
void CanvasImage::MoveTo(double, double) {}
QPoint CanvasImage::PixelPosition() const { return {}; }
