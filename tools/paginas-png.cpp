// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders the pages of the reference windows and of the lesson to PNG files, as the program
// draws them, so that their writers and reviewers can look at them.
//
//   paginas-png [--escala 1|2] [--saida PASTA] [--fontes PASTA] [--texto] [PAGINA ...]
//
// With --texto each page's text as a screen reader reads it (formulas in words) is written
// beside its picture, as <pasta>-NN.txt.
// With --fontes assets/pages the pages and formula pictures are read from the files there, as
// they are being written, without building the program again.
// PAGINA is a folder of pages (sintaxe, funcoes, instrucoes, comentarios, licao) or one page
// of it (funcoes/07); with none, every page there is. Each page becomes PASTA/<pasta>-NN.png
// (PASTA is paginas-png unless told). For each page it also says what would fail the page
// tests: a formula that does not read (a group left open, an unknown command, ...) or whose
// opener has no closer, a formula without its picture or with a picture of another TeX, a
// picture that is not there, content that does not fit its box, text below 8 pt.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <cstdio>

#include "shell/kit/Aplicacao.h"
#include "shell/kit/ComposicaoDaPagina.h"

namespace {

QTextStream& Saida()
{
    static QTextStream s(stdout);
    return s;
}

int Uso()
{
    std::fprintf(stderr,
                 "uso: paginas-png [--escala 1|2] [--saida PASTA] [--fontes PASTA] [--texto] [pasta | pasta/NN ...]\n");
    return 2;
}

// The problems of a page that the page tests would report, one a line.
QStringList Problemas(const Pagina& p)
{
    QStringList r;
    const FormulasLidas lidas = LerFormulas(p.Fonte());
    if (!lidas.erro.isEmpty())
        r << QStringLiteral("fórmula sem fim: %1").arg(lidas.erro);
    for (const FormulaDaPagina& f : lidas.formulas) {
        if (const QString erro = ErroDaFormula(f.tex); !erro.isEmpty()) {
            r << QStringLiteral("a fórmula %1 não se lê (%2); a página mostra o seu TeX").arg(f.tex, erro);
            continue;
        }
        const FiguraDaFormula g = FormulaGuardada(ChaveDaFormula(f.modo, f.tex));
        if (!g.existe)
            r << QStringLiteral("fórmula sem figura (corra tools/formulas/gerar.mjs): %1").arg(f.tex);
        else if (g.tex != f.tex || g.modo != f.modo)
            r << QStringLiteral("a figura da fórmula é de outro TeX: %1").arg(f.tex);
    }
    for (const QString& figura : FigurasEmFalta(p.Pasta(), p.Fonte()))
        r << QStringLiteral("figura em falta: %1").arg(figura);
    if (!p.Cabe()) {
        const QSizeF s = p.TamanhoDoConteudo();
        r << QStringLiteral("não cabe: %1 x %2 px numa caixa de %3 x %4 px")
                 .arg(s.width(), 0, 'f', 0)
                 .arg(s.height(), 0, 'f', 0)
                 .arg(p.Caixa().width())
                 .arg(p.Caixa().height());
    }
    const QList<int> existentes = PaginasExistentes(p.Pasta());
    for (const Pagina::Ligacao& l : p.Ligacoes())
        if (!existentes.contains(l.pagina))
            r << QStringLiteral("a ligação %1 não é a uma página desta pasta").arg(l.href);
    if (p.MenorCorpo() > 0 && p.MenorCorpo() < 8)
        r << QStringLiteral("texto de %1 pt (o mínimo é 8 pt)").arg(p.MenorCorpo());
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepararAplicacao(app);

    double escala = 1;
    bool texto = false;
    QString saida = QStringLiteral("paginas-png");
    QStringList pedidas;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--escala") && i + 1 < args.size())
            escala = args[++i].toDouble();
        else if (args[i] == QLatin1String("--saida") && i + 1 < args.size())
            saida = args[++i];
        else if (args[i] == QLatin1String("--texto"))
            texto = true;
        else if (args[i] == QLatin1String("--fontes") && i + 1 < args.size())
            LerPaginasDe(QDir(args[++i]).absolutePath());
        else if (args[i].startsWith(QLatin1String("--")))
            return Uso();
        else
            pedidas << args[i];
    }
    if (escala != 1 && escala != 2)
        return Uso();
    if (pedidas.isEmpty())
        pedidas = PastasDePaginas();

    QList<QPair<QString, int>> paginas;
    for (const QString& pedida : pedidas) {
        const QStringList partes = pedida.split(QLatin1Char('/'));
        if (!PastasDePaginas().contains(partes[0]))
            return Uso();
        if (partes.size() == 2)
            paginas.append({partes[0], partes[1].toInt()});
        else
            for (int n : PaginasExistentes(partes[0]))
                paginas.append({partes[0], n});
    }

    QDir().mkpath(saida);
    int comProblemas = 0;
    for (const auto& [pasta, numero] : paginas) {
        Pagina p(pasta, numero, CaixaDaPagina(pasta, numero));
        const QString nome = QStringLiteral("%1/%2-%3.png").arg(saida, pasta).arg(numero, 2, 10, QLatin1Char('0'));
        if (!p.Existe()) {
            Saida() << pasta << "/" << numero << ": não existe\n";
            ++comProblemas;
            continue;
        }
        p.Desenhar(escala).save(nome);
        if (texto) {
            QFile f(QString(nome).replace(QLatin1String(".png"), QLatin1String(".txt")));
            if (f.open(QIODevice::WriteOnly))
                f.write(p.TextoSimples().toUtf8() + '\n');
        }
        const QStringList problemas = Problemas(p);
        Saida() << nome << (problemas.isEmpty() ? QStringLiteral("") : QStringLiteral(":")) << "\n";
        for (const QString& problema : problemas)
            Saida() << "  " << problema << "\n";
        if (!problemas.isEmpty())
            ++comProblemas;
    }
    Saida().flush();
    return comProblemas ? 1 : 0;
}
