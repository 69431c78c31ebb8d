// The workbench on a screen Qt scales by 2 (QT_SCALE_FACTOR=2 unless the caller sets another
// factor): its canvases then draw four image pixels for every layout pixel. DesenharGráfico
// end to end (the click, 48 000 evaluations and points, and the repaint at the next event
// pump), one step of the sweep at speed 0 (three evaluations, the marker, the slope, two
// segments drawn and erased, one event pump with its repaint), one step of the secants of the
// derivative at a point, and the canvas's own share of an animation step (a secant drawn in
// not-merge-pen and erased in invert).
#include <benchmark/benchmark.h>

#include <cmath>

#include <QApplication>
#include <QtGlobal>

#include "canvas/CanvasImage.h"
#include "canvas/EixosBancada.h"
#include "canvas/PlotCanvas.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "workbench/Form12.h"

#include "ComJanelas.h"

namespace {

void Racio(benchmark::State& state, const PlotCanvas& canvas) { state.counters["racio"] = canvas.PixelRatio(); }

void DesenharGráficoAoDobro(benchmark::State& state)
{
    Form12& janela = Forms::Show<Form12>();
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))/2"));
    QApplication::processEvents();
    for (auto _ : state) {
        janela.DesenharGráfico->click();
        QApplication::processEvents();
        state.PauseTiming();
        janela.ApagarGráfico->click();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    Racio(state, *janela.Picture1);
}
BENCHMARK(DesenharGráficoAoDobro)->Unit(benchmark::kMillisecond);

// The whole sweep at speed 0; the counter gives the time of one step.
void PassoDoVarrimentoAoDobro(benchmark::State& state)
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
    Racio(state, *janela.Picture1);
}
BENCHMARK(PassoDoVarrimentoAoDobro)->Unit(benchmark::kMillisecond)->Iterations(3);

// The left derivative at 2 at speed 0: Q slides from 3 to the left of P in 301 steps, each
// with one evaluation, the marker, the slope and the secant drawn and erased with an event
// pump; the counter gives the time of one step.
void PassoDaSecanteAoDobro(benchmark::State& state)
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
    Racio(state, *janela.Picture1);
}
BENCHMARK(PassoDaSecanteAoDobro)->Unit(benchmark::kMillisecond);

// A secant of the construction of the derivative, drawn and erased on a canvas at the ratio.
void SecanteAoDobro(benchmark::State& state)
{
    PlotCanvas picture1, picture2;
    CanvasImage image3{&picture1, QStringLiteral(":/assets/canvas/seta_x.xpm")};
    CanvasImage image2{&picture1, QStringLiteral(":/assets/canvas/seta_y.xpm")};
    EixosBancada eixos;
    for (PlotCanvas* c : {&picture1, &picture2}) {
        c->resize(633, 633);
        if (qApp->devicePixelRatio() == 1)
            c->ForcePixelRatio(2);
    }
    picture1.SetBackground(Palette::White);
    picture2.SetPersistent(false);
    DesenharEixos(picture1, picture2, image3, image2, eixos);
    picture1.SetPenWidth(state.range(0));
    double s = 0;
    for (auto _ : state) {
        const double a = 2, fa = 1.4, ex = a + 10 * std::cos(s), ey = fa + 10 * std::sin(s);
        picture1.SetDrawMode(DrawMode::NotMergePen);
        picture1.DrawSegment(a, fa, ex, ey);
        picture1.SetDrawMode(DrawMode::Invert);
        picture1.DrawSegment(a, fa, ex, ey);
        s += 0.01;
    }
    Racio(state, picture1);
}
BENCHMARK(SecanteAoDobro)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR"))
        qputenv("QT_SCALE_FACTOR", "2");
    return CorrerComJanelas(argc, argv);
}
