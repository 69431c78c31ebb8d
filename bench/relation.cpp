// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing, marking and colouring operations of the relation window, each run offscreen
// on the window itself, as a click runs it. None lets the event pump run, so each must be
// instant: well under 40 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QtGlobal>

#include "relation/Form13.h"
#include "shell/Form5.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

#include "ComJanelas.h"

namespace {

using Handler = void (Form13::*)();

// The third names a variable that is never defined, so every evaluation raises; the fourth
// fails at every negative abscissa (a negative base to a fractional power): the operations
// that skip failed samples must stay instant on both.
const char* const Expressoes[] = {"x*(1-cos(x))", "x^2/(x^2+x-12)", "x*a", "x^(1/3)"};

void Operacao(benchmark::State& state, Handler handler)
{
    Form13& janela = Forms::Show<Form13>();
    janela.Função1->SetText(QString::fromUtf8(Expressoes[state.range(0)]));
    for (auto _ : state) {
        (janela.*handler)();
        state.PauseTiming();
        // Each run starts on a clean area, as after Apagar.
        janela.ApagarGráfico1_Click();
        janela.ApagarPrimeira_Click();
        janela.ApagarSegunda_Click();
        state.ResumeTiming();
    }
    state.SetLabel(Expressoes[state.range(0)]);
}

#define OPERACAO(nome)                                                                                                 \
    void nome(benchmark::State& state) { Operacao(state, &Form13::nome##_Click); }                                     \
    BENCHMARK(nome)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)

OPERACAO(DesenharGráfico);
OPERACAO(DesenharPrimeira);
OPERACAO(DesenharSegunda);
OPERACAO(ZerosPrimeira);
OPERACAO(ZerosSegunda);
OPERACAO(ExtremosFunção);
OPERACAO(InflexõesFunção);
OPERACAO(ColocarCoresFunção);
OPERACAO(ColocarCoresFunção2);
OPERACAO(ColocarCoresPrimeira1);
OPERACAO(ColocarCoresPrimeira2);
OPERACAO(ColocarCoresSegunda);
// The two redraws of a whole area: erasing (unit axes) and switching its graduation.
OPERACAO(ApagarGráfico1);
OPERACAO(EixosRad);

// Opening the examples window draws its eighteen pictures from the six expressions; timed up
// to the window painted with them.
void AbrirExemplos(benchmark::State& state)
{
    for (auto _ : state) {
        ExamplesOrigin = 3;
        benchmark::DoNotOptimize(&Forms::Show<Form5>());
        QApplication::processEvents();
        state.PauseTiming();
        Forms::ResetForTests();
        state.ResumeTiming();
    }
}
BENCHMARK(AbrirExemplos)->Unit(benchmark::kMillisecond);

// The same, the window closed each time by its own Fechar, as a student closes it: a closed
// window's pages go back to the system, and the next opening takes them anew.
void AbrirExemplosDepoisDeFechar(benchmark::State& state)
{
    for (auto _ : state) {
        ExamplesOrigin = 3;
        Form5& janela = Forms::Show<Form5>();
        QApplication::processEvents();
        state.PauseTiming();
        janela.Fechar_Click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(AbrirExemplosDepoisDeFechar)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return CorrerComJanelas(argc, argv); }
