// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface under the loads of the windows: the workbench's graph (96 000 single
// pixels on the kept and the live canvas), one animation step (a secant drawn in
// not-merge-pen and erased in invert), a full redraw of the workbench's axes, and a plot area
// left alone keeping its images as runs and making them again.
#include <benchmark/benchmark.h>

#include <cmath>

#include <QApplication>

#include "canvas/CanvasImage.h"
#include "canvas/EixosBancada.h"
#include "canvas/PlotCanvas.h"

namespace {

// The workbench's plot area, its images at the given device pixel ratio.
struct Bancada {
    PlotCanvas picture1, picture2;
    CanvasImage image3{&picture1, QStringLiteral(":/assets/canvas/seta_x.xpm")};
    CanvasImage image2{&picture1, QStringLiteral(":/assets/canvas/seta_y.xpm")};
    EixosBancada eixos;
    explicit Bancada(double racio = 1)
    {
        for (PlotCanvas* c : {&picture1, &picture2}) {
            c->resize(633, 633);
            if (racio != 1)
                c->ForcePixelRatio(racio);
        }
        picture1.SetBackground(Palette::White);
        picture2.SetPersistent(false);
        DesenharEixos(picture1, picture2, image3, image2, eixos);
    }
};

void BM_GraphPoints(benchmark::State& state)
{
    Bancada b;
    for (auto _ : state) {
        // 48 000 samples, each drawn on both canvases, as the workbench's graph.
        for (double x = -12; x <= 12; x += 0.0005) {
            const double y = x * (1 - std::cos(x)) / 2;
            if (y > -12 && y < 12) {
                b.picture1.DrawPoint(x, y, Palette::LightBlue);
                b.picture2.DrawPoint(x, y, Palette::LightBlue);
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * 96000);
}
BENCHMARK(BM_GraphPoints)->Unit(benchmark::kMillisecond);

void BM_SinglePoint(benchmark::State& state)
{
    Bancada b;
    double x = -10;
    for (auto _ : state) {
        b.picture1.DrawPoint(x, 0.5, Palette::LightRed);
        x = x > 10 ? -10 : x + 0.001;
    }
}
BENCHMARK(BM_SinglePoint)->Unit(benchmark::kNanosecond);

// One secant of an animation step drawn and erased, at the pen width and the device pixel
// ratio of the arguments.
void BM_SecantStep(benchmark::State& state)
{
    Bancada b(double(state.range(1)));
    b.picture1.SetPenWidth(int(state.range(0)));
    double s = 0;
    for (auto _ : state) {
        const double a = 2, fa = 1.4, ex = a + 10 * std::cos(s), ey = fa + 10 * std::sin(s);
        b.picture1.SetDrawMode(DrawMode::NotMergePen);
        b.picture1.DrawSegment(a, fa, ex, ey);
        b.picture1.SetDrawMode(DrawMode::Invert);
        b.picture1.DrawSegment(a, fa, ex, ey);
        s += 0.01;
    }
}
BENCHMARK(BM_SecantStep)
    ->ArgNames({"pen", "racio"})
    ->Args({1, 1})
    ->Args({1, 2})
    ->Args({2, 2})
    ->Unit(benchmark::kMicrosecond);

void BM_DesenharEixos(benchmark::State& state)
{
    Bancada b;
    for (auto _ : state)
        DesenharEixos(b.picture1, b.picture2, b.image3, b.image2, b.eixos);
}
BENCHMARK(BM_DesenharEixos)->Unit(benchmark::kMillisecond);

void BM_WideMarks(benchmark::State& state)
{
    Bancada b;
    b.picture1.SetPenWidth(7);
    double x = -10;
    for (auto _ : state) {
        b.picture1.DrawPoint(x, 0.5, Palette::LightRed);
        x = x > 10 ? -10 : x + 0.01;
    }
}
BENCHMARK(BM_WideMarks)->Unit(benchmark::kNanosecond);

// A plot area left alone: its graph and a construction drawn on the screen only kept as runs
// (Compact, what the canvas does after a while with nothing drawn), then made images again by
// the next point (Expand), at the device pixel ratio of the argument.
void BM_CompactarEExpandir(benchmark::State& state)
{
    Bancada b(double(state.range(0)));
    for (double x = -12; x <= 12; x += 0.0005)
        b.picture1.DrawPoint(x, x * (1 - std::cos(x)) / 2, Palette::LightBlue);
    b.picture1.SetPersistent(false);
    b.picture1.DrawSegment(-12, -10, 12, 10, Palette::LightRed);
    for (auto _ : state) {
        b.picture1.Compact();
        b.picture1.DrawPoint(0, 0, Palette::LightRed);
    }
    b.picture1.Compact();
    state.counters["MB_imagens"] = double(b.picture1.ImageBytes()) / 1e6;
}
BENCHMARK(BM_CompactarEExpandir)->ArgNames({"racio"})->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
