// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface on screens of other device pixel ratios: images at the ratio, scaled
// pens, dots and dotted lines, text at the images' resolution, pictures over the canvas that
// stay sharp and meet the canvas's lines, and a painting that puts one image pixel on one
// device pixel. The ratio is forced on each canvas, except in EcraEscalado, which takes the
// ratio Qt gives the process (ctest runs it again under QT_SCALE_FACTOR), and in DoisEcras,
// which moves a window between two screens.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QSignalSpy>
#include <QWindow>
#include <utility>

#include "canvas/CanvasImage.h"
#include "canvas/Colour.h"
#include "canvas/EixosBancada.h"
#include "canvas/Fonts.h"
#include "canvas/PlotCanvas.h"
#include "support/DoisEcras.h"

namespace {

constexpr QRgb Branco = ToRgb32(Palette::White);
constexpr QRgb Preto = ToRgb32(Palette::Black);

// "r150" for the ratio 1.5.
std::string RatioName(const ::testing::TestParamInfo<double>& info)
{
    char name[16];
    std::snprintf(name, sizeof name, "r%d", int(std::lround(info.param * 100)));
    return name;
}

// A canvas of w x h layout pixels inside, white, in the pixel scale, at a ratio.
struct Tela {
    PlotCanvas canvas;
    Tela(double ratio, int w = 100, int h = 100)
    {
        canvas.resize(w + 4, h + 4);
        canvas.ForcePixelRatio(ratio);
        canvas.SetBackground(Palette::White);
        canvas.SetPixelScale();
    }
};

int Round(double v) { return int(std::floor(v + 0.5)); }

// The pixels of an image that are not white.
QRect InkBox(const QImage& image, int* count = nullptr)
{
    QRect box;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != Branco) {
                box |= QRect(x, y, 1, 1);
                ++n;
            }
    if (count)
        *count = n;
    return box;
}

class RacioTest : public ::testing::TestWithParam<double> { };

} // namespace

TEST_P(RacioTest, ImagesAndWorldMappingAreInImagePixels)
{
    const double r = GetParam();
    PlotCanvas c;
    c.resize(633, 633);
    c.ForcePixelRatio(r);
    const int side = Round(629 * r);
    EXPECT_EQ(c.PixelRatio(), r);
    EXPECT_EQ(c.InnerWidth(), 629); // layout pixels, as the windows place things
    EXPECT_EQ(c.ImageWidth(), side);
    EXPECT_EQ(c.ScreenImage().size(), QSize(side, side));
    EXPECT_EQ(c.KeptImage().size(), QSize(side, side));
    c.SetWorldWindow(-12.96, 12.96, 12.96, -12.96);
    EXPECT_EQ(c.PixelOf(-12.96, 12.96), QPoint(0, 0));
    EXPECT_EQ(c.PixelOf(12.95, -12.95), QPoint(side - 1, side - 1));
    EXPECT_EQ(c.PixelOf(0, 0), QPoint(side / 2, side / 2));
    // World units per layout pixel, whatever the ratio: the workbench sizes its ticks so.
    EXPECT_DOUBLE_EQ(c.ScaleX(), 25.92 / 629);
    // The pixel scale counts layout pixels.
    c.SetPixelScale();
    EXPECT_EQ(
        c.PixelOf(100, 10),
        QPoint(int(std::floor(100 * double(side) / 629 + 1e-7)), int(std::floor(10 * double(side) / 629 + 1e-7))));
    EXPECT_EQ(c.PixelOf(629, 629), QPoint(side, side));
}

