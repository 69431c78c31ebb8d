// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// CanvasImage: a picture lying over a PlotCanvas, a child of it drawn above its drawing,
// with a transparent background (only the picture's opaque pixels cover the canvas).
// It is placed in the canvas's current scale: MoveTo puts the picture's top-left pixel on
// the image pixel the world point falls on (see PlotCanvas for the mapping). It starts
// hidden.
//
// At the canvas's pixel ratio the picture is shown without smoothing: picture pixel i
// covers the image pixels from floor(i * ratio) (from the picture's corner) to the start of
// the next pixel, and at least as many as the canvas's pen of one layout pixel is wide: at a
// whole ratio, blocks of ratio x ratio; at 1.5, overlapping blocks of 2 x 2, so that a line
// of the picture is as thick as the canvas's own lines and a filled shape has no gaps. The
// corner is shifted up and left by half that pen width, as the canvas shifts its dots, so
// the pictures meet the canvas's lines on the same device pixels at every ratio: the
// arrowheads' tips sit on the axes. At ratio 1 the picture is shown as it is.
//
// The pictures of the plot areas (Qt resources):
//   ":/assets/canvas/seta_x.xpm"             16 x 16, black > chevron, tip at (4, 4)
//   ":/assets/canvas/seta_y.xpm"             16 x 16, black ^ chevron, tip at (4, 0)
//   ":/assets/canvas/marcador_azul.xpm"      16 x 16, blue disc 8 px across, centred
//   ":/assets/canvas/marcador_vermelho.xpm"  the same in red
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPointF>
#include <QString>

class PlotCanvas;

class CanvasImage : public QLabel {
    Q_OBJECT
public:
    CanvasImage(PlotCanvas* canvas, const QString& resource);

    // Puts the picture's top-left corner on the world point.
    void MoveTo(double worldLeft, double worldTop);
    // The image pixel of the canvas where the picture's top-left corner lies (at ratio 1 the
    // inner-area pixel of the widget's top-left corner).
    QPoint PixelPosition() const { return imagePosition; }
    // The picture as given (for tests).
    const QPixmap& Picture() const { return original; }
    // The picture as shown, in image pixels of the canvas (its size at ratio 1 is the
    // picture's own).
    const QImage& ShownPicture() const { return shownImage; }
    // The resource the picture came from, and the world point MoveTo put its corner on (none
    // before the first MoveTo).
    const QString& Resource() const { return resource; }
    bool Placed() const { return moved; }
    QPointF WorldCorner() const { return {worldLeft, worldTop}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void ScaleToCanvas();
    void Place();

    PlotCanvas* canvas = nullptr;
    QString resource;
    QPixmap original;
    QImage shownImage;
    double shownRatio = 0;
    bool moved = false;
    double worldLeft = 0, worldTop = 0;
    QPoint imagePosition;
};
