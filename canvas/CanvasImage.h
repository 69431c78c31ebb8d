#pragma once
// CanvasImage: a picture lying over a PlotCanvas, a child of it drawn above its drawing,
// with a transparent background (only the picture's opaque pixels cover the canvas).
// It is placed in the canvas's current scale: MoveTo puts the picture's top-left pixel on
// the pixel the world point falls on (see PlotCanvas for the mapping). It starts hidden.
//
// The pictures of the plot areas (Qt resources):
//   ":/assets/canvas/seta_x.xpm"             16 x 16, black > chevron, tip at (4, 4)
//   ":/assets/canvas/seta_y.xpm"             16 x 16, black ^ chevron, tip at (4, 0)
//   ":/assets/canvas/marcador_azul.xpm"      16 x 16, blue disc 8 px across, centred
//   ":/assets/canvas/marcador_vermelho.xpm"  the same in red
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QString>

class PlotCanvas;

class CanvasImage : public QLabel {
    Q_OBJECT
public:
    CanvasImage(PlotCanvas* canvas, const QString& resource);

    // Puts the picture's top-left corner on the world point.
    void MoveTo(double worldLeft, double worldTop);
    // The inner-area pixel of the picture's top-left corner.
    QPoint PixelPosition() const;
    // The picture shown (for tests).
    const QPixmap& Picture() const { return m_picture; }

private:
    PlotCanvas* m_canvas = nullptr;
    QPixmap m_picture;
};