TEST_P(RacioTest, PensAndDotsAreScaledAndRoundedNeverBelowOnePixel)
{
    const double r = GetParam();
    for (int width : {1, 2, 5, 7}) {
        const int n = std::max(1, int(std::lround(width * r)));
        Tela t(r);
        t.canvas.SetPenWidth(width);
        EXPECT_EQ(t.canvas.ImagePenWidth(), n);
        t.canvas.DrawPoint(50, 50, Palette::LightGreen);
        int count = 0;
        const QRect dot = InkBox(t.canvas.ScreenImage(), &count);
        EXPECT_EQ(dot.size(), QSize(n, n)) << "width " << width;
        EXPECT_TRUE(dot.contains(t.canvas.PixelOf(50, 50)));
        if (n == 1) {
            EXPECT_EQ(count, 1);
        }
        Tela s(r);
        s.canvas.SetPenWidth(width);
        s.canvas.DrawSegment(20, 50, 80, 50);
        const QImage image = s.canvas.ScreenImage();
        const int x = s.canvas.PixelOf(50, 50).x();
        int across = 0;
        for (int y = 0; y < image.height(); ++y)
            across += image.pixel(x, y) == Preto;
        EXPECT_EQ(across, n) << "width " << width;
    }
}

TEST_P(RacioTest, DottedLinesRepeatAtTheScaledPeriodWithDotsOfThePenWidth)
{
    const double r = GetParam();
    const int period = std::max(3, int(std::lround(3 * r)));
    const int n = std::max(1, int(std::lround(r)));
    Tela t(r);
    t.canvas.SetLineStyle(LineStyle::Dotted);
    t.canvas.DrawSegment(10, 50, 40, 50, Palette::LightRed);
    const QImage image = t.canvas.ScreenImage();
    const QPoint a = t.canvas.PixelOf(10, 50), b = t.canvas.PixelOf(40, 50);
    // A dot every period image pixels from the left end, n pixels wide, as the dots of the
    // pen are: from n/2 left and up of their pixel.
    std::vector<bool> on(size_t(image.width()), false);
    for (int i = 0; a.x() + i <= b.x(); i += period)
        for (int j = 0; j < n; ++j)
            on[size_t(a.x() + i - n / 2 + j)] = true;
    const int row = a.y() - n / 2;
    for (int x = 0; x < image.width(); ++x)
        for (int y = row - 1; y <= row + n; ++y) {
            const bool inDot = on[size_t(x)] && y >= row && y < row + n;
            ASSERT_EQ(image.pixel(x, y) != Branco, inDot) << x << "," << y << " ratio " << r;
        }
}

// The animation step at every ratio: the moving lines drawn in not-merge-pen and again in
// invert give back exactly the white and pen-coloured pixels they crossed.
TEST_P(RacioTest, NotMergePenThenInvertErasesExactly)
{
    const double r = GetParam();
    for (int width : {1, 2, 5, 7}) {
        for (LineStyle style : {LineStyle::Solid, LineStyle::Dotted}) {
            Tela t(r, 120, 90);
            PlotCanvas& c = t.canvas;
            c.SetWorldWindow(-6, 4.5, 6, -4.5);
            c.DrawSegment(-6, 0, 6, 0);
            for (double x = -6; x <= 6; x += 0.01)
                c.DrawPoint(x, std::sin(x) * 3, Palette::LightBlue);
            c.SetFont(QStringLiteral("MS Serif"), 6, true);
            c.SetTextPosition(1, -1);
            c.DrawNumber(12);
            const QImage before = c.ScreenImage();
            c.SetPenWidth(width);
            c.SetLineStyle(style);
            // Each moving primitive drawn and erased on its own, as an animation step does.
            for (double s = 0; s < 4; s += 0.3)
                for (int kind = 0; kind < 3; ++kind)
                    for (DrawMode mode : {DrawMode::NotMergePen, DrawMode::Invert}) {
                        c.SetDrawMode(mode);
                        if (kind == 0)
                            c.DrawSegment(-5, -4 + s, 5.5, 4 - s, Palette::LightRed);
                        else if (kind == 1)
                            c.DrawCircle(s / 2, 0, 1.7, Palette::LightRed);
                        else
                            c.DrawPoint(s, s / 2, Palette::LightRed);
                    }
            const QImage after = c.ScreenImage();
            for (int y = 0; y < after.height(); ++y)
                for (int x = 0; x < after.width(); ++x) {
                    const QRgb was = before.pixel(x, y), is = after.pixel(x, y);
                    if (was == Branco || was == ToRgb32(Palette::LightRed))
                        ASSERT_EQ(is, was) << x << "," << y << " width " << width << " ratio " << r;
                    else
                        ASSERT_TRUE(is == was || is == (was | ToRgb32(Palette::LightRed))) << x << "," << y;
                }
        }
    }
}

