// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface on the pixels of offscreen canvases.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QImage>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

#include "canvas/Colour.h"
#include "canvas/Fonts.h"
#include "canvas/PlotCanvas.h"

namespace {

constexpr QRgb Branco = ToRgb32(Palette::White);

// A canvas whose inner area is w x h pixels, white, in the pixel scale.
struct Tela {
    PlotCanvas canvas;
    explicit Tela(int w = 100, int h = 100)
    {
        canvas.resize(w + 4, h + 4);
        canvas.SetBackground(Palette::White);
        canvas.SetPixelScale();
    }
};

std::vector<QPoint> Changed(const QImage& before, const QImage& after)
{
    std::vector<QPoint> out;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (before.pixel(x, y) != after.pixel(x, y))
                out.push_back({x, y});
    return out;
}

QRect Bounds(const std::vector<QPoint>& points)
{
    QRect r;
    for (const QPoint& p : points)
        r |= QRect(p, QSize(1, 1));
    return r;
}

} // namespace

TEST(PlotCanvas, InnerAreaIsTheWidgetLessATwoPixelBorder)
{
    struct Caso {
        int widget, inner;
    };
    for (const Caso c : {Caso{633, 629}, Caso{533, 529}, Caso{333, 329}, Caso{631, 627}}) {
        PlotCanvas canvas;
        canvas.resize(c.widget, c.widget);
        EXPECT_EQ(canvas.InnerWidth(), c.inner) << c.widget;
        EXPECT_EQ(canvas.InnerHeight(), c.inner) << c.widget;
        EXPECT_EQ(canvas.ScreenImage().size(), QSize(c.inner, c.inner)) << c.widget;
        EXPECT_EQ(canvas.contentsRect(), QRect(2, 2, c.inner, c.inner)) << c.widget;
    }
}

