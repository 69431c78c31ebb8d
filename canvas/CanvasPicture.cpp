// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/CanvasPicture.h"

#include <cmath>
#include <memory>

#include <QBuffer>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"

namespace {

// The pictures lying over the canvas that are shown, bottom first.
QList<const CanvasImage*> ShownPictures(const PlotCanvas& canvas)
{
    QList<const CanvasImage*> pictures;
    for (const QObject* child : canvas.children()) {
        const auto* picture = qobject_cast<const CanvasImage*>(child);
        if (picture && !picture->isHidden())
            pictures.append(picture);
    }
    return pictures;
}

// Where a picture's top-left corner lies on a canvas, in image pixels: its world point when
// it was moved there, else its place as a widget.
QPoint Corner(const CanvasImage& picture, double ratio)
{
    const QPoint widget = picture.pos() - QPoint(PlotCanvas::Border, PlotCanvas::Border);
    return {int(std::lround(widget.x() * ratio)), int(std::lround(widget.y() * ratio))};
}

} // namespace

namespace CanvasPicture {

QImage Raster(const PlotCanvas& canvas, double ratio)
{
    const std::unique_ptr<PlotCanvas> copy = canvas.Redraw(ratio);
    QImage image;
    if (copy) {
        image = copy->ScreenImage();
    } else {
        const QImage screen = canvas.ScreenImage();
        const int w = int(std::floor(canvas.InnerWidth() * ratio + 0.5));
        const int h = int(std::floor(canvas.InnerHeight() * ratio + 0.5));
        image = screen.scaled(std::max(w, 1), std::max(h, 1), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                    .convertToFormat(QImage::Format_RGB32);
    }
    const QList<const CanvasImage*> pictures = ShownPictures(canvas);
    if (pictures.isEmpty())
        return image;
    // Each picture made again over a canvas at the ratio, so it is scaled and placed as the
    // screen shows it there.
    PlotCanvas* over = copy.get();
    std::unique_ptr<PlotCanvas> stand;
    if (!over) {
        stand = std::make_unique<PlotCanvas>();
        stand->resize(canvas.size());
        stand->ForcePixelRatio(ratio);
        if (canvas.PixelScale())
            stand->SetPixelScale();
        else
            stand->SetWorldWindow(canvas.WorldLeft(), canvas.WorldTop(), canvas.WorldRight(), canvas.WorldBottom());
        over = stand.get();
    }
    QPainter painter(&image);
    for (const CanvasImage* picture : pictures) {
        CanvasImage again(over, picture->Resource());
        QPoint at = Corner(*picture, ratio);
        if (picture->Placed()) {
            again.MoveTo(picture->WorldCorner().x(), picture->WorldCorner().y());
            at = again.PixelPosition();
        }
        painter.drawImage(at, again.ShownPicture());
    }
    return image;
}

bool VectorPossible(const PlotCanvas& canvas) { return canvas.RedrawableAsVector(); }

QByteArray Svg(const PlotCanvas& canvas, const QString& title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSize size(canvas.InnerWidth(), canvas.InnerHeight());
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setResolution(96);
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("VARELTA"));
    {
        QPainter painter(&svg);
        canvas.RedrawVector(painter);
        painter.setClipRect(QRect(QPoint(0, 0), size));
        for (const CanvasImage* picture : ShownPictures(canvas)) {
            // In layout pixels: the image-pixel position at the canvas's ratio scaled back.
            QPoint at = Corner(*picture, 1);
            if (picture->Placed()) {
                const QPointF p = canvas.ToPixel(picture->WorldCorner().x(), picture->WorldCorner().y());
                at = QPoint(int(std::floor(p.x() / canvas.PixelRatio() + 1e-7)),
                            int(std::floor(p.y() / canvas.PixelRatio() + 1e-7)));
            }
            painter.drawPixmap(at, picture->Picture());
        }
    }
    // The generator gives the size in millimetres, which readers turn into pixels at their own
    // resolution: in pixels the picture keeps the size of the plot area.
    const qsizetype header = bytes.indexOf("<svg ");
    const qsizetype end = bytes.indexOf('>', header);
    if (header >= 0 && end > header) {
        QByteArray tag = bytes.mid(header, end - header);
        static const QRegularExpression width(QStringLiteral("width=\"[0-9.]+mm\""));
        static const QRegularExpression height(QStringLiteral("height=\"[0-9.]+mm\""));
        QString text = QString::fromUtf8(tag);
        text.replace(width, QStringLiteral("width=\"%1\"").arg(size.width()));
        text.replace(height, QStringLiteral("height=\"%1\"").arg(size.height()));
        bytes.replace(header, end - header, text.toUtf8());
    }
    return bytes;
}

} // namespace CanvasPicture
