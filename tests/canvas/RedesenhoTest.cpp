// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A canvas drawn anew from the operations it kept: at its own ratio pixel for pixel what its
// screen shows, at another ratio what a canvas of that ratio shows after the same drawing; an
// animation's draw-and-erase pairs, screen-only drawing wiped by a repaint, and a sequence too
// long to keep.
#include "TelaQueGrava.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "canvas/CanvasImage.h"
#include "canvas/CanvasPicture.h"
#include "canvas/Colour.h"
#include "canvas/EixosBancada.h"
#include "canvas/PlotCanvas.h"
#include "support/CaseNames.h"

namespace {

// A canvas of 160 x 120 layout pixels inside, white, at a ratio.
std::unique_ptr<PlotCanvas> Tela(double ratio) { return TelaQueGrava(160, 120, ratio); }

struct Desenho {
    const char* text;
    std::function<void(PlotCanvas&)> draw;
    // Every operation left in copy mode.
    bool vector;
};

void Eixos(PlotCanvas& t)
{
    t.SetWorldWindow(-10, 10, 10, -10);
    t.DrawSegment(-9, 0, 9, 0);
    t.DrawSegment(0, -9, 0, 9);
    t.SetFont(QStringLiteral("MS Serif"), 6, true);
    for (int k = -8; k <= 8; k += 2) {
        t.SetTextPosition(k - 0.3, -0.4);
        t.DrawNumber(k);
    }
    t.SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    t.SetTextPosition(9.2, -0.3);
    t.DrawText(QStringLiteral("x"));
    // Where "x" ended, in the symbol face.
    t.SetFontFace(QStringLiteral("symbol"));
    t.DrawText(QStringLiteral("p"));
}

const Desenho Desenhos[] = {
    {"axes numbers and letters", Eixos, true},
    {"points of a graph in two colours",
     [](PlotCanvas& t) {
         t.SetWorldWindow(-10, 10, 10, -10);
         for (double x = -10; x <= 10; x += 0.01)
             t.DrawPoint(x, 5 * std::sin(x), x < 0 ? Palette::LightBlue : Palette::LightRed);
     },
     true},
    {"wide points and circles",
     [](PlotCanvas& t) {
         t.SetWorldWindow(-10, 10, 10, -10);
         for (int w : {1, 2, 5, 7}) {
             t.SetPenWidth(w);
             t.DrawPoint(w - 5, 3, Palette::LightRed);
             t.DrawCircle(w - 5, -3, 1.5, Palette::LightGreen);
         }
         t.SetPenWidth(1);
         t.DrawCircle(0, 0, 8);
     },
     true},
    {"solid and dotted segments of every pen",
     [](PlotCanvas& t) {
         t.SetPixelScale();
         for (int w : {1, 2, 5, 7}) {
             t.SetPenWidth(w);
             t.SetLineStyle(LineStyle::Solid);
             t.DrawSegment(5, 5 + w * 10, 150, 12 + w * 12, Palette::LightBlue);
             t.SetLineStyle(LineStyle::Dotted);
             t.DrawSegment(150, 5, 10 + w * 15, 115);
         }
     },
     true},
    {"black draw and erase pairs leave nothing",
     [](PlotCanvas& t) {
         Eixos(t);
         for (double m = -2; m <= 2; m += 0.1) {
             t.SetDrawMode(DrawMode::NotMergePen);
             t.DrawSegment(-5, -5 * m, 5, 5 * m);
             t.SetDrawMode(DrawMode::Invert);
             t.DrawSegment(-5, -5 * m, 5, 5 * m);
         }
         t.SetDrawMode(DrawMode::Copy);
     },
     true},
    {"coloured pairs OR the pen into the graph",
     [](PlotCanvas& t) {
         t.SetWorldWindow(-10, 10, 10, -10);
         t.SetPenWidth(2);
         t.DrawSegment(-9, -2, 9, 2, Palette::LightRed);
         for (double m = -2; m <= 2; m += 0.25) {
             t.SetDrawMode(DrawMode::NotMergePen);
             t.DrawSegment(-5, -5 * m, 5, 5 * m, Palette::LightBlue);
             t.SetDrawMode(DrawMode::Invert);
             t.DrawSegment(-5, -5 * m, 5, 5 * m, Palette::LightBlue);
         }
     },
     false},
    {"a step left drawn in not merge pen",
     [](PlotCanvas& t) {
         Eixos(t);
         t.SetDrawMode(DrawMode::NotMergePen);
         t.DrawSegment(-8, -8, 8, 8, Palette::LightBlue);
     },
     false},
    {"screen only drawing over kept drawing",
     [](PlotCanvas& t) {
         Eixos(t);
         t.SetPersistent(false);
         t.SetLineStyle(LineStyle::Dotted);
         t.DrawSegment(2, 0, 2, 4);
         t.SetLineStyle(LineStyle::Solid);
         t.DrawSegment(2, 4, 9, 7, Palette::LightRed);
         t.SetPersistent(true);
         t.DrawPoint(-3, 3, Palette::LightGreen);
     },
     true},
    {"cleared and drawn again",
     [](PlotCanvas& t) {
         Eixos(t);
         t.DrawCircle(0, 0, 5, Palette::LightRed);
         t.Clear();
         t.SetBackground(Palette::LightCyan);
         t.DrawSegment(-5, 5, 5, -5);
         t.DrawText(QStringLiteral("após"));
     },
     true},
};

struct Caso {
    Desenho desenho;
    double ratio;
};

std::vector<Caso> Casos()
{
    std::vector<Caso> casos;
    for (const Desenho& d : Desenhos)
        for (double r : {1.0, 1.5, 2.0, 4.0})
            casos.push_back({d, r});
    return casos;
}

std::string NomeDoCaso(const ::testing::TestParamInfo<Caso>& info)
{
    char ratio[16];
    std::snprintf(ratio, sizeof ratio, " r%d", int(std::lround(info.param.ratio * 100)));
    return CaseName(std::string(info.param.desenho.text) + ratio, info.index);
}

class Redesenho : public ::testing::TestWithParam<Caso> { };

// Drawn at ratio 1 and made anew at the ratio of the case, the picture is what a canvas of
// that ratio shows after the same drawing; at ratio 1 that is the canvas's own screen.
TEST_P(Redesenho, DrawnAnewAtARatioItIsWhatACanvasOfThatRatioShows)
{
    const Caso& c = GetParam();
    const auto original = Tela(1);
    c.desenho.draw(*original);
    const auto direct = Tela(c.ratio);
    c.desenho.draw(*direct);

    const std::unique_ptr<PlotCanvas> copy = original->Redraw(c.ratio);
    ASSERT_TRUE(copy);
    const QImage redrawn = copy->ScreenImage();
    EXPECT_EQ(redrawn.size(), direct->ScreenImage().size());
    EXPECT_TRUE(redrawn == direct->ScreenImage());
    // Drawn at its own ratio the picture is the screen, whatever ratio drew it.
    EXPECT_TRUE(direct->Redraw(c.ratio)->ScreenImage() == direct->ScreenImage());
    EXPECT_EQ(original->RedrawableAsVector(), c.desenho.vector);
}

INSTANTIATE_TEST_SUITE_P(Desenhos, Redesenho, ::testing::ValuesIn(Casos()), NomeDoCaso);

TEST(RedesenhoDaTela, ARepaintTakesOutTheScreenOnlyDrawingAndItsOperations)
{
    const auto t = Tela(1);
    Eixos(*t);
    t->SetPersistent(false);
    t->DrawSegment(-8, 8, 8, -8, Palette::LightRed);
    t->SetDrawMode(DrawMode::NotMergePen);
    t->DrawSegment(-8, -8, 8, 8);
    t->SetDrawMode(DrawMode::Copy);
    // A kept text that goes on from a screen-only one keeps its place once that one is gone.
    t->SetTextPosition(-9, 8);
    t->DrawText(QStringLiteral("ecrã "));
    t->SetPersistent(true);
    t->DrawText(QStringLiteral("guardado"));
    t->SetPersistent(false);
    EXPECT_FALSE(t->RedrawableAsVector());
    t->Repaint();
    ASSERT_TRUE(t->ScreenImage() == t->KeptImage());
    EXPECT_TRUE(t->Redraw(1)->ScreenImage() == t->ScreenImage());
    // The not-merge-pen step went with the screen-only drawing.
    EXPECT_TRUE(t->RedrawableAsVector());
}

// A long sweep over a graph, its steps on the screen only in pens that change at each step
// and among kept points: once repainted, the sequence is the kept drawing alone, drawn anew
// as it shows, and holds no more memory than that drawing recorded by itself.
TEST(RedesenhoDaTela, AfterALongSweepTheSequenceHoldsTheKeptDrawingOnly)
{
    const auto desenhar = [](PlotCanvas& t, bool varrimento) {
        t.SetWorldWindow(-10, 10, 10, -10);
        for (int i = 0; i < 6000; ++i) {
            const double x = -10 + i / 300.0;
            t.DrawPoint(x, 5 * std::sin(x), Palette::LightBlue);
            if (!varrimento || i % 3)
                continue;
            t.SetPersistent(false);
            t.SetLineStyle(i % 2 ? LineStyle::Dotted : LineStyle::Solid);
            t.SetPenWidth(1 + i % 2);
            t.DrawPoint(x, -5, Palette::LightRed);
            t.SetDrawMode(DrawMode::NotMergePen);
            t.DrawSegment(x, -8, x, 8, Palette::LightGreen);
            t.SetDrawMode(DrawMode::Invert);
            t.DrawSegment(x, -8, x, 8, Palette::LightGreen);
            t.SetDrawMode(DrawMode::Copy);
            t.SetPersistent(true);
            t.SetLineStyle(LineStyle::Solid);
            t.SetPenWidth(1);
        }
    };
    const auto varrida = Tela(1);
    desenhar(*varrida, true);
    const std::size_t durante = varrida->RecordBytes();
    varrida->Repaint();
    const auto so = Tela(1);
    desenhar(*so, false);
    ASSERT_TRUE(varrida->ScreenImage() == so->ScreenImage());
    EXPECT_TRUE(varrida->Redraw(1)->ScreenImage() == so->ScreenImage());
    EXPECT_TRUE(varrida->Redraw(2)->ScreenImage() == so->Redraw(2)->ScreenImage());
    EXPECT_LE(varrida->RecordBytes(), so->RecordBytes()) << "during the sweep: " << durante;
}

TEST(RedesenhoDaTela, ASequenceTooLongIsGivenUpUntilTheNextClear)
{
    const auto t = Tela(1);
    t->SetWorldWindow(0, 1, 1, 0);
    // Alternating colours: one operation a point.
    for (std::size_t i = 0; i <= PlotCanvas::MaxRecorded; ++i)
        t->DrawPoint(double(i % 1000) / 1000, 0.5, i % 2 ? Palette::LightRed : Palette::LightBlue);
    EXPECT_FALSE(t->Redrawable());
    EXPECT_FALSE(t->Redraw(2));
    EXPECT_FALSE(t->RedrawableAsVector());
    // The picture is then the screen enlarged.
    const QImage enlarged = CanvasPicture::Raster(*t, 2);
    EXPECT_EQ(enlarged.size(), QSize(320, 240));
    EXPECT_EQ(enlarged.pixel(2 * t->PixelOf(0.5, 0.5).x(), 2 * t->PixelOf(0.5, 0.5).y()),
              t->ScreenImage().pixel(t->PixelOf(0.5, 0.5)));
    t->Clear();
    t->DrawPoint(0.5, 0.5);
    EXPECT_TRUE(t->Redrawable());
    EXPECT_TRUE(t->Redraw(1)->ScreenImage() == t->ScreenImage());
}

// Only a canvas asked to keep its sequence keeps it, from a clean start.
TEST(RedesenhoDaTela, ACanvasKeepsItsSequenceOnlyWhenAskedFromACleanStart)
{
    PlotCanvas t;
    t.resize(104, 104);
    t.ForcePixelRatio(1);
    t.DrawSegment(0, 0, 50, 50);
    EXPECT_FALSE(t.Redrawable());
    EXPECT_FALSE(t.Redraw(1));
    t.SetRecording(true);
    EXPECT_FALSE(t.Redrawable());
    t.SetBackground(Palette::White);
    t.DrawSegment(0, 50, 50, 0);
    ASSERT_TRUE(t.Redrawable());
    EXPECT_TRUE(t.Redraw(1)->ScreenImage() == t.ScreenImage());
}

// The pictures lying over the canvas are part of what it shows: where the screen shows them
// at each ratio, and only while they are shown.
TEST(RedesenhoDaTela, PicturesOverTheCanvasArePartOfThePicture)
{
    for (double ratio : {1.0, 2.0, 4.0}) {
        SCOPED_TRACE(ratio);
        const auto t = Tela(1);
        Eixos(*t);
        CanvasImage marcador(t.get(), QStringLiteral(":/assets/canvas/marcador_azul.xpm"));
        CanvasImage escondido(t.get(), QStringLiteral(":/assets/canvas/marcador_vermelho.xpm"));
        marcador.MoveTo(2, 5);
        marcador.show();
        escondido.MoveTo(-6, 5);
        const QImage picture = CanvasPicture::Raster(*t, ratio);
        // The disc's centre: 8 pixels right and down of the corner at ratio 1.
        const auto at = Tela(ratio);
        at->SetWorldWindow(-10, 10, 10, -10);
        const QPoint corner = at->PixelOf(2, 5);
        const int r = int(std::lround(ratio));
        const QPoint disc = corner + QPoint(8 * r, 8 * r);
        EXPECT_EQ(FromRgb32(picture.pixel(disc)), Palette::LightBlue);
        const QPoint other = at->PixelOf(-6, 5) + QPoint(8 * r, 8 * r);
        EXPECT_EQ(FromRgb32(picture.pixel(other)), Palette::White);
    }
}

// The SVG holds the drawing as paths and text, and drawn again it shows the same picture to
// within the smoothing of its edges.
TEST(RedesenhoDaTela, TheSvgHoldsPathsAndTextAndShowsThePicture)
{
    const auto t = Tela(1);
    Eixos(*t);
    for (double x = -9; x <= 9; x += 0.005)
        t->DrawPoint(x, 4 * std::sin(x), Palette::LightBlue);
    const QByteArray svg = CanvasPicture::Svg(*t, QStringLiteral("grafico-sen(x)"));
    EXPECT_TRUE(svg.contains("<svg"));
    EXPECT_TRUE(svg.contains("<path"));
    EXPECT_TRUE(svg.contains("<title>grafico-sen(x)</title>"));
    EXPECT_TRUE(svg.contains(">x</text>") || svg.contains(">x<"));
    EXPECT_FALSE(svg.contains("<image"));
    // The thousands of points of the graph are one path of far fewer vertices.
    EXPECT_LT(svg.size(), 60000);

    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid());
    QImage shown(160, 120, QImage::Format_RGB32);
    shown.fill(Qt::white);
    {
        QPainter painter(&shown);
        renderer.render(&painter);
    }
    const QImage screen = t->ScreenImage();
    // Each pixel of the graph and the axes on the screen has ink near it in the SVG.
    int missed = 0, inked = 0;
    for (int y = 1; y < 119; ++y)
        for (int x = 1; x < 159; ++x) {
            if (FromRgb32(screen.pixel(x, y)) != Palette::LightBlue)
                continue;
            ++inked;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx)
                    near = qBlue(shown.pixel(x + dx, y + dy)) > 128 && qRed(shown.pixel(x + dx, y + dy)) < 160;
            missed += near ? 0 : 1;
        }
    EXPECT_GT(inked, 100);
    EXPECT_EQ(missed, 0);
}

} // namespace