TEST_P(RacioTest, TextIsDrawnAtTheImagesResolution)
{
    const double r = GetParam();
    Tela t(r, 200, 60);
    t.canvas.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    t.canvas.SetTextPosition(20, 10);
    t.canvas.DrawText(QStringLiteral("Hx"));
    const QRect box = InkBox(t.canvas.ScreenImage());
    const QPoint at = t.canvas.PixelOf(20, 10);
    EXPECT_GE(box.left(), at.x());
    EXPECT_GE(box.top(), at.y());
    // The capital H stands about as tall as the pixel size at the ratio: not a small text
    // blown up, nor one left at its layout size.
    const int size = Round(PixelSizeFor(8.25) * r);
    EXPECT_GE(box.height(), size * 6 / 10) << box.height();
    EXPECT_LE(box.bottom(), at.y() + size + 2 * r);
    // The text position moves on by the text's width in layout pixels.
    EXPECT_NEAR(t.canvas.TextX(), 20 + t.canvas.TextSize(QStringLiteral("Hx")).width(), 1);
}

// Moving to a screen of another ratio keeps the drawing, each pixel scaled without smoothing,
// and says so once.
TEST_P(RacioTest, AnotherScreensRatioMakesTheImagesAnewKeepingTheDrawing)
{
    const double r = GetParam();
    Tela t(1);
    QSignalSpy changed(&t.canvas, &PlotCanvas::PixelRatioChanged);
    t.canvas.DrawPoint(30, 40, Palette::LightBlue);
    t.canvas.ForcePixelRatio(r);
    t.canvas.ForcePixelRatio(r);
    EXPECT_EQ(changed.count(), r == 1 ? 0 : 1);
    const QImage image = t.canvas.ScreenImage();
    EXPECT_EQ(image.size(), QSize(Round(100 * r), Round(100 * r)));
    const QPoint p = t.canvas.PixelOf(30.5, 40.5); // the middle of the old pixel
    EXPECT_EQ(image.pixel(p), ToRgb32(Palette::LightBlue));
    EXPECT_EQ(FromRgb32(t.canvas.KeptImage().pixel(p)), Palette::LightBlue);
    EXPECT_EQ(image.pixel(t.canvas.PixelOf(32.5, 40.5)), Branco);
}

// A picture of the canvas taken at ratio 1 and drawn back after a move to another ratio lands
// where the images put the drawing: the same scaling, so it covers the drawing exactly.
TEST_P(RacioTest, APictureTakenAtAnotherRatioIsDrawnBackScaledAsTheImages)
{
    const double r = GetParam();
    Tela t(1);
    t.canvas.DrawPoint(30, 40, Palette::LightBlue);
    const QImage antes = t.canvas.ScreenImage();
    t.canvas.ForcePixelRatio(r);
    const QImage movida = t.canvas.ScreenImage();
    t.canvas.Clear();
    t.canvas.DrawPicture(antes);
    EXPECT_EQ(t.canvas.ScreenImage(), movida);
    EXPECT_EQ(t.canvas.KeptImage(), movida);
}

