// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of a window saved as a PDF handout: every page of the folder, laid out already (as
// the window holds them), written to a file. The user waits for this after the save dialog.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "shell/kit/ComposicaoDaPagina.h"
#include "shell/kit/FolhetoDasPaginas.h"

#include "ComJanelas.h"

namespace {

const char* const Pastas[] = {"sintaxe", "funcoes", "instrucoes", "comentarios", "licao"};

void BM_GuardarFolheto(benchmark::State& state)
{
    const QString pasta = QString::fromLatin1(Pastas[state.range(0)]);
    std::vector<std::shared_ptr<const Pagina>> paginas;
    for (int n : PaginasExistentes(pasta))
        paginas.push_back(PaginaGuardada(pasta, n, CaixaDaPagina(pasta, n)));
    QTemporaryDir saida;
    const QString ficheiro = saida.filePath(NomeDoFolheto(pasta));
    for (auto _ : state)
        benchmark::DoNotOptimize(EscreverFolheto(ficheiro, pasta, paginas));
    state.SetLabel(QStringLiteral("%1, %2 pages").arg(pasta).arg(paginas.size()).toStdString());
}
BENCHMARK(BM_GuardarFolheto)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return CorrerComJanelas(argc, argv); }
