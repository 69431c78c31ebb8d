// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures lying over the canvases.
#include <gtest/gtest.h>

#include <QImage>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"

namespace {

// The opaque pixels of a picture, as "x,y" pairs, and their colour.
std::vector<QPoint> Opaque(const QImage& image, QRgb* colour)
{
    // Scans row by row. The colour is overwritten at each opaque pixel, so the caller gets that of
    // the last one, or keeps its own start value when the picture has none.
    std::vector<QPoint> out;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) == 255) {
                out.push_back({x, y});
                *colour = image.pixel(x, y) | 0xFF000000u;
            } else {
                // Half-transparent pixels fail here, so the pictures must have hard edges. EXPECT
                // rather than ASSERT, because a fatal assertion cannot be used in a function that
                // returns a value.
                EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << x << "," << y;
            }
    return out;
}

} // namespace

TEST(CanvasImage, ArrowheadsAreOnePixelChevrons)
{
    struct Caso {
        const char* resource;
        std::vector<QPoint> pixels;
    };
    // Both chevrons have nine pixels: seta_x has its tip at (4,4) and opens to the left, seta_y
    // has its tip at (4,0) and opens downwards.
    const Caso casos[] = {
        {":/assets/canvas/seta_x.xpm", {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 5}, {2, 6}, {1, 7}, {0, 8}}},
        {":/assets/canvas/seta_y.xpm", {{4, 0}, {3, 1}, {5, 1}, {2, 2}, {6, 2}, {1, 3}, {7, 3}, {0, 4}, {8, 4}}},
    };
    // Declared before the images, so that each image built on it is destroyed first.
    PlotCanvas canvas;
    for (const Caso& c : casos) {
        CanvasImage image(&canvas, QString::fromLatin1(c.resource));
        const QImage picture = image.Picture().toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(picture.size(), QSize(16, 16)) << c.resource;
        // Zero has no alpha, so a picture without opaque pixels cannot pass for black, which is
        // 0xFF000000.
        QRgb colour = 0;
        auto opaque = Opaque(picture, &colour);
        auto expected = c.pixels;
        // Rows first, then columns: QPoint has no operator< for std::sort to use, and the
        // comparison must not depend on the order the pixels are listed in.
        auto order = [](QPoint a, QPoint b) { return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x(); };
        std::sort(opaque.begin(), opaque.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(opaque, expected) << c.resource;
        EXPECT_EQ(colour, 0xFF000000u);
    }
}

TEST(CanvasImage, MarkersAreDiscsEightPixelsAcrossInTheMiddle)
{
    struct Caso {
        const char* resource;
        QRgb colour;
    };
    PlotCanvas canvas;
    for (const Caso c : {Caso{":/assets/canvas/marcador_azul.xpm", 0xFF0000FF},
                         Caso{":/assets/canvas/marcador_vermelho.xpm", 0xFFFF0000}}) {
        CanvasImage image(&canvas, QString::fromLatin1(c.resource));
        const QImage picture = image.Picture().toImage().convertToFormat(QImage::Format_ARGB32);
        QRgb colour = 0;
        const auto opaque = Opaque(picture, &colour);
        EXPECT_EQ(colour, c.colour);
        // A null rectangle united with another gives the other, so the box starts at the first
        // opaque pixel. The expected box covers pixels 4 to 11 both ways, leaving 4 free on each
        // side of the 16.
        QRect box;
        for (QPoint p : opaque)
            box |= QRect(p, QSize(1, 1));
        EXPECT_EQ(box, QRect(4, 4, 8, 8)) << c.resource;
        EXPECT_EQ(opaque.size(), 52u); // rows of 4, 6, 8, 8, 8, 8, 6, 4
    }
}

TEST(CanvasImage, MoveToPlacesTheTopLeftCornerOnTheWorldPoint)
{
    PlotCanvas canvas;
    canvas.resize(533, 533);
    canvas.SetWorldWindow(-10, 10, 10, -10);
    CanvasImage image(&canvas, QStringLiteral(":/assets/canvas/marcador_azul.xpm"));
    // The image starts hidden and already has the size of its picture; MoveTo has to place it
    // without its being shown.
    EXPECT_TRUE(image.isHidden());
    EXPECT_EQ(image.size(), QSize(16, 16));
    struct Caso {
        double x, y;
    };
    for (const Caso c : {Caso{0, 0}, Caso{-10, 10}, Caso{3.3, -2.7}, Caso{9.9, -9.9}}) {
        image.MoveTo(c.x, c.y);
        EXPECT_EQ(image.PixelPosition(), canvas.PixelOf(c.x, c.y));
        // Inside the widget, past the border.
        EXPECT_EQ(image.pos(), canvas.PixelOf(c.x, c.y) + QPoint(2, 2));
    }
    // A marker placed 0.6 of the workbench margin up and left of a point centres its disc
    // on the point within a pixel.
    canvas.resize(633, 633);
    canvas.SetWorldWindow(-12.96, 12.96, 12.96, -12.96);
    // The offset is 0.288 world units. With 25.92 units across some 630 pixels (about 24 a unit)
    // that is about 7 pixels, and half the picture is 8, hence the tolerance of one pixel.
    image.MoveTo(2 - 0.6 * 0.48, 1.5 + 0.6 * 0.48);
    const QPoint point = canvas.PixelOf(2, 1.5);
    const QPoint centre = image.PixelPosition() + QPoint(8, 8); // between pixels 7 and 8
    EXPECT_LE(std::abs(centre.x() - point.x()), 1);
    EXPECT_LE(std::abs(centre.y() - point.y()), 1);
}