// A snapshot holds what the canvas showed pixel for pixel, smoothed text included, and is drawn
// back exactly as the picture it stands for: over a canvas whose images are shared or apart,
// with persistent drawing on or off, with white left out or not, and taken before a move to
// this ratio.
TEST_P(RacioTest, ASnapshotIsDrawnBackAsThePictureItHolds)
{
    const double r = GetParam();
    const auto desenhar = [](PlotCanvas& c) {
        c.SetPenWidth(2);
        c.DrawSegment(5, 5, 95, 60, Palette::LightRed);
        c.DrawCircle(50, 50, 20, Palette::Blue);
        c.SetFont(QStringLiteral("Arial"), 9, false);
        c.SetTextPosition(10, 70);
        c.DrawText(QStringLiteral("f'(2) = 1,62"));
    };
    const auto rastos = [](PlotCanvas& c) {
        c.SetDrawMode(DrawMode::Invert);
        c.DrawSegment(50, 0, 50, 99);
        c.SetDrawMode(DrawMode::NotMergePen);
        c.DrawSegment(0, 30, 99, 35, Palette::LightBlue);
        c.SetDrawMode(DrawMode::Copy);
    };
    struct Case {
        const char* name;
        bool shared, persistent, whiteLeftOut, takenAtRatio1;
    };
    for (const Case& k :
         {Case{"shared", true, true, false, false}, Case{"apart", false, true, false, false},
          Case{"white left out", true, true, true, false}, Case{"screen only", true, false, false, false},
          Case{"screen only, white left out", false, false, true, false},
          Case{"taken at ratio 1", true, true, false, true}}) {
        SCOPED_TRACE(k.name);
        Tela com(k.takenAtRatio1 ? 1 : r), sem(k.takenAtRatio1 ? 1 : r);
        com.canvas.SetImageSharing(k.shared);
        sem.canvas.SetImageSharing(k.shared);
        desenhar(com.canvas);
        desenhar(sem.canvas);
        const CanvasSnapshot snapshot = com.canvas.Snapshot();
        const QImage picture = sem.canvas.ScreenImage();
        ASSERT_EQ(snapshot.ToImage().convertToFormat(QImage::Format_RGB32),
                  picture.convertToFormat(QImage::Format_RGB32));
        for (Tela* t : {&com, &sem}) {
            if (k.takenAtRatio1)
                t->canvas.ForcePixelRatio(r);
            rastos(t->canvas);
            t->canvas.SetPersistent(k.persistent);
        }
        const std::optional<Colour> transparent = k.whiteLeftOut ? std::optional<Colour>(Palette::White) : std::nullopt;
        com.canvas.DrawSnapshot(snapshot, transparent);
        sem.canvas.DrawPicture(picture, transparent);
        EXPECT_EQ(com.canvas.ScreenImage(), sem.canvas.ScreenImage());
        EXPECT_EQ(com.canvas.KeptImage(), sem.canvas.KeptImage());
        EXPECT_EQ(com.canvas.ScreenSharesKept(), sem.canvas.ScreenSharesKept());
    }
}

TEST_P(RacioTest, PicturesAreBlocksOfThePenWidthWithoutSmoothing)
{
    const double r = GetParam();
    const int n = std::max(1, int(std::lround(r)));
    PlotCanvas canvas;
    canvas.ForcePixelRatio(r);
    CanvasImage image(&canvas, QStringLiteral(":/assets/canvas/marcador_azul.xpm"));
    const QImage picture = image.Picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown = image.ShownPicture().convertToFormat(QImage::Format_ARGB32);
    auto edge = [&](int i) { return int(std::floor(i * r + 1e-9)); };
    EXPECT_EQ(shown.width(), std::max(edge(15) + n, edge(16)));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb p = shown.pixel(x, y);
            // Only the picture's own colours: opaque blue or clear, nothing blended.
            ASSERT_TRUE(p == 0xFF0000FFu || qAlpha(p) == 0) << x << "," << y << std::hex << p;
        }
    // Every picture pixel's block starts where its own square starts.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ASSERT_EQ(shown.pixel(edge(x), edge(y)), 0xFF0000FFu) << x << "," << y;
            }
    // The disc is filled: no clear pixel between its first and last opaque one along the
    // middle row.
    const int middle = edge(8);
    int first = shown.width(), last = -1;
    for (int x = 0; x < shown.width(); ++x)
        if (qAlpha(shown.pixel(x, middle)) == 255) {
            first = std::min(first, x);
            last = x;
        }
    for (int x = first; x <= last; ++x)
        EXPECT_EQ(qAlpha(shown.pixel(x, middle)), 255) << x;
}