TEST(PlotCanvas, WorldPointsFallOnTheFloorOfTheirPixelPosition)
{
    struct Caso {
        double left, top, right, bottom;
        int inner;
        double x, y;
        QPoint pixel;
    };
    const Caso casos[] = {
        // The relation window's window on 529 pixels: the origin lies at 264.5.
        {-10, 10, 10, -10, 529, 0, 0, {264, 264}},
        {-10, 10, 10, -10, 529, -10, 10, {0, 0}},
        {-10, 10, 10, -10, 529, 9.1, 0, {505, 264}},
        {-10, 10, 10, -10, 529, 0, 9, {264, 26}},
        {-10, 10, 10, -10, 529, 9.99, -9.99, {528, 528}},
        // The workbench's window on 629 pixels: the origin lies at 314.5.
        {-12.96, 12.96, 12.96, -12.96, 629, 0, 0, {314, 314}},
        {-12.96, 12.96, 12.96, -12.96, 629, 12.48, 0, {617, 314}},
        {-12.96, 12.96, 12.96, -12.96, 629, 0, 12.48, {314, 11}},
        // 0.3 * 10 is a hair below 3 in floating point and still lands on pixel 3.
        {0, 0, 10, 10, 100, 0.3, 0.7, {3, 7}},
        // y down, as in the pixel scale.
        {0, 0, 100, 100, 100, 42.5, 99.9, {42, 99}},
        // Outside the window.
        {-10, 10, 10, -10, 529, -10.01, 10.01, {-1, -1}},
    };
    for (const Caso& c : casos) {
        PlotCanvas canvas;
        canvas.resize(c.inner + 4, c.inner + 4);
        canvas.SetWorldWindow(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(canvas.PixelOf(c.x, c.y), c.pixel) << c.x << ", " << c.y;
    }
}

TEST(PlotCanvas, PointsAndSegmentsLandOnThePixelOfTheirWorldPoint)
{
    PlotCanvas c;
    c.resize(633, 633);
    c.SetBackground(Palette::White);
    c.SetWorldWindow(-12.96, 12.96, 12.96, -12.96);
    // Multiples of the graph's step and of the pixel width, where rounding bites.
    for (int i = -518; i <= 518; i += 7) {
        const double x = i * 0.025, y = -12 + (i + 518) * 0.0005 * 23;
        for (int kind = 0; kind < 2; ++kind) {
            c.Clear();
            if (kind == 0)
                c.DrawPoint(x, y, Palette::Black);
            else
                c.DrawSegment(x, y, x, y);
            const QPoint p = c.PixelOf(x, y);
            ASSERT_EQ(c.ScreenImage().pixel(p), ToRgb32(Palette::Black)) << x << ", " << y;
        }
    }
}

TEST(PlotCanvas, PixelScaleAndScaleFactors)
{
    Tela t(629, 629);
    EXPECT_EQ(t.canvas.PixelOf(17.9, 3.2), QPoint(17, 3));
    EXPECT_DOUBLE_EQ(t.canvas.ScaleX(), 1);
    t.canvas.SetWorldWindow(-12.96, 12.96, 12.96, -12.96);
    EXPECT_DOUBLE_EQ(t.canvas.ScaleX(), 25.92 / 629);
    EXPECT_DOUBLE_EQ(t.canvas.ScaleY(), -25.92 / 629);
    // A degenerate window is refused and the scale stays as it was.
    t.canvas.SetWorldWindow(1, 1, 1, 0);
    EXPECT_DOUBLE_EQ(t.canvas.ScaleX(), 25.92 / 629);
    t.canvas.SetPixelScale();
    EXPECT_TRUE(t.canvas.PixelScale());
    EXPECT_EQ(t.canvas.PixelOf(0, 0), QPoint(0, 0));
}

TEST(PlotCanvas, DrawModesCombineThePenWithThePixel)
{
    struct Caso {
        DrawMode mode;
        Colour pixel, pen, expected;
    };
    const Caso casos[] = {
        {DrawMode::Copy, Palette::White, Palette::LightRed, Palette::LightRed},
        {DrawMode::Copy, Palette::LightBlue, Palette::Black, Palette::Black},
        {DrawMode::NotMergePen, Palette::White, Palette::Black, Palette::Black},
        {DrawMode::NotMergePen, Palette::White, Palette::LightBlue, Palette::Black},
        {DrawMode::NotMergePen, Palette::Black, Palette::Black, Palette::White},
        {DrawMode::NotMergePen, Palette::LightRed, Palette::LightBlue, Palette::LightGreen},
        {DrawMode::NotMergePen, 0x00123456, 0x00000000, 0x00EDCBA9},
        {DrawMode::Invert, Palette::White, Palette::LightRed, Palette::Black},
        {DrawMode::Invert, Palette::LightRed, Palette::Black, Palette::LightCyan},
        {DrawMode::Invert, 0x00123456, Palette::White, 0x00EDCBA9},
    };
    for (const Caso& c : casos) {
        Tela t(10, 10);
        t.canvas.SetPersistent(true);
        t.canvas.DrawPoint(4, 4, c.pixel);
        t.canvas.SetDrawMode(c.mode);
        t.canvas.DrawPoint(4, 4, c.pen);
        EXPECT_EQ(t.canvas.PixelAt(4, 4), c.expected) << int(c.mode) << " " << std::hex << c.pixel;
        EXPECT_EQ(FromRgb32(t.canvas.KeptImage().pixel(4, 4)), c.expected);
    }
}

// The animation step: a line drawn in not-merge-pen and drawn again in invert gives back
// pen OR pixel, so white and pixels already holding the pen colour come back exactly.
TEST(PlotCanvas, NotMergePenThenInvertRestoresWhiteAndPenColouredPixels)
{
    struct Traco {
        LineStyle style;
        int width;
    };
    const Traco tracos[] = {{LineStyle::Solid, 1},  {LineStyle::Dotted, 1}, {LineStyle::Solid, 2},
                            {LineStyle::Dotted, 2}, {LineStyle::Solid, 5},  {LineStyle::Solid, 7}};
    const Colour pens[] = {Palette::Black, Palette::LightBlue, Palette::LightRed};
    for (const Traco& traco : tracos) {
        for (Colour pen : pens) {
            Tela t(120, 90);
            PlotCanvas& c = t.canvas;
            c.SetPersistent(true);
            c.SetWorldWindow(-6, 4.5, 6, -4.5);
            // A drawing under the moving lines: black axes, a light blue and a light red
            // graph, a circle in the pen colour.
            c.DrawSegment(-6, 0, 6, 0);
            c.DrawSegment(0, -4.5, 0, 4.5);
            for (double x = -6; x <= 6; x += 0.01) {
                c.DrawPoint(x, std::sin(x) * 3, Palette::LightBlue);
                c.DrawPoint(x, x * x / 8 - 2, Palette::LightRed);
            }
            c.DrawCircle(1, 1, 2, pen);
            const QImage before = c.ScreenImage();

            c.SetLineStyle(traco.style);
            c.SetPenWidth(traco.width);
            // One moving primitive a step, as the workbench's secant: where two moving
            // lines of one step cross, their pixel is combined twice in each pass.
            auto moving = [&](int step, double s) {
                switch (step % 5) {
                case 0: c.DrawSegment(-5, -4 + s, 5.5, 4 - s, pen); break;
                case 1: c.DrawSegment(-5.3, s / 3, 5.7, -s / 5, pen); break;
                case 2: c.DrawSegment(s - 2, -4.4, s - 1.5, 4.4, pen); break;
                case 3: c.DrawCircle(s / 2, 0, 1.7, pen); break;
                default: c.DrawPoint(s, s / 2, pen); break;
                }
            };
            int step = 0;
            for (double s = 0; s < 4; s += 0.21, ++step) {
                c.SetDrawMode(DrawMode::NotMergePen);
                moving(step, s);
                c.SetDrawMode(DrawMode::Invert);
                moving(step, s);
            }
            const QImage after = c.ScreenImage();
            bool traced = false;
            for (int y = 0; y < after.height(); ++y) {
                for (int x = 0; x < after.width(); ++x) {
                    const QRgb was = before.pixel(x, y), is = after.pixel(x, y);
                    const QRgb penRgb = ToRgb32(pen);
                    if (was == Branco || was == penRgb) {
                        ASSERT_EQ(is, was) << x << "," << y << " width " << traco.width;
                    } else {
                        ASSERT_TRUE(is == was || is == (was | penRgb)) << x << "," << y;
                    }
                    traced = traced || is != was;
                }
            }
            // The black axes keep a trace of a coloured pen (black OR pen is the pen).
            if (pen != Palette::Black) {
                EXPECT_TRUE(traced);
            }
            // The line on white really showed between the two passes.
            c.SetDrawMode(DrawMode::NotMergePen);
            c.DrawSegment(-5, 4.2, 5, 4.2, pen);
            EXPECT_EQ(c.PixelAt(-5, 4.2), Palette::Black) << traco.width;
        }
    }
}

TEST(PlotCanvas, SegmentsCoverTheSamePixelsInBothDirectionsBothEndsIncluded)
{
    struct Caso {
        QPointF a, b;
        int pixels; // with a solid pen of width 1
    };
    const Caso casos[] = {
        {{10, 10}, {20, 10}, 11}, {{10, 10}, {10, 30}, 21}, {{5, 5}, {25, 15}, 21},
        {{3, 40}, {9, 2}, 39},    {{7, 7}, {7, 7}, 1},      {{0.5, 0.5}, {60.2, 33.7}, 61},
    };
    for (const Caso& c : casos) {
        Tela forward, backward;
        const QImage blank = forward.canvas.ScreenImage();
        forward.canvas.DrawSegment(c.a.x(), c.a.y(), c.b.x(), c.b.y());
        backward.canvas.DrawSegment(c.b.x(), c.b.y(), c.a.x(), c.a.y());
        const auto f = Changed(blank, forward.canvas.ScreenImage());
        EXPECT_EQ(int(f.size()), c.pixels) << c.a.x() << "," << c.a.y();
        EXPECT_EQ(f, Changed(blank, backward.canvas.ScreenImage()));
        EXPECT_EQ(forward.canvas.PixelAt(c.a.x(), c.a.y()), Palette::Black);
        EXPECT_EQ(forward.canvas.PixelAt(c.b.x(), c.b.y()), Palette::Black);
    }
}

// Along its major axis a segment takes one pixel a step, the other coordinate being the
// line's, rounded half up; parts outside the canvas are cut off without moving the rest.
TEST(PlotCanvas, SegmentPixelsFollowTheLineRoundedToTheNearestPixel)
{
    struct Caso {
        int x0, y0, x1, y1;
    };
    const Caso casos[] = {{2, 3, 90, 40},      {2, 90, 90, 7},      {50, 1, 61, 98}, {80, 95, 3, 91},
                          {-300, -70, 90, 60}, {40, -500, 55, 300}, {0, 0, 99, 99},  {10, 20, 30, 30}};
    for (const Caso& c : casos) {
        Tela t;
        const QImage blank = t.canvas.ScreenImage();
        t.canvas.DrawSegment(c.x0, c.y0, c.x1, c.y1);
        auto drawn = Changed(blank, t.canvas.ScreenImage());
        std::vector<QPoint> expected;
        const bool steep = std::abs(c.y1 - c.y0) > std::abs(c.x1 - c.x0);
        int a0 = steep ? c.y0 : c.x0, b0 = steep ? c.x0 : c.y0;
        int a1 = steep ? c.y1 : c.x1, b1 = steep ? c.x1 : c.y1;
        if (a0 > a1) {
            std::swap(a0, a1);
            std::swap(b0, b1);
        }
        for (int a = a0; a <= a1; ++a) {
            const int b = int(std::floor(b0 + double(a - a0) * (b1 - b0) / (a1 - a0) + 0.5));
            const QPoint p = steep ? QPoint(b, a) : QPoint(a, b);
            if (p.x() >= 0 && p.y() >= 0 && p.x() < 100 && p.y() < 100)
                expected.push_back(p);
        }
        auto order = [](QPoint p, QPoint q) { return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x(); };
        std::sort(drawn.begin(), drawn.end(), order);
        std::sort(expected.begin(), expected.end(), order);
        EXPECT_EQ(drawn, expected) << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1;
    }
}

TEST(PlotCanvas, DottedLinesPutOnePixelOnAndTwoOff)
{
    Tela t;
    t.canvas.SetLineStyle(LineStyle::Dotted);
    t.canvas.DrawSegment(10, 50, 40, 50, Palette::LightRed);
    for (int x = 10; x <= 40; ++x)
        EXPECT_EQ(t.canvas.PixelAt(x, 50), (x - 10) % 3 == 0 ? Palette::LightRed : Palette::White) << x;
    // A steep dotted line counts along y.
    t.canvas.DrawSegment(70, 10, 72, 40);
    int on = 0;
    for (int y = 10; y <= 40; ++y)
        on += t.canvas.PixelAt(70, y) == Palette::Black || t.canvas.PixelAt(71, y) == Palette::Black
            || t.canvas.PixelAt(72, y) == Palette::Black;
    EXPECT_EQ(on, 11);
}

TEST(PlotCanvas, APointOfWidthNIsAFilledDotOfDiameterN)
{
    struct Caso {
        int width, pixels;
        std::vector<int> rows; // pixels in each row, top to bottom
    };
    const Caso casos[] = {
        {1, 1, {1}},
        {2, 4, {2, 2}},
        {5, 21, {3, 5, 5, 5, 3}},
        {7, 37, {3, 5, 7, 7, 7, 5, 3}},
    };
    for (const Caso& c : casos) {
        Tela t;
        const QImage blank = t.canvas.ScreenImage();
        t.canvas.SetPenWidth(c.width);
        t.canvas.DrawPoint(50, 50, Palette::LightGreen);
        const auto changed = Changed(blank, t.canvas.ScreenImage());
        EXPECT_EQ(int(changed.size()), c.pixels) << c.width;
        const QRect box = Bounds(changed);
        EXPECT_EQ(box.size(), QSize(c.width, c.width)) << c.width;
        EXPECT_TRUE(box.contains(50, 50));
        for (int r = 0; r < int(c.rows.size()); ++r) {
            int n = 0;
            for (const QPoint& p : changed)
                n += p.y() == box.top() + r;
            EXPECT_EQ(n, c.rows[r]) << "width " << c.width << " row " << r;
        }
        // A dot in not-merge-pen changes each of its pixels once: invert gives white back.
        t.canvas.SetDrawMode(DrawMode::NotMergePen);
        t.canvas.DrawPoint(20, 20, Palette::LightBlue);
        t.canvas.SetDrawMode(DrawMode::Invert);
        t.canvas.DrawPoint(20, 20, Palette::LightBlue);
        EXPECT_EQ(t.canvas.PixelAt(20, 20), Palette::White);
    }
}

// Many samples of a graph fall on one pixel, and a point on the pixel the last point took is
// not drawn again: whatever was drawn there in between must not hide the point drawn anew.
TEST(PlotCanvas, APointDrawnAgainOnItsPixelShowsOverWhatWasDrawnThereMeanwhile)
{
    constexpr Colour pen = Palette::LightRed;
    struct Caso {
        const char* meanwhile;
        std::function<void(PlotCanvas&)> draw;
        bool kept; // the point is kept (persistent drawing on at the end)
    };
    const Caso casos[] = {
        {"a segment in another colour", [](PlotCanvas& c) { c.DrawSegment(30, 40.2, 50, 40.2, Palette::Blue); }, true},
        {"the point in invert",
         [](PlotCanvas& c) {
             c.SetDrawMode(DrawMode::Invert);
             c.DrawPoint(40.2, 40.2, pen);
             c.SetDrawMode(DrawMode::Copy);
         },
         true},
        {"the point in another colour", [](PlotCanvas& c) { c.DrawPoint(40.2, 40.2, Palette::Green); }, true},
        {"another background", [](PlotCanvas& c) { c.SetBackground(Palette::Yellow); }, true},
        {"a white picture",
         [](PlotCanvas& c) {
             QImage white(c.ImageWidth(), c.ImageHeight(), QImage::Format_RGB32);
             white.fill(Branco);
             c.DrawPicture(white);
         },
         true},
        {"a wider pen", [](PlotCanvas& c) { c.SetPenWidth(3); }, true},
        {"persistent drawing switched on", [](PlotCanvas& c) { c.SetPersistent(true); }, true},
        {"a repaint of screen-only drawing", [](PlotCanvas& c) { c.Repaint(); }, false},
    };
    for (const double ratio : {1.0, 2.0}) {
        for (const Caso& c : casos) {
            Tela t;
            t.canvas.ForcePixelRatio(ratio);
            t.canvas.SetBackground(Palette::White);
            const bool firstKept = c.kept && std::string_view(c.meanwhile) != "persistent drawing switched on";
            t.canvas.SetPersistent(firstKept);
            t.canvas.DrawPoint(40.1, 40.1, pen);
            c.draw(t.canvas);
            t.canvas.DrawPoint(40.3, 40.3, pen);
            const int n = t.canvas.ImagePenWidth();
            const QPoint centre = t.canvas.PixelOf(40.3, 40.3);
            const QImage screen = t.canvas.ScreenImage(), kept = t.canvas.KeptImage();
            const double r = n / 2.0;
            for (int dy = 0; dy < n; ++dy)
                for (int dx = 0; dx < n; ++dx) {
                    // The pixels of the dot: those whose centres lie inside its circle.
                    if (std::pow(dx + 0.5 - r, 2) + std::pow(dy + 0.5 - r, 2) > r * r + 1e-9)
                        continue;
                    const QPoint p = centre - QPoint(n / 2, n / 2) + QPoint(dx, dy);
                    EXPECT_EQ(FromRgb32(screen.pixel(p)), pen) << c.meanwhile << ", ratio " << ratio;
                    if (c.kept) {
                        EXPECT_EQ(FromRgb32(kept.pixel(p)), pen) << c.meanwhile << ", ratio " << ratio;
                    }
                }
        }
    }
}

// Once something else is drawn, no pixel is taken for the last point's, not even one outside
// the canvas: a wide dot centred just beyond the corner still reaches in.
TEST(PlotCanvas, AWideDotCentredJustOutsideACornerReachesIn)
{
    Tela t;
    t.canvas.DrawPoint(40, 40, Palette::LightRed);
    t.canvas.SetDrawMode(DrawMode::Invert);
    t.canvas.DrawPoint(40, 40, Palette::LightRed);
    t.canvas.SetDrawMode(DrawMode::Copy);
    t.canvas.SetPenWidth(7);
    t.canvas.DrawPoint(-1.5, -1.5, Palette::LightRed);
    EXPECT_EQ(FromRgb32(t.canvas.ScreenImage().pixel(0, 0)), Palette::LightRed);
    EXPECT_EQ(FromRgb32(t.canvas.KeptImage().pixel(0, 0)), Palette::LightRed);
}

// A wide segment covers exactly the dots of the pen width centred on the pixels of the
// same segment drawn one pixel wide, dotted or not, also where it leaves the canvas.
TEST(PlotCanvas, AWideSegmentIsTheUnionOfTheDotsOnItsThinPixels)
{
    struct Caso {
        double x0, y0, x1, y1;
    };
    const Caso casos[] = {{5, 50, 95, 52},    {10, 10, 90, 90},   {50, 3, 58, 97},  {90, 20, 12, 61},
                          {-40, 30, 140, 77}, {30, -60, 70, 160}, {40, 40, 40, 40}, {3, 96, 97, 4}};
    for (const Caso& c : casos)
        for (LineStyle style : {LineStyle::Solid, LineStyle::Dotted})
            for (int width : {2, 3, 5, 7}) {
                Tela thin, wide, dots;
                const QImage blank = thin.canvas.ScreenImage();
                thin.canvas.SetLineStyle(style);
                thin.canvas.DrawSegment(c.x0, c.y0, c.x1, c.y1);
                wide.canvas.SetLineStyle(style);
                wide.canvas.SetPenWidth(width);
                wide.canvas.DrawSegment(c.x0, c.y0, c.x1, c.y1);
                dots.canvas.SetPenWidth(width);
                for (const QPoint& p : Changed(blank, thin.canvas.ScreenImage()))
                    dots.canvas.DrawPoint(p.x() + 0.5, p.y() + 0.5, Palette::Black);
                // The thin segment's pixels that lie just outside the canvas carry dots too.
                const bool inside = c.x0 >= 0 && c.y0 >= 0 && c.x1 <= 99 && c.y1 <= 99;
                const QImage drawn = wide.canvas.ScreenImage();
                if (inside) {
                    ASSERT_EQ(Changed(blank, drawn), Changed(blank, dots.canvas.ScreenImage()))
                        << c.x0 << "," << c.y0 << " - " << c.x1 << "," << c.y1 << " width " << width
                        << (style == LineStyle::Dotted ? " dotted" : "");
                }
                // In not-merge-pen each pixel is combined once: drawn again in invert, in
                // either direction and in its own black, the segment comes back as it was.
                wide.canvas.SetDrawMode(DrawMode::NotMergePen);
                wide.canvas.DrawSegment(c.x1, c.y1, c.x0, c.y0);
                wide.canvas.SetDrawMode(DrawMode::Invert);
                wide.canvas.DrawSegment(c.x0, c.y0, c.x1, c.y1);
                ASSERT_EQ(wide.canvas.ScreenImage(), drawn) << c.x0 << "," << c.y0 << " width " << width;
            }
}

TEST(PlotCanvas, WideSegmentsAndCircles)
{
    struct Caso {
        int width;
        int thickness; // pixels across a horizontal segment
    };
    for (const Caso c : {Caso{1, 1}, Caso{2, 2}, Caso{5, 5}, Caso{7, 7}}) {
        Tela t;
        t.canvas.SetPenWidth(c.width);
        t.canvas.DrawSegment(20, 50, 80, 50);
        int across = 0;
        for (int y = 40; y < 60; ++y)
            across += t.canvas.PixelAt(50, y) == Palette::Black;
        EXPECT_EQ(across, c.thickness) << c.width;
    }
    // A circle of radius 20 pixels passes through the four points at that distance and
    // leaves its centre alone.
    Tela t;
    t.canvas.DrawCircle(50, 50, 20, Palette::LightRed);
    for (QPoint p : {QPoint(70, 50), QPoint(30, 50), QPoint(50, 70), QPoint(50, 30)})
        EXPECT_EQ(t.canvas.PixelAt(p.x(), p.y()), Palette::LightRed) << p.x() << "," << p.y();
    EXPECT_EQ(t.canvas.PixelAt(50, 50), Palette::White);
    EXPECT_EQ(t.canvas.PixelAt(64, 64), Palette::LightRed); // 20 / sqrt(2) = 14.1
    // In a world window the radius is measured along the abscissa.
    Tela w(200, 100);
    w.canvas.SetWorldWindow(-10, 10, 10, -10);
    w.canvas.DrawCircle(0, 0, 4);
    EXPECT_EQ(w.canvas.PixelAt(4, 0), Palette::Black);
    EXPECT_EQ(Bounds(Changed(Tela(200, 100).canvas.ScreenImage(), w.canvas.ScreenImage())).size(), QSize(81, 81));
}

TEST(PlotCanvas, DrawingFarOutsideOrNotANumberStaysClipped)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    Tela t;
    const QImage blank = t.canvas.ScreenImage();
    t.canvas.SetWorldWindow(-10, 10, 10, -10);
    t.canvas.DrawPoint(1e300, 5, Palette::Black);
    t.canvas.DrawPoint(nan, 0, Palette::Black);
    t.canvas.DrawSegment(nan, 0, 1, 1);
    t.canvas.DrawSegment(-inf, 0, 1, 1);
    t.canvas.DrawSegment(20, 20, 30, 30);
    t.canvas.DrawCircle(0, 0, 1e300, Palette::Black);
    t.canvas.DrawCircle(50, 50, 3, Palette::Black);
    t.canvas.DrawCircle(0, 0, 1000, Palette::Black); // encloses the whole canvas
    t.canvas.SetTextPosition(nan, 0);
    t.canvas.DrawText(QStringLiteral("x"));
    EXPECT_TRUE(Changed(blank, t.canvas.ScreenImage()).empty());
    // A segment from far away still crosses the canvas along its line.
    t.canvas.DrawSegment(-1e12, 0, 1e12, 0);
    EXPECT_EQ(Changed(blank, t.canvas.ScreenImage()).size(), 100u);
    // So does the arc of a huge circle.
    Tela u;
    u.canvas.SetWorldWindow(-10, 10, 10, -10);
    u.canvas.DrawCircle(0, -1000, 1000, Palette::Black);
    EXPECT_EQ(u.canvas.PixelAt(0, 0), Palette::Black);
    EXPECT_EQ(u.canvas.PixelAt(0, 1), Palette::White);

    // A canvas with no inner area takes every drawing and shows nothing.
    PlotCanvas none;
    none.resize(3, 3);
    none.SetWorldWindow(-1, 1, 1, -1);
    none.SetPenWidth(7);
    none.DrawPoint(0, 0, Palette::Black);
    none.DrawSegment(-1, -1, 1, 1);
    none.DrawCircle(0, 0, 0.5);
    none.DrawText(QStringLiteral("x"));
    none.Repaint();
    EXPECT_EQ(none.InnerWidth(), 0);
    EXPECT_EQ(none.PixelAt(0, 0), Colour(-1));
}

