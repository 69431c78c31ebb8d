// The workbench driven offscreen as the student drives it. Drawing a graph runs without
// letting the event pump run, so it must be instant; a step of the sweep paces an animation
// of 24 001 steps, so at speed 0 the whole sweep must stay short.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "workbench/Form12.h"

#include "ComJanelas.h"

namespace {

const char* const Expressoes[] = {"x*(1-cos(x))/2", "1/x"};

// DesenharGráfico end to end: the canvas swap, 48 000 evaluations and 96 000 pixels.
void DesenharGráfico(benchmark::State& state)
{
    Form12& janela = Forms::Show<Form12>();
    janela.Função1->SetText(QString::fromUtf8(Expressoes[state.range(0)]));
    for (auto _ : state) {
        janela.DesenharGráfico->click();
        state.PauseTiming();
        janela.ApagarGráfico->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.SetLabel(Expressoes[state.range(0)]);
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
}
BENCHMARK(PassoDoVarrimento)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return CorrerComJanelas(argc, argv); }
