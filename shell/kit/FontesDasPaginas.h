// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The sources of the pages of text and what they hold: where a page is, its formulas (TeX between
// \( and \) inline, or \[ and \] on a line of its own), the examples it marks for checking, the
// pictures it shows, and the box each page is laid out in.
//
// A page's source is an HTML fragment in Qt's rich-text subset, at
// :/assets/pages/<janela>/NN.html (NN two digits), or in a folder of files laid out the same
// (LerPaginasDe).
#include <optional>

#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

// The folders of the pages, one a window: sintaxe, funcoes, instrucoes, comentarios, licao.
QStringList PastasDePaginas();

// The folder the sources are read from: ":/assets/pages", or the one LerPaginasDe gave.
QString RaizDasPaginas();
void MudarRaizDasPaginas(const QString& pasta);

// The resource of a page: ":/assets/pages/sintaxe/01.html".
QString RecursoDaPagina(const QString& pasta, int numero);

// The number of the page a file name names ("07.html": 7); none when it names no page.
std::optional<int> NumeroDaPagina(const QString& nome);

// The numbers of the pages whose source exists in a folder, in order.
QList<int> PaginasExistentes(const QString& pasta);

// One formula of a page source: "inline" or "display", its TeX as written (trimmed), and where
// it stands in the source (its opener, and just after its closer).
struct FormulaDaPagina {
    QString modo;
    QString tex;
    int inicio = 0;
    int fim = 0;
};

// The formulas of a page source, in order, by the rule tools/formulas/regra.mjs follows too:
// the first opener \( or \[, then its own closer. A formula without its closer ends the scan.
QList<FormulaDaPagina> FormulasDaFonte(const QString& fonte);

// The same, and the fault of the scan: an opener without its closer ("\( sem \)"), or empty.
struct FormulasLidas {
    QList<FormulaDaPagina> formulas;
    QString erro;
};
FormulasLidas LerFormulas(const QString& fonte);

// The fault of a formula's TeX as written in a page (entities and all), in words; empty when it
// reads well. A page shows a formula with a fault as its TeX in plain text.
QString ErroDaFormula(const QString& tex);

// The name of a formula's picture: the first 16 hexadecimal digits of the SHA-1 of
// "<modo>\n<tex>"; the tool that makes the pictures computes the same.
QString ChaveDaFormula(const QString& modo, const QString& tex);

// A formula in a linear form a screen reader can read aloud, in Unicode ("lim de
// (f(x) − f(a))/(x − a) quando x → a⁺"), never TeX.
QString FormulaEmTexto(const QString& tex);

// The text of a source with the entities &lt; &gt; &amp; &quot; &nbsp; as the characters they stand for.
QString SemEntidades(QString texto);

// The examples of expressions a page marks with <code class="expressao|valor|invalida">.
struct ExemploDaPagina {
    QString classe;
    QString texto;
};
QList<ExemploDaPagina> ExemplosDaFonte(const QString& fonte);

// The pictures a page source shows (<img src="...">) that cannot be found beside it.
QStringList FigurasEmFalta(const QString& pasta, const QString& fonte);

// The box a page is laid out in and its window shows it in, in twips (15 a pixel at 96 dpi),
// and in pixels at 96 dpi. The one table of the boxes of every folder.
QSize CaixaDaPaginaEmTwips(const QString& pasta, int numero);
QSize CaixaDaPagina(const QString& pasta, int numero);
