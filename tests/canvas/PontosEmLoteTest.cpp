// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Points drawn in one call (DrawPoints) against the same points drawn one by one: the same
// pixels in both images, the same sequence of operations (drawn anew at other ratios and as
// an SVG), and the canvas left in the same state for what is drawn next.
#include "TelaQueGrava.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPointF>

#include "canvas/CanvasPicture.h"
#include "canvas/Colour.h"
#include "canvas/PlotCanvas.h"
#include "support/CaseNames.h"

namespace {

std::unique_ptr<PlotCanvas> Tela(double ratio)
{
    auto canvas = TelaQueGrava(120, 100, ratio);
    canvas->SetWorldWindow(-10, 10, 10, -10);
    return canvas;
}

// A graph's samples, step 0.001, about a hundred on each pixel column.
std::vector<QPointF> Grafico(double (*f)(double), double from = -10.5, double to = 10.5)
{
    std::vector<QPointF> points;
    for (double x = from; x <= to; x += 0.001)
        points.emplace_back(x, f(x));
    return points;
}

double Seno(double x) { return 6 * std::sin(x); }
double Degraus(double x) { return std::floor(x) + 0.5; }
double Tangente(double x) { return std::tan(x); }

struct Lote {
    const char* text;
    // The canvas's state and drawing before the points.
    std::function<void(PlotCanvas&)> before;
    std::vector<QPointF> points;
    Colour colour;
    // Drawn after them, on the canvas left as the points left it.
    std::function<void(PlotCanvas&)> after;
};

const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

const auto Nada = [](PlotCanvas&) {};

std::vector<Lote> Lotes()
{
    std::vector<QPointF> mixed = Grafico(Tangente, -3, 3);
    for (std::size_t i = 0; i < mixed.size(); i += 97)
        mixed[i] = i % 2 ? QPointF(NaN, 1) : QPointF(2, Inf);
    std::vector<QPointF> repeated(40, QPointF(1.01, 2.01));
    repeated.insert(repeated.end(), 3, QPointF(1.3, 2.01));
    repeated.insert(repeated.end(), 20, QPointF(1.01, 2.01));
    return {
        {"a dense graph", Nada, Grafico(Seno), Palette::LightBlue, Nada},
        {"steps and a steep graph leaving the window", Nada, Grafico(Degraus), Palette::Blue,
         [](PlotCanvas& t) { t.DrawPoints(Grafico(Tangente), Palette::LightRed); }},
        {"points outside, not a number and infinite among them", Nada, mixed, Palette::LightBlue, Nada},
        {"one point on the pixel of the point before, in the same colour",
         [](PlotCanvas& t) { t.DrawPoint(1.01, 2.01, Palette::LightBlue); }, repeated, Palette::LightBlue,
         [](PlotCanvas& t) { t.DrawPoint(1.01, 2.01, Palette::LightBlue); }},
        {"on the pixel of a point of another colour", [](PlotCanvas& t) { t.DrawPoint(1.01, 2.01, Palette::LightRed); },
         repeated, Palette::LightBlue, [](PlotCanvas& t) { t.DrawPoint(1.01, 2.01, Palette::LightRed); }},
        {"on the pixel of a point of another colour, the first point outside",
         [](PlotCanvas& t) { t.DrawPoint(1.01, 2.01, Palette::LightRed); },
         {{30, 2.01}, {1.01, 2.01}, {1.01, 2.01}},
         Palette::LightBlue,
         Nada},
        {"on the pixel of a point drawn on the screen only, the first point outside",
         [](PlotCanvas& t) {
             t.DrawPoint(-5, -5, Palette::LightBlue);
             t.SetPersistent(false);
             t.DrawPoint(1.01, 2.01, Palette::LightBlue);
             t.SetPersistent(true);
         },
         {{30, 2.01}, {1.01, 2.01}, {1.01, 2.01}},
         Palette::LightBlue,
         Nada},
        {"on the pixel of a point a segment covered since",
         [](PlotCanvas& t) {
             t.DrawPoint(1.01, 2.01, Palette::LightBlue);
             t.DrawSegment(-5, 2.01, 5, 2.01, Palette::LightGreen);
         },
         repeated, Palette::LightBlue, Nada},
        {"a wide square pen", [](PlotCanvas& t) { t.SetPenWidth(2); }, Grafico(Seno), Palette::LightBlue, Nada},
        {"a wide round pen", [](PlotCanvas& t) { t.SetPenWidth(5); }, Grafico(Degraus), Palette::LightBlue, Nada},
        {"not merge pen", [](PlotCanvas& t) { t.SetDrawMode(DrawMode::NotMergePen); }, repeated, Palette::LightRed,
         Nada},
        // Each sample inverts its pixel again: an even number of them gives it back.
        {"invert", [](PlotCanvas& t) { t.SetDrawMode(DrawMode::Invert); }, repeated, Palette::LightRed, Nada},
        {"persistent off, then a repaint",
         [](PlotCanvas& t) {
             t.DrawPoints(Grafico(Degraus), Palette::Blue);
             t.SetPersistent(false);
         },
         Grafico(Seno), Palette::LightRed,
         [](PlotCanvas& t) {
             t.Repaint();
             t.SetPersistent(true);
             t.DrawPoint(0, 0, Palette::LightRed);
         }},
        {"in the pixel scale", [](PlotCanvas& t) { t.SetPixelScale(); },
         [] {
             std::vector<QPointF> points;
             for (double x = -3; x < 130; x += 0.05)
                 points.emplace_back(x, 50 + 40 * std::sin(x / 10));
             return points;
         }(),
         Palette::LightBlue, Nada},
        {"no points", Nada, {}, Palette::LightBlue, [](PlotCanvas& t) { t.DrawPoint(0, 0, Palette::LightBlue); }},
    };
}

struct Caso {
    Lote lote;
    double ratio;
};

std::vector<Caso> Casos()
{
    std::vector<Caso> cases;
    for (const Lote& lote : Lotes())
        for (double ratio : {1.0, 1.25, 2.0})
            cases.push_back({lote, ratio});
    return cases;
}

std::string NomeDoCaso(const ::testing::TestParamInfo<Caso>& info)
{
    return CaseName(std::string(info.param.lote.text) + " at " + std::to_string(info.param.ratio), info.index);
}

class PontosEmLote : public ::testing::TestWithParam<Caso> { };

void EsperarIguais(const PlotCanvas& lote, const PlotCanvas& um, const char* when)
{
    SCOPED_TRACE(when);
    EXPECT_TRUE(lote.ScreenImage() == um.ScreenImage());
    EXPECT_TRUE(lote.KeptImage() == um.KeptImage());
    ASSERT_EQ(lote.Redrawable(), um.Redrawable());
    EXPECT_EQ(lote.RedrawableAsVector(), um.RedrawableAsVector());
    if (!um.Redrawable())
        return;
    for (double ratio : {1.0, 2.0, 4.0})
        EXPECT_TRUE(CanvasPicture::Raster(lote, ratio) == CanvasPicture::Raster(um, ratio)) << ratio;
    EXPECT_EQ(CanvasPicture::Svg(lote, QStringLiteral("t")), CanvasPicture::Svg(um, QStringLiteral("t")));
}

TEST_P(PontosEmLote, DrawsAndRecordsWhatThePointsDrawnOneByOneDo)
{
    const Lote& caso = GetParam().lote;
    const auto lote = Tela(GetParam().ratio);
    const auto um = Tela(GetParam().ratio);
    caso.before(*lote);
    caso.before(*um);
    lote->DrawPoints(caso.points, caso.colour);
    for (const QPointF& p : caso.points)
        um->DrawPoint(p.x(), p.y(), caso.colour);
    EsperarIguais(*lote, *um, "after the points");
    caso.after(*lote);
    caso.after(*um);
    EsperarIguais(*lote, *um, "after what came next");
    // Drawn anew, the copy draws its lists of points in one call each: at its own ratio the
    // screen itself.
    if (um->Redrawable()) {
        EXPECT_TRUE(lote->Redraw(GetParam().ratio)->ScreenImage() == um->ScreenImage());
    }
}

INSTANTIATE_TEST_SUITE_P(Lotes, PontosEmLote, ::testing::ValuesIn(Casos()), NomeDoCaso);

// The bound of the sequence falls on the same point: a list of MaxRecorded points is kept,
// one more gives the sequence up, whether they come in one call or one by one.
TEST(PontosEmLoteNoLimite, TheSequenceIsGivenUpAtTheSamePoint)
{
    std::vector<QPointF> points(PlotCanvas::MaxRecorded);
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = QPointF(double(i % 2000) / 100 - 10, double(i % 1500) / 100 - 7.5);
    for (const bool oneMore : {false, true}) {
        SCOPED_TRACE(oneMore ? "one more" : "as many as are kept");
        const auto lote = Tela(1);
        const auto um = Tela(1);
        if (oneMore) {
            lote->DrawPoint(0, 0, Palette::LightBlue);
            um->DrawPoint(0, 0, Palette::LightBlue);
        }
        lote->DrawPoints(points, Palette::LightBlue);
        for (const QPointF& p : points)
            um->DrawPoint(p.x(), p.y(), Palette::LightBlue);
        EXPECT_EQ(lote->Redrawable(), !oneMore);
        EXPECT_EQ(um->Redrawable(), !oneMore);
        EXPECT_TRUE(lote->ScreenImage() == um->ScreenImage());
        // A sequence given up holds nothing.
        if (oneMore) {
            EXPECT_EQ(lote->RecordBytes(), um->RecordBytes());
        }
    }
}

} // namespace
