// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson driven offscreen. A static page draws without letting the event pump run, so it
// must be instant (up to 20 001 graph points with its frame and markers); turning to such a
// page, click to finished picture, must feel instant; and a step of a sweep at speed 0 paces
// animations of up to 8002 steps (page 19 and the sweeps after it).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "lesson/Form9.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

#include "ComJanelas.h"

namespace {

// The static pages: 2 (circle and 10 001 points), 3 (20 001 points tested against a range),
// 4, 5 (the frame, 7000 points, labels and markers), 16, 18 (the jump, 16 000 points), 28
// (the cusp) and 30 (26 002 points of the corner).
const int PaginasEstaticas[] = {2, 3, 4, 5, 16, 18, 28, 30};

Form9& Licao()
{
    Form9& janela = Forms::Show<Form9>();
    janela.HScroll1->SetValue(0);
    QApplication::processEvents();
    return janela;
}

// Opening the lesson: the window with its 31 page pictures laid out (cached after the first
// opening), up to its first picture on the screen.
void AbrirALicao(benchmark::State& state)
{
    for (auto _ : state) {
        Forms::Show<Form9>();
        QApplication::processEvents();
        state.PauseTiming();
        Forms::Get<Form9>().Fechar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(AbrirALicao)->Unit(benchmark::kMillisecond);

// The page's drawing alone, as the sequencer runs it.
void DesenhoDaPagina(benchmark::State& state)
{
    Form9& janela = Licao();
    const int pagina = PaginasEstaticas[state.range(0)];
    for (auto _ : state)
        benchmark::DoNotOptimize(janela.DesenharPaginaDaLicao(pagina));
    state.SetLabel("página " + std::to_string(pagina));
}
BENCHMARK(DesenhoDaPagina)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// Seguinte from the page before, up to the repainted window: the page picture shown and the
// canvas on the screen; with `primeiraVez`, the picture laid out and drawn from its source too
// (nothing cached), as the first time the page is shown.
void Virar(benchmark::State& state, bool primeiraVez)
{
    Form9& janela = Licao();
    const int pagina = PaginasEstaticas[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        if (primeiraVez)
            EsquecerPaginas();
        janela.PaginaActiva = static_cast<std::int16_t>(pagina - 1);
        janela.Seguinte->setEnabled(true);
        state.ResumeTiming();
        janela.Seguinte->click();
        QApplication::processEvents();
    }
    state.SetLabel("página " + std::to_string(pagina));
}

void VirarParaAPagina(benchmark::State& state) { Virar(state, false); }
BENCHMARK(VirarParaAPagina)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void VirarParaAPaginaPelaPrimeiraVez(benchmark::State& state) { Virar(state, true); }
BENCHMARK(VirarParaAPaginaPelaPrimeiraVez)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

// The whole sweep of page 19 at speed 0 (2 × 4001 positions, each a secant computed, drawn
// in not-merge-pen, one event pump, drawn again in invert); the counter gives one position.
void VarrimentoDaPagina19(benchmark::State& state)
{
    Form9& janela = Licao();
    for (auto _ : state) {
        state.PauseTiming();
        janela.PaginaActiva = 17;
        janela.Seguinte->setEnabled(true);
        janela.Seguinte->click();
        QApplication::processEvents();
        state.ResumeTiming();
        janela.Seguinte->click();
    }
    state.counters["posição"]
        = benchmark::Counter(8002, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(VarrimentoDaPagina19)->Unit(benchmark::kMillisecond)->Iterations(5);

// The sweep of page 8: each position moves three markers and draws three dotted lines and the
// secant twice.
void VarrimentoDaPagina8(benchmark::State& state)
{
    Form9& janela = Licao();
    for (auto _ : state) {
        state.PauseTiming();
        janela.PaginaActiva = 4;
        janela.Seguinte->setEnabled(true);
        for (int i = 0; i < 3; ++i)
            janela.Seguinte->click();
        QApplication::processEvents();
        state.ResumeTiming();
        janela.Seguinte->click();
    }
    state.counters["posição"]
        = benchmark::Counter(301, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(VarrimentoDaPagina8)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv) { return CorrerComJanelas(argc, argv); }