// The workbench's arrowheads meet its axes, drawn with pen width 1, on the same image
// pixels at every ratio: the > tip just right of the abscissa's end, on the axis; the ^ tip
// on the ordinate's top end.
TEST_P(RacioTest, ArrowheadTipsSitOnTheAxisEnds)
{
    const double r = GetParam();
    const int n = std::max(1, int(std::lround(r)));
    PlotCanvas picture1, picture2;
    for (PlotCanvas* c : {&picture1, &picture2}) {
        c->resize(633, 633);
        c->ForcePixelRatio(r);
    }
    picture1.SetBackground(Palette::White);
    picture2.SetPersistent(false);
    CanvasImage image3(&picture1, QStringLiteral(":/assets/canvas/seta_x.xpm"));
    CanvasImage image2(&picture1, QStringLiteral(":/assets/canvas/seta_y.xpm"));
    EixosBancada eixos;
    DesenharEixos(picture1, picture2, image3, image2, eixos);
    const QImage drawing = picture1.ScreenImage();
    auto edge = [&](int i) { return int(std::floor(i * r + 1e-9)); };
    // The pixels of a dot of the pen around the pixel a point falls on.
    const QPoint end = picture1.PixelOf(12.48, 0), top = picture1.PixelOf(0, 12.48);
    const int axisRow = end.y() - n / 2, axisColumn = top.x() - n / 2;
    ASSERT_EQ(drawing.pixel(end.x(), axisRow), Preto);
    ASSERT_EQ(drawing.pixel(axisColumn, top.y()), Preto);
    // The > tip is picture pixel (4, 4).
    const QRect tipX(image3.PixelPosition() + QPoint(edge(4), edge(4)),
                     QSize(std::max(n, edge(5) - edge(4)), std::max(n, edge(5) - edge(4))));
    EXPECT_TRUE(tipX.intersects(QRect(0, axisRow, drawing.width(), n))) << tipX.y() << " " << axisRow;
    EXPECT_GT(tipX.left(), end.x() - n / 2 + n - 1 - n) << tipX.left() << " " << end.x();
    EXPECT_LE(tipX.left(), end.x() + n) << tipX.left() << " " << end.x();
    // The ^ tip is picture pixel (4, 0).
    const QRect tipY(image2.PixelPosition() + QPoint(edge(4), 0),
                     QSize(std::max(n, edge(5) - edge(4)), std::max(n, edge(1))));
    EXPECT_TRUE(tipY.intersects(QRect(axisColumn, 0, n, drawing.height()))) << tipY.x() << " " << axisColumn;
    EXPECT_TRUE(tipY.intersects(QRect(0, top.y() - n / 2, drawing.width(), n))) << tipY.y() << " " << top.y();
}

INSTANTIATE_TEST_SUITE_P(Racios, RacioTest, ::testing::Values(1.0, 1.25, 1.5, 2.0, 3.0), RatioName);

