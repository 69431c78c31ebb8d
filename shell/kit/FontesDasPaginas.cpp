// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/FontesDasPaginas.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>

#include "shell/kit/TexEmTexto.h"
#include "shell/kit/Twips.h"

namespace {

// Finds the pages' HTML sources under one root folder and picks out of their text the formulas,
// code examples and missing pictures; a fixed table gives each page's box. The root is a single
// string built on first use, and the functions that make paths read it at each call, so a change
// through MudarRaizDasPaginas reaches every later lookup. The readers of formulas and examples
// take source text already loaded, and formulas stay as spelled there until ErroDaFormula or
// FormulaEmTexto decodes their entities.
QString& Raiz()
{
    static QString raiz = QStringLiteral(":/assets/pages");
    return raiz;
}

} // namespace

QString RaizDasPaginas() { return Raiz(); }

void MudarRaizDasPaginas(const QString& pasta) { Raiz() = pasta; }

QString SemEntidades(QString texto)
{
    texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    texto.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    // Last, so that an escaped ampersand is decoded once: "&amp;lt;" gives "&lt;". Done first, it
    // would end as "<".
    texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return texto;
}

FormulasLidas LerFormulas(const QString& fonte)
{
    FormulasLidas r;
    int i = 0;
    for (;;) {
        const int a = fonte.indexOf(QStringLiteral("\\("), i);
        const int b = fonte.indexOf(QStringLiteral("\\["), i);
        if (a < 0 && b < 0)
            break;
        // The earlier of the two openers wins; a negative index means that kind no longer occurs.
        // With a = 40 and b = 12 the formula at 12 is read first, as display.
        const int inicio = a < 0 ? b : b < 0 ? a : std::min(a, b);
        const bool display = inicio == b;
        const int fecho = fonte.indexOf(display ? QStringLiteral("\\]") : QStringLiteral("\\)"), inicio + 2);
        // An opener without its closer ends the reading: the formulas before it stay in the
        // result, beside the error with a one-line excerpt.
        if (fecho < 0) {
            r.erro
                = QStringLiteral("%1 sem %2: %3")
                      .arg(display ? QStringLiteral("\\[") : QStringLiteral("\\("),
                           display ? QStringLiteral("\\]") : QStringLiteral("\\)"), fonte.mid(inicio, 40).simplified());
            break;
        }
        // The two positions take in the delimiters, the end being one past the closer: "\(x\)" at
        // 10 gives the text "x", from 10 to 15.
        r.formulas.append({display ? QStringLiteral("display") : QStringLiteral("inline"),
                           fonte.mid(inicio + 2, fecho - inicio - 2).trimmed(), inicio, fecho + 2});
        i = fecho + 2;
    }
    return r;
}

QStringList PastasDePaginas()
{
    return {QStringLiteral("sintaxe"), QStringLiteral("funcoes"), QStringLiteral("instrucoes"),
            QStringLiteral("comentarios"), QStringLiteral("licao")};
}

QString RecursoDaPagina(const QString& pasta, int numero)
{
    return QStringLiteral("%1/%2/%3.html").arg(RaizDasPaginas(), pasta).arg(numero, 2, 10, QLatin1Char('0'));
}

std::optional<int> NumeroDaPagina(const QString& nome)
{
    // Exactly two digits: "07.html" gives 7, while "7.html" and "100.html" give nothing.
    static const QRegularExpression pagina(QStringLiteral("^(\\d\\d)\\.html$"));
    const auto m = pagina.match(nome);
    return m.hasMatch() ? std::optional(m.captured(1).toInt()) : std::nullopt;
}

QList<int> PaginasExistentes(const QString& pasta)
{
    QList<int> numeros;
    for (const QString& f : QDir(RaizDasPaginas() + QLatin1Char('/') + pasta).entryList(QDir::Files, QDir::Name))
        if (const std::optional<int> n = NumeroDaPagina(f))
            numeros.append(*n);
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

QList<FormulaDaPagina> FormulasDaFonte(const QString& fonte) { return LerFormulas(fonte).formulas; }

QString ErroDaFormula(const QString& tex) { return LerTex(SemEntidades(tex)).erro; }

QString ChaveDaFormula(const QString& modo, const QString& tex)
{
    // The mode is part of the key, so the same formula has different keys inline and display. The
    // TeX is hashed as passed: "&lt;" and "<" give different keys.
    const QByteArray dados = (modo + QLatin1Char('\n') + tex).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex().left(16));
}

QString FormulaEmTexto(const QString& tex) { return TexEmTexto(SemEntidades(tex)); }

QList<ExemploDaPagina> ExemplosDaFonte(const QString& fonte)
{
    // The lazy match stops at the first closing tag, and the dot also matches line breaks, so an
    // example may span lines.
    static const QRegularExpression codigo(
        QStringLiteral("<code\\s+class\\s*=\\s*[\"'](expressao|valor|invalida)[\"']\\s*>(.*?)</code>"),
        QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption);
    QList<ExemploDaPagina> r;
    for (auto it = codigo.globalMatch(fonte); it.hasNext();) {
        const auto m = it.next();
        r.append({m.captured(1).toLower(), SemEntidades(m.captured(2)).trimmed()});
    }
    return r;
}

QStringList FigurasEmFalta(const QString& pasta, const QString& fonte)
{
    static const QRegularExpression img(QStringLiteral("<img\\s[^>]*src\\s*=\\s*[\"']([^\"']+)[\"']"),
                                        QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (auto it = img.globalMatch(fonte); it.hasNext();) {
        const QString src = it.next().captured(1);
        // The source is taken relative to the page's own folder; a missing picture used twice is
        // listed twice.
        if (!QFile::exists(QStringLiteral("%1/%2/%3").arg(RaizDasPaginas(), pasta, src)))
            r << src;
    }
    return r;
}

namespace {

// The boxes of the pages of each folder, in twips; one page of a folder may be of another height.
struct CaixasDeUmaPasta {
    const char* pasta;
    int largura, altura;
    int outraPagina; // -1: none
    int outraAltura;
};

// clang-format off
const CaixasDeUmaPasta Caixas[] = {
    {"sintaxe",     7035, 9735, -1, 0},
    {"funcoes",     7035, 9735, -1, 0},
    {"instrucoes",  8835, 9375, 17, 9480},
    {"comentarios", 8835, 9375, -1, 0},
    {"licao",       5595, 9315, -1, 0},
};
// clang-format on

} // namespace

QSize CaixaDaPaginaEmTwips(const QString& pasta, int numero)
{
    for (const CaixasDeUmaPasta& c : Caixas)
        if (pasta == QLatin1String(c.pasta))
            return {c.largura, numero == c.outraPagina ? c.outraAltura : c.altura};
    // An unknown folder gives the invalid size, -1 by -1; the page number itself is not checked.
    return {};
}

QSize CaixaDaPagina(const QString& pasta, int numero)
{
    const QSize t = CaixaDaPaginaEmTwips(pasta, numero);
    return {Twips(t.width()), Twips(t.height())};
}
