// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page pictures: laying out and drawing one page from its source with nothing cached (the
// page with the most formulas, at the two screen scales), and turning a page in the
// defined-functions window, from the click on SetaD to the finished picture on the screen,
// the first time the page is seen, when it is seen again, and back and forth between two pages.
// Each should stay well under the 16 ms of a frame.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/Form11.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

#include "ComJanelas.h"

namespace {

struct Escolhida {
    QString pasta;
    int numero = 0;
};

// The page with the most formulas, the heaviest to draw.
Escolhida MaisPesada()
{
    Escolhida e{QStringLiteral("funcoes"), 1};
    qsizetype mais = -1;
    for (const QString& pasta : PastasDePaginas())
        for (int n : PaginasExistentes(pasta)) {
            const Pagina p(pasta, n, CaixaDaPagina(pasta, n));
            const qsizetype f = FormulasDaFonte(p.Fonte()).size();
            if (f > mais) {
                mais = f;
                e = {pasta, n};
            }
        }
    return e;
}

void BM_DesenharPagina(benchmark::State& state)
{
    static const Escolhida e = MaisPesada();
    const double dpr = double(state.range(0));
    const QSize caixa = CaixaDaPagina(e.pasta, e.numero);
    for (auto _ : state) {
        EsquecerPaginas();
        const Pagina p(e.pasta, e.numero, caixa);
        benchmark::DoNotOptimize(p.Desenhar(dpr));
    }
    state.SetLabel(QStringLiteral("%1/%2").arg(e.pasta).arg(e.numero).toStdString());
}
BENCHMARK(BM_DesenharPagina)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// The same in its two halves: reading and laying out the page, and drawing it once laid out.
void BM_LerPagina(benchmark::State& state)
{
    static const Escolhida e = MaisPesada();
    const QSize caixa = CaixaDaPagina(e.pasta, e.numero);
    for (auto _ : state) {
        EsquecerPaginas();
        const Pagina p(e.pasta, e.numero, caixa);
        benchmark::DoNotOptimize(p.TamanhoDoConteudo());
    }
}
BENCHMARK(BM_LerPagina)->Unit(benchmark::kMillisecond);

void BM_DesenharPaginaLida(benchmark::State& state)
{
    static const Escolhida e = MaisPesada();
    const Pagina p(e.pasta, e.numero, CaixaDaPagina(e.pasta, e.numero));
    for (auto _ : state)
        benchmark::DoNotOptimize(p.Desenhar(double(state.range(0))));
}
BENCHMARK(BM_DesenharPaginaLida)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// One click on an arrow, SetaD up to the last page, then SetaE back to the first, and the
// window drawn.
void Virar(Form4& v)
{
    static bool paraDiante = true;
    if (paraDiante ? !v.SetaD->isEnabled() : !v.SetaE->isEnabled())
        paraDiante = !paraDiante;
    (paraDiante ? v.SetaD : v.SetaE)->click();
    benchmark::DoNotOptimize(v.Client()->grab());
}

void BM_VirarPaginaPelaPrimeiraVez(benchmark::State& state)
{
    Form4& v = Forms::Show<Form4>();
    benchmark::DoNotOptimize(v.Client()->grab());
    for (auto _ : state) {
        state.PauseTiming();
        EsquecerPaginas();
        state.ResumeTiming();
        Virar(v);
    }
    v.Fechar();
}
BENCHMARK(BM_VirarPaginaPelaPrimeiraVez)->Unit(benchmark::kMillisecond);

void BM_VirarPaginaJaVista(benchmark::State& state)
{
    Form4& v = Forms::Show<Form4>();
    for (int i = 0; i < 2 * v.Desenho().paginas; ++i)
        Virar(v);
    for (auto _ : state)
        Virar(v);
    v.Fechar();
}
BENCHMARK(BM_VirarPaginaJaVista)->Unit(benchmark::kMillisecond);

// Back and forth between two pages, SetaD then SetaE, the window drawn after each: the page
// turned back to is one of the few laid out last that the cache keeps.
void BM_VirarParaTrasEParaDiante(benchmark::State& state)
{
    Form4& v = Forms::Show<Form4>();
    benchmark::DoNotOptimize(v.Client()->grab());
    for (auto _ : state) {
        v.SetaD->click();
        benchmark::DoNotOptimize(v.Client()->grab());
        v.SetaE->click();
        benchmark::DoNotOptimize(v.Client()->grab());
    }
    state.SetItemsProcessed(2 * state.iterations());
    v.Fechar();
}
BENCHMARK(BM_VirarParaTrasEParaDiante)->Unit(benchmark::kMillisecond);

// Opening each reference window, up to its first page painted, nothing read before: the
// window lays out the page it shows; the others wait until they are turned to.
template <class Janela> void BM_AbrirJanela(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        EsquecerPaginas();
        state.ResumeTiming();
        Janela& v = Forms::Show<Janela>();
        benchmark::DoNotOptimize(v.Client()->grab());
        state.PauseTiming();
        v.Fechar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["paginas"] = Forms::Get<Janela>().Desenho().paginas;
    Forms::Get<Janela>().Fechar();
}
BENCHMARK(BM_AbrirJanela<Form3>)->Name("BM_AbrirJanela/Form3")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirJanela<Form4>)->Name("BM_AbrirJanela/Form4")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirJanela<Form6>)->Name("BM_AbrirJanela/Form6")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirJanela<Form11>)->Name("BM_AbrirJanela/Form11")->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return CorrerComJanelas(argc, argv); }