// On the screen Qt gives this process: the canvas puts each image pixel on one device pixel,
// and a picture over it shows its blocks where the canvas says they are.
TEST(EcraEscalado, EachImagePixelOfTheCanvasLandsOnOneDevicePixel)
{
    PlotCanvas c;
    c.resize(333, 333);
    c.SetBackground(Palette::White);
    c.SetWorldWindow(-10, 10, 10, -10);
    CanvasImage marker(&c, QStringLiteral(":/assets/canvas/marcador_vermelho.xpm"));
    c.show();
    for (double x = -10; x <= 10; x += 0.001)
        c.DrawPoint(x, 8 * std::sin(x), Palette::LightBlue);
    c.SetFont(QStringLiteral("MS Serif"), 6, true);
    c.SetTextPosition(-5, -5);
    c.DrawNumber(-7);
    marker.MoveTo(3, 3);
    marker.show();
    const double r = c.PixelRatio();
    EXPECT_EQ(r, c.devicePixelRatioF());
    const QImage shot = c.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shot.size(), QSize(Round(333 * r), Round(333 * r)));
    const QImage drawing = c.ScreenImage();
    const QImage shown = marker.ShownPicture().convertToFormat(QImage::Format_ARGB32);
    const QPoint inner(c.ImageBorder(), c.ImageBorder());
    const QRect markerBox(marker.PixelPosition(), shown.size());
    int mismatches = 0;
    for (int y = 0; y < drawing.height(); ++y)
        for (int x = 0; x < drawing.width(); ++x) {
            QRgb expected = drawing.pixel(x, y);
            if (markerBox.contains(x, y)) {
                const QRgb p = shown.pixel(x - markerBox.x(), y - markerBox.y());
                if (qAlpha(p) == 255)
                    expected = p;
            }
            mismatches += (shot.pixel(inner + QPoint(x, y)) | 0xFF000000u) != (expected | 0xFF000000u);
        }
    EXPECT_EQ(mismatches, 0) << "ratio " << r;
    // The border is sunken, darker along the top than along the bottom.
    EXPECT_LT(qGray(shot.pixel(shot.width() / 2, 0)), qGray(shot.pixel(shot.width() / 2, shot.height() - 1)));
}

// A window moved to a screen of another ratio: its canvas makes its images anew at that
// ratio, keeps its drawing and puts its pictures back on their points.
TEST(DoisEcras, ACanvasFollowsItsWindowToAScreenOfAnotherRatio)
{
    const auto [um, outro] = DoisRacios();
    if (!um || !outro)
        GTEST_SKIP() << "needs a screen of ratio 1 and one of another ratio";
    QWidget janela;
    janela.resize(400, 400);
    auto* c = new PlotCanvas(&janela);
    c->resize(333, 333);
    c->SetBackground(Palette::White);
    c->SetWorldWindow(-10, 10, 10, -10);
    auto* marcador = new CanvasImage(c, QStringLiteral(":/assets/canvas/marcador_azul.xpm"));
    marcador->MoveTo(2, 3);
    janela.move(um->geometry().topLeft() + QPoint(50, 50));
    janela.show();
    janela.windowHandle()->setScreen(um);
    QCoreApplication::processEvents();
    ASSERT_EQ(c->PixelRatio(), 1);
    c->DrawSegment(-5, 0, 5, 0);
    const double r = outro->devicePixelRatio();
    QSignalSpy changed(c, &PlotCanvas::PixelRatioChanged);
    janela.windowHandle()->setScreen(outro);
    janela.move(outro->geometry().topLeft() + QPoint(50, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(c->PixelRatio(), r);
    EXPECT_EQ(c->ScreenImage().size(), QSize(Round(329 * r), Round(329 * r)));
    EXPECT_EQ(c->PixelAt(0, 0), Palette::Black);
    EXPECT_EQ(marcador->PixelPosition(), c->PixelOf(2, 3) - QPoint(int(std::lround(r)) / 2, int(std::lround(r)) / 2));
    // And back.
    janela.windowHandle()->setScreen(um);
    janela.move(um->geometry().topLeft() + QPoint(50, 50));
    QCoreApplication::processEvents();
    EXPECT_EQ(c->PixelRatio(), 1);
    EXPECT_EQ(marcador->PixelPosition(), c->PixelOf(2, 3));
    EXPECT_EQ(marcador->geometry(), QRect(c->PixelOf(2, 3) + QPoint(2, 2), QSize(16, 16)));
    EXPECT_EQ(c->PixelAt(0, 0), Palette::Black);
}