TEST(PlotCanvas, PersistentDrawingGoesIntoTheKeptImageScreenOnlyDrawingVanishes)
{
    Tela t;
    PlotCanvas& c = t.canvas;
    EXPECT_TRUE(c.Persistent()); // what is drawn before the first showing survives it
    c.DrawSegment(10, 10, 90, 10);
    c.SetPersistent(false);
    c.DrawSegment(10, 20, 90, 20);
    EXPECT_EQ(c.PixelAt(50, 10), Palette::Black);
    EXPECT_EQ(c.PixelAt(50, 20), Palette::Black);
    EXPECT_EQ(FromRgb32(c.KeptImage().pixel(50, 10)), Palette::Black);
    EXPECT_EQ(FromRgb32(c.KeptImage().pixel(50, 20)), Palette::White);

    c.Repaint();
    EXPECT_EQ(c.PixelAt(50, 10), Palette::Black);
    EXPECT_EQ(c.PixelAt(50, 20), Palette::White);

    // Showing the canvas repaints it from the kept image too.
    c.DrawSegment(10, 30, 90, 30);
    c.show();
    EXPECT_EQ(c.PixelAt(50, 30), Palette::White);
    EXPECT_EQ(c.PixelAt(50, 10), Palette::Black);

    // Screen-only drawing on top of kept drawing combines with what the screen shows.
    c.SetDrawMode(DrawMode::NotMergePen);
    c.DrawSegment(50, 0, 50, 99);
    EXPECT_EQ(c.PixelAt(50, 10), Palette::White);
    EXPECT_EQ(FromRgb32(c.KeptImage().pixel(50, 10)), Palette::Black);
}

