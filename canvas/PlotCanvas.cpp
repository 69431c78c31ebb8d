#include "canvas/PlotCanvas.h"

PlotCanvas::PlotCanvas(QWidget* parent) : QFrame(parent) {}
PlotCanvas::~PlotCanvas() = default;
void PlotCanvas::SetWorldWindow(double left, double top, double right, double bottom)
{
    m_pixelScale = false;
    m_left = left, m_top = top, m_right = right, m_bottom = bottom;
}
void PlotCanvas::SetPixelScale() { m_pixelScale = true; }
int PlotCanvas::InnerWidth() const { return contentsRect().width(); }
int PlotCanvas::InnerHeight() const { return contentsRect().height(); }
QPointF PlotCanvas::ToPixel(double, double) const { return {}; }
QPoint PlotCanvas::PixelOf(double, double) const { return {}; }
double PlotCanvas::ScaleX() const { return 1; }
double PlotCanvas::ScaleY() const { return 1; }
void PlotCanvas::SetBackground(Colour colour) { m_background = colour; }
void PlotCanvas::Clear() {}
void PlotCanvas::SetPenWidth(int width) { m_penWidth = width; }
void PlotCanvas::Repaint() {}
void PlotCanvas::DrawSegment(double, double, double, double) {}
void PlotCanvas::DrawSegment(double, double, double, double, Colour) {}
void PlotCanvas::DrawPoint(double, double, Colour) {}
void PlotCanvas::DrawCircle(double, double, double, Colour) {}
void PlotCanvas::SetTextPosition(double x, double y) { m_textX = x, m_textY = y; }
void PlotCanvas::SetFont(const QString& face, double points, bool bold)
{
    m_fontFace = face, m_fontPoints = points, m_fontBold = bold;
}
void PlotCanvas::SetFontFace(const QString& face) { m_fontFace = face; }
void PlotCanvas::SetFontSize(double points) { m_fontPoints = points; }
void PlotCanvas::SetFontBold(bool bold) { m_fontBold = bold; }
void PlotCanvas::DrawText(const QString&) {}
void PlotCanvas::DrawNumber(double) {}
void PlotCanvas::DrawNumberAndText(double, const QString&) {}
QString PlotCanvas::FormatNumber(double) { return {}; }
QSize PlotCanvas::TextSize(const QString&) const { return {}; }
Colour PlotCanvas::PixelAt(double, double) const { return 0; }
void PlotCanvas::paintEvent(QPaintEvent*) {}
void PlotCanvas::resizeEvent(QResizeEvent*) {}
void PlotCanvas::showEvent(QShowEvent*) {}
void PlotCanvas::ResizeImages() {}
void PlotCanvas::Touch(const QRect&) {}
void PlotCanvas::FlushUpdate() {}
void PlotCanvas::ApplyPixel(int, int, QRgb) {}
void PlotCanvas::ApplyDot(int, int, QRgb) {}
void PlotCanvas::PlotRaster(const QImage&, int, int, QRgb) {}
QFont PlotCanvas::CurrentQFont() const { return {}; }
