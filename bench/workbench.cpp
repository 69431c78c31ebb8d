// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench driven offscreen as the student drives it. Drawing a graph runs without
// letting the event pump run, so it must be instant; a step of the sweep paces an animation
// of 24 001 steps, and a step of the secants of the derivative at a point one of 301, so at
// speed 0 both must stay short. Run with QT_SCALE_FACTOR=2 for a screen scaled by 2, where
// the canvases draw four image pixels a layout pixel; the counter "racio" says which ratio
// the canvases drew at.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "canvas/CanvasPicture.h"
#include "canvas/PlotCanvas.h"
#include "shell/Form2.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "workbench/Form12.h"

#include "ComJanelas.h"

namespace {

const char* const Expressoes[] = {"x*(1-cos(x))/2", "1/x"};

void Racio(benchmark::State& state, const Form12& janela) { state.counters["racio"] = janela.Picture1->PixelRatio(); }

// DesenharGráfico end to end: the canvas swap, 48 000 evaluations and 96 000 pixels, and the
// repaint at the next event pump.
void DesenharGráfico(benchmark::State& state)
{
    Form12& janela = Forms::Show<Form12>();
    janela.Função1->SetText(QString::fromUtf8(Expressoes[state.range(0)]));
    QApplication::processEvents();
    for (auto _ : state) {
        janela.DesenharGráfico->click();
        QApplication::processEvents();
        state.PauseTiming();
        janela.ApagarGráfico->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(Expressoes[state.range(0)]);
    Racio(state, janela);
}
BENCHMARK(DesenharGráfico)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// The whole sweep at speed 0; the counter gives the time of one step (three evaluations,
// two segments, one event pump with the repaint of what changed).
void PassoDoVarrimento(benchmark::State& state)
{
    Form12& janela = Forms::Show<Form12>();
    janela.HScroll1->SetValue(0);
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))/2"));
    janela.DesenharGráfico->click();
    QApplication::processEvents();
    for (auto _ : state)
        janela.Calcular->click();
    state.counters["passo"]
        = benchmark::Counter(24001, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Racio(state, janela);
}
BENCHMARK(PassoDoVarrimento)->Unit(benchmark::kMillisecond)->Iterations(3);

// The left derivative at 2 at speed 0: Q slides from 3 to the left of P in 301 steps, each
// with one evaluation, the marker, the slope and the secant drawn and erased with an event
// pump; the counter gives the time of one step.
void PassoDaSecante(benchmark::State& state)
{
    Form12& janela = Forms::Show<Form12>();
    janela.HScroll1->SetValue(0);
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))/2"));
    janela.DesenharGráfico->click();
    janela.Abcissa->SetText(QStringLiteral("2"));
    QApplication::processEvents();
    for (auto _ : state)
        janela.DerivadaEsquerda->click();
    state.counters["passo"]
        = benchmark::Counter(301, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    Racio(state, janela);
}
BENCHMARK(PassoDaSecante)->Unit(benchmark::kMillisecond);

// The right derivative at 2 as the student meets it, with the real sleep: the workbench opened
// from the main window's menu, the graph drawn, the abscissa typed, the option clicked, with the
// speed bar at the slow end (10), at its start value (5) and at the fast end (0). The 301 steps
// wait 10, 5 or 0 ms each, so the construction lasts at least about 3 s, 1.5 s or nothing
// beyond the work of its steps; the counter "espera" gives what the bar asks for in all.
void ConstrucaoAVelocidade(benchmark::State& state)
{
    Forms::Show<Form2>().Varelta->trigger();
    Form12& janela = Forms::Get<Form12>();
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))/2"));
    janela.DesenharGráfico->click();
    janela.Abcissa->SetText(QStringLiteral("2"));
    janela.HScroll1->SetValue(static_cast<int>(state.range(0)));
    QApplication::processEvents();
    for (auto _ : state)
        janela.DerivadaDireita->click();
    state.counters["espera"] = static_cast<double>(301 * state.range(0)) / 1000;
    state.SetLabel(janela.Label3->Caption().toStdString());
}
BENCHMARK(ConstrucaoAVelocidade)->Arg(10)->Arg(5)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// The picture of the plot area after a graph, as the save makes it: drawn anew at 4 times the
// layout size (0), at the screen's ratio (1), or written as SVG (2).
void ImagemDoGrafico(benchmark::State& state)
{
    Form12& janela = Forms::Show<Form12>();
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))/2"));
    // One graph on fresh axes: the graphs the benchmarks before drew without a clearing would
    // have the canvas give up its sequence.
    janela.ApagarGráfico->click();
    janela.DesenharGráfico->click();
    QApplication::processEvents();
    const PlotCanvas& tela = *janela.Picture1;
    for (auto _ : state) {
        if (state.range(0) == 2)
            benchmark::DoNotOptimize(CanvasPicture::Svg(tela, QStringLiteral("grafico")));
        else
            benchmark::DoNotOptimize(CanvasPicture::Raster(tela, state.range(0) == 0 ? 4.0 : tela.PixelRatio()));
    }
    Racio(state, janela);
}
BENCHMARK(ImagemDoGrafico)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return CorrerComJanelas(argc, argv); }