namespace {

// A white canvas of 100 x 100 inside, in the pixel scale, in a window not yet shown.
struct NumaJanela {
    QWidget janela;
    PlotCanvas* canvas = new PlotCanvas(&janela);
    NumaJanela()
    {
        janela.resize(120, 120);
        canvas->resize(104, 104);
        canvas->SetBackground(Palette::White);
        canvas->SetPixelScale();
    }
};

} // namespace

// Its window minimised and restored, the canvas shows what it showed, and its picture drawn
// anew from its operations shows the same; hidden and shown again, it starts from what it kept.
TEST(PlotCanvas, ARestoredWindowShowsItsCanvasAsItWas)
{
    NumaJanela t;
    QWidget& janela = t.janela;
    PlotCanvas* c = t.canvas;
    c->SetRecording(true);
    janela.show();
    QCoreApplication::processEvents();
    c->DrawSegment(10, 10, 90, 10);
    c->SetPersistent(false);
    c->DrawSegment(10, 20, 90, 20);

    janela.setWindowState(Qt::WindowMinimized);
    QCoreApplication::processEvents();
    janela.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    EXPECT_EQ(c->PixelAt(50, 20), Palette::Black);
    // Its picture, drawn anew from its operations, is still what it shows.
    ASSERT_TRUE(c->Redrawable());
    EXPECT_TRUE(c->Redraw(1)->ScreenImage() == c->ScreenImage());

    janela.hide();
    janela.show();
    EXPECT_EQ(c->PixelAt(50, 20), Palette::White);
}

