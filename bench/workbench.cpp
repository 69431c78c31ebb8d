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