// Hidden for good, a canvas lets its screen-only pixels go at once: the kept canvas shares its
// kept image again and the one that keeps nothing holds no image. What either shows next
// is what the showing would have made of it, and drawing while hidden starts a new image.
TEST(PlotCanvas, AHiddenCanvasHoldsNoScreenOnlyPixels)
{
    struct Caso {
        const char* nome;
        bool guarda; // persistent drawing before the screen-only line
    };
    for (const Caso& caso : {Caso{"guardada", true}, Caso{"viva", false}}) {
        SCOPED_TRACE(caso.nome);
        NumaJanela t;
        QWidget& janela = t.janela;
        PlotCanvas* c = t.canvas;
        c->SetPersistent(caso.guarda);
        janela.show();
        QCoreApplication::processEvents();
        c->DrawSegment(10, 10, 90, 10);
        c->SetPersistent(false);
        c->DrawSegment(10, 20, 90, 20);
        const std::size_t umaImagem = std::size_t(c->ScreenImage().sizeInBytes());
        ASSERT_EQ(c->ImageBytes(), caso.guarda ? 2 * umaImagem : umaImagem);

        c->hide();
        EXPECT_EQ(c->ImageBytes(), caso.guarda ? umaImagem : 0u);
        EXPECT_EQ(c->ScreenSharesKept(), caso.guarda);
        EXPECT_EQ(c->PixelAt(50, 10), caso.guarda ? Palette::Black : Palette::White);
        EXPECT_EQ(c->PixelAt(50, 20), Palette::White);

        // Drawn on while hidden, then shown: the showing wipes it as ever.
        c->DrawSegment(10, 30, 90, 30);
        EXPECT_EQ(c->PixelAt(50, 30), Palette::Black);
        c->show();
        EXPECT_EQ(c->PixelAt(50, 30), Palette::White);
        EXPECT_EQ(c->PixelAt(50, 10), caso.guarda ? Palette::Black : Palette::White);
        c->DrawSegment(10, 40, 90, 40);
        EXPECT_EQ(c->PixelAt(50, 40), Palette::Black);
        EXPECT_EQ(FromRgb32(c->KeptImage().pixel(50, 40)), Palette::White);

        // Minimised with its window, it keeps what it shows.
        janela.setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        EXPECT_EQ(c->ImageBytes(), caso.guarda ? 2 * umaImagem : umaImagem);
        janela.setWindowState(Qt::WindowNoState);
        QCoreApplication::processEvents();
        EXPECT_EQ(c->PixelAt(50, 40), Palette::Black);
    }
}

// A picture taken earlier is drawn back in copy mode whatever the draw mode, where drawing
// goes; its pixels of the transparent colour leave what lies beneath.
TEST(PlotCanvas, APictureTakenEarlierIsDrawnBackInCopyMode)
{
    Tela t;
    PlotCanvas& c = t.canvas;
    c.DrawSegment(10, 10, 90, 10, Palette::LightRed);
    const QImage antes = c.ScreenImage();
    // The segment turned magenta and a white place turned black, as a moving line leaves them.
    c.SetDrawMode(DrawMode::Invert);
    c.DrawSegment(50, 0, 50, 99);
    c.DrawSegment(10, 30, 90, 30);
    ASSERT_NE(c.PixelAt(50, 10), Palette::LightRed);

    c.DrawPicture(antes, Palette::White);
    EXPECT_EQ(c.PixelAt(50, 10), Palette::LightRed);
    EXPECT_EQ(c.PixelAt(70, 10), Palette::LightRed);
    EXPECT_EQ(c.PixelAt(70, 30), Palette::Black) << "white in the picture leaves the pixel";
    EXPECT_EQ(c.Mode(), DrawMode::Invert);

    c.DrawPicture(antes);
    EXPECT_EQ(c.ScreenImage(), antes);
    EXPECT_EQ(c.KeptImage(), antes);

    // With persistent drawing off, on the screen only.
    c.SetPersistent(false);
    c.SetDrawMode(DrawMode::Copy);
    c.DrawSegment(10, 60, 90, 60);
    const QImage comLinha = c.ScreenImage();
    c.SetPersistent(true);
    c.Clear();
    c.SetPersistent(false);
    c.DrawPicture(comLinha);
    EXPECT_EQ(c.PixelAt(50, 60), Palette::Black);
    EXPECT_EQ(FromRgb32(c.KeptImage().pixel(50, 60)), Palette::White);
}

TEST(PlotCanvas, BackgroundAndClearingEraseBothImages)
{
    Tela t;
    PlotCanvas& c = t.canvas;
    c.SetPersistent(true);
    c.SetWorldWindow(-10, 10, 10, -10);
    c.DrawSegment(-5, 0, 5, 0);
    c.SetTextPosition(3, 3);
    c.SetBackground(Palette::LightCyan);
    EXPECT_EQ(c.PixelAt(0, 0), Palette::LightCyan);
    EXPECT_EQ(FromRgb32(c.KeptImage().pixel(50, 50)), Palette::LightCyan);
    EXPECT_DOUBLE_EQ(c.TextX(), 3);

    c.DrawSegment(-5, 0, 5, 0);
    c.Clear();
    EXPECT_EQ(c.PixelAt(0, 0), Palette::LightCyan);
    EXPECT_EQ(FromRgb32(c.KeptImage().pixel(50, 50)), Palette::LightCyan);
    EXPECT_DOUBLE_EQ(c.TextX(), -10);
    EXPECT_DOUBLE_EQ(c.TextY(), 10);

    // A canvas resized later keeps its drawing and fills the new area with the background.
    c.DrawPoint(0, 0, Palette::Black);
    const QPoint origin = c.PixelOf(0, 0);
    c.resize(204, 154);
    EXPECT_EQ(FromRgb32(c.ScreenImage().pixel(origin)), Palette::Black);
    EXPECT_EQ(FromRgb32(c.ScreenImage().pixel(150, 120)), Palette::LightCyan);
    EXPECT_EQ(c.PixelOf(0, 0), QPoint(100, 75));
}

TEST(PlotCanvas, NumbersPrintWithABlankForThePlusSignAndOneAfter)
{
    struct Caso {
        double value;
        const char* text;
    };
    const Caso casos[] = {
        {5, " 5 "},   {-5, "-5 "},   {0, " 0 "},       {-0.0, " 0 "},
        {12, " 12 "}, {-12, "-12 "}, {1000, " 1000 "}, {123456789, " 123456789 "},
        {-7, "-7 "},  {3, " 3 "},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(PlotCanvas::FormatNumber(c.value), QString::fromUtf8(c.text)) << c.value;
    // Fractions keep up to 15 significant digits and no trailing zeros.
    const QString third = PlotCanvas::FormatNumber(1.0 / 3);
    EXPECT_TRUE(third.startsWith(QStringLiteral(" 0")));
    EXPECT_TRUE(third.endsWith(QStringLiteral("333333333333333 "))) << third.toStdString();
    // The program's locale gives the decimal comma; no group separators.
    EXPECT_EQ(PlotCanvas::FormatNumber(-2.5), QStringLiteral("-2,5 "));
    EXPECT_EQ(PlotCanvas::FormatNumber(0.1 + 0.2), QStringLiteral(" 0,3 "));
    EXPECT_EQ(PlotCanvas::FormatNumber(0.00002), QStringLiteral(" 0,00002 "));
    EXPECT_EQ(PlotCanvas::FormatNumber(12345.5), QStringLiteral(" 12345,5 "));
}

TEST(PlotCanvas, TextIsDrawnBelowAndRightOfTheTextPositionInInk)
{
    Tela t(200, 60);
    PlotCanvas& c = t.canvas;
    const QImage blank = c.ScreenImage();
    c.SetInk(Palette::LightRed);
    c.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    c.SetTextPosition(20, 10);
    c.DrawText(QStringLiteral("Hx"));
    const auto changed = Changed(blank, c.ScreenImage());
    ASSERT_FALSE(changed.empty());
    const QRect box = Bounds(changed);
    EXPECT_GE(box.left(), 20);
    EXPECT_GE(box.top(), 10);
    EXPECT_LE(box.bottom(), 10 + PixelSizeFor(8.25) + 2);
    for (const QPoint& p : changed)
        ASSERT_EQ(FromRgb32(c.ScreenImage().pixel(p)), Palette::LightRed); // aliased
    // The text position moves on to the end of the text.
    EXPECT_DOUBLE_EQ(c.TextX(), 20 + c.TextSize(QStringLiteral("Hx")).width());

    // Text ignores the draw mode.
    Tela inv(200, 60);
    inv.canvas.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    inv.canvas.SetInk(Palette::LightRed);
    inv.canvas.SetDrawMode(DrawMode::Invert);
    inv.canvas.SetTextPosition(20, 10);
    inv.canvas.DrawText(QStringLiteral("Hx"));
    EXPECT_EQ(inv.canvas.ScreenImage(), c.ScreenImage());
}

TEST(PlotCanvas, NumberAndTextIsOneTextAndTheSymbolFaceShowsPi)
{
    Tela a(200, 40), b(200, 40), d(200, 40);
    for (Tela* t : {&a, &b, &d}) {
        t->canvas.SetFont(QStringLiteral("symbol"), 8, false);
        t->canvas.SetTextPosition(5, 5);
    }
    a.canvas.DrawNumberAndText(3, QStringLiteral("p/2"));
    b.canvas.DrawText(QString::fromUtf8(" 3 p/2"));
    EXPECT_EQ(a.canvas.ScreenImage(), b.canvas.ScreenImage());
    // In the symbol face p is pi: the same picture as the Greek letter drawn in plain serif.
    d.canvas.SetFontFace(QStringLiteral("MS Serif"));
    d.canvas.DrawText(QString::fromUtf8(" 3 π/2"));
    EXPECT_EQ(a.canvas.ScreenImage(), d.canvas.ScreenImage());
    Tela latin(200, 40);
    latin.canvas.SetFont(QStringLiteral("MS Serif"), 8, false);
    latin.canvas.SetTextPosition(5, 5);
    latin.canvas.DrawText(QStringLiteral(" 3 p/2"));
    EXPECT_NE(a.canvas.ScreenImage(), latin.canvas.ScreenImage());
}

TEST(PlotCanvas, PaintingBlitsTheScreenImage)
{
    PlotCanvas c;
    c.resize(104, 104);
    c.SetBackground(Palette::White);
    c.SetPixelScale();
    c.show();
    c.DrawSegment(0, 50, 99, 50, Palette::LightBlue);
    const QImage shot = c.grab().toImage();
    EXPECT_EQ(shot.size(), QSize(104, 104));
    EXPECT_EQ(FromRgb32(shot.pixel(2 + 40, 2 + 50)), Palette::LightBlue);
    EXPECT_EQ(FromRgb32(shot.pixel(2 + 40, 2 + 40)), Palette::White);
    // The border is sunken: darker along the top and the left than along the bottom and
    // the right, two pixels each.
    for (int i : {0, 1}) {
        EXPECT_LT(qGray(shot.pixel(i, 50)), qGray(shot.pixel(103 - i, 50))) << i;
        EXPECT_LT(qGray(shot.pixel(50, i)), qGray(shot.pixel(50, 103 - i))) << i;
    }
}

namespace {
// Counts the repaints the canvas receives and the area they cover. It starts shown, white, in
// the pixel scale, with what its showing painted already forgotten.
class Contador : public PlotCanvas {
public:
    int paints = 0;
    QRegion painted;

    explicit Contador(int side)
    {
        resize(side, side);
        SetBackground(Palette::White);
        SetPixelScale();
        show();
        QCoreApplication::processEvents();
        Forget();
    }
    void Forget()
    {
        paints = 0;
        painted = QRegion();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        painted += event->region();
        PlotCanvas::paintEvent(event);
    }
};
} // namespace

TEST(PlotCanvas, DrawingAsksForOneRepaintOfWhatChangedAtTheNextEventPump)
{
    Contador c(204);
    for (int i = 0; i < 1000; ++i)
        c.DrawPoint(10 + i % 20, 10 + i % 7, Palette::LightBlue);
    EXPECT_EQ(c.paints, 0); // nothing is painted while the drawing runs
    QCoreApplication::processEvents();
    EXPECT_EQ(c.paints, 1);
    EXPECT_TRUE(c.painted.contains(QRect(12, 12, 20, 7))); // widget coordinates, past the border
    EXPECT_FALSE(c.painted.contains(QPoint(150, 150)));

    // A segment drawn and erased between two pumps is seen at the pump after the drawing.
    c.Forget();
    c.SetDrawMode(DrawMode::NotMergePen);
    c.DrawSegment(100, 100, 190, 180);
    QCoreApplication::processEvents();
    EXPECT_EQ(c.paints, 1);
    EXPECT_TRUE(c.painted.contains(QPoint(2 + 150, 2 + 144)));
}

// Lines drawn far apart between two pumps (the projections of a moving point and its secant)
// are repainted where they are, not together with all that lies between them.
TEST(PlotCanvas, DrawingsFarApartAreRepaintedApart)
{
    Contador c(404);
    c.DrawSegment(5, 5, 5, 60, Palette::LightBlue); // near the top-left corner
    c.DrawSegment(340, 390, 395, 390, Palette::LightBlue); // along the bottom, at the right
    c.DrawPoint(395, 10, Palette::LightRed); // the top-right corner
    QCoreApplication::processEvents();
    EXPECT_EQ(c.paints, 1);
    EXPECT_TRUE(c.painted.contains(QPoint(2 + 5, 2 + 30)));
    EXPECT_TRUE(c.painted.contains(QPoint(2 + 370, 2 + 390)));
    EXPECT_TRUE(c.painted.contains(QPoint(2 + 395, 2 + 10)));
    EXPECT_FALSE(c.painted.contains(QPoint(2 + 200, 2 + 200)));
    EXPECT_FALSE(c.painted.contains(QPoint(2 + 200, 2 + 20)));
}
