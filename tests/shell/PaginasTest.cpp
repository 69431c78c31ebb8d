// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page system: the formulas in words, the drawing of a page, and the checks every page
// source under assets/pages must pass (its formulas have their pictures, it fits its box, no
// text below 8 pt, no unknown word). The pages are found by listing the resources, so a new
// page is checked as soon as it is built in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QImage>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextStream>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>

#include "shell/kit/Pagina.h"

namespace {

// A folder of page sources and formula pictures of a test's own (sintaxe/ and formulas/), read
// in place of the program's with LerPaginasDe(Caminho()).
class FontesDeTeste {
public:
    FontesDeTeste()
    {
        feita = pasta.isValid() && QDir(pasta.path()).mkpath(QStringLiteral("sintaxe"))
            && QDir(pasta.path()).mkpath(QStringLiteral("formulas"));
    }
    bool Feita() const { return feita; }
    QString Caminho() const { return pasta.path(); }
    // Writes a file of the folder anew; false when it cannot.
    bool Escrever(const QString& nome, const QString& texto) const
    {
        QFile f(pasta.filePath(nome));
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) == texto.toUtf8().size();
    }

private:
    QTemporaryDir pasta;
    bool feita = false;
};

struct PaginaExistente {
    QString pasta;
    int numero;
    QString Nome() const { return QStringLiteral("%1/%2").arg(pasta).arg(numero, 2, 10, QLatin1Char('0')); }
};

QList<PaginaExistente> TodasAsPaginas()
{
    QList<PaginaExistente> r;
    for (const QString& pasta : PastasDePaginas())
        for (int n : PaginasExistentes(pasta))
            r.append({pasta, n});
    return r;
}

std::string Linhas(const QStringList& l) { return l.join(QLatin1Char('\n')).toStdString(); }

struct Linear {
    const char* tex;
    const char* texto;
};

const Linear Lineares[] = {
    {R"(\lim_{x \to a^+} \frac{f(x)-f(a)}{x-a})", "lim de (f(x) − f(a))/(x − a) quando x → a⁺"},
    {R"(f'(a) = \lim_{h \to 0} \frac{f(a+h)-f(a)}{h})", "f′(a) = lim de (f(a + h) − f(a))/h quando h → 0"},
    {R"(\operatorname{arcsenh}(x) = \ln\left(x+\sqrt{x^2+1}\right))", "arcsenh(x) = ln(x + √(x² + 1))"},
    {R"(\sqrt{x})", "√x"},
    {R"(\sqrt[3]{x-1})", "³√(x − 1)"},
    {R"(-x^2)", "−x²"},
    {R"(x^{n+1})", "xⁿ⁺¹"},
    {R"(e^{-x^2})", "e^(−x²)"},
    {R"(\log_{10} x)", "log₁₀ x"},
    {R"(\alpha \cdot \pi \neq \infty)", "α · π ≠ ∞"},
    {R"(x \in \mathbb{R}, \; x \geq 0)", "x ∈ ℝ, x ≥ 0"},
    {R"(\lim_{x \to 0^-} \frac{1}{x} = -\infty)", "lim de 1/x quando x → 0⁻ = −∞"},
    {R"(\text{sen}\,x)", "sen x"},
    {R"(\mathrm{tg}(x) = \frac{\sin x}{\cos x})", "tg(x) = (sin x)/(cos x)"},
    {R"(\left| x \right|)", "|x|"},
    {R"(\left]-\pi/2, \pi/2\right[)", "]−π/2, π/2["},
    {R"(x &lt; 0)", "x < 0"},
    {R"(\frac{1}{2}\ln\frac{x+1}{x-1})", "(1/2) ln((x + 1)/(x − 1))"},
    {R"(\ln\frac{\sqrt{1-x^2}+1}{x})", "ln((√(1 − x²) + 1)/x)"},
    {R"(2\operatorname{arctg} 1 = \frac{\pi}{2})", "2 arctg 1 = π/2"},
};

} // namespace

TEST(Pagina, FormulasReadInUnicodeWithoutTex)
{
    for (const Linear& c : Lineares) {
        EXPECT_EQ(FormulaEmTexto(QString::fromUtf8(c.tex)), QString::fromUtf8(c.texto)) << c.tex;
        EXPECT_EQ(ErroDaFormula(QString::fromUtf8(c.tex)), QString()) << c.tex;
    }
}

TEST(Pagina, FormulasOfASourceInOrderWithTheirModes)
{
    const QString fonte = QStringLiteral(R"(<p>a \( x^2 \) b \[\frac{1}{2}\] c \(y\)</p><p>\( sem fim</p>)");
    const QList<FormulaDaPagina> f = FormulasDaFonte(fonte);
    ASSERT_EQ(f.size(), 3);
    EXPECT_EQ(f[0].modo, QStringLiteral("inline"));
    EXPECT_EQ(f[0].tex, QStringLiteral("x^2"));
    EXPECT_EQ(f[1].modo, QStringLiteral("display"));
    EXPECT_EQ(f[1].tex, QStringLiteral("\\frac{1}{2}"));
    EXPECT_EQ(f[2].tex, QStringLiteral("y"));
    // The key is the one the formula tool gives: SHA-1 of "inline\nx^2".
    EXPECT_EQ(ChaveDaFormula(QStringLiteral("inline"), QStringLiteral("x^2")), QStringLiteral("dc172862ced6a8da"));
}

TEST(Pagina, ExamplesMarkedForChecking)
{
    const QString fonte = QStringLiteral(
        R"(<p><code class="expressao">3sen(2x)</code>, <code class='valor'>pi/4</code>, )"
        R"(<code class="invalida">1,5</code>, <code>x</code>, <code class="expressao">x &lt; 1</code></p>)");
    const QList<ExemploDaPagina> e = ExemplosDaFonte(fonte);
    ASSERT_EQ(e.size(), 4);
    const char* esperados[][2]
        = {{"expressao", "3sen(2x)"}, {"valor", "pi/4"}, {"invalida", "1,5"}, {"expressao", "x < 1"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i].classe, QString::fromUtf8(esperados[i][0]));
        EXPECT_EQ(e[i].texto, QString::fromUtf8(esperados[i][1]));
    }
}

TEST(Pagina, AMissingPageIsAnEmptyWhitePage)
{
    const Pagina p(QStringLiteral("sintaxe"), 99, QSize(469, 649));
    EXPECT_FALSE(p.Existe());
    EXPECT_TRUE(p.Cabe());
    EXPECT_TRUE(p.TextoSimples().isEmpty());
    const QPixmap imagem = p.Desenhar(2);
    EXPECT_EQ(imagem.size(), QSize(938, 1298));
    const QImage i = imagem.toImage();
    EXPECT_EQ(i.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(i.pixelColor(937, 1297), QColor(Qt::white));
}

TEST(Pagina, EveryFormulaPictureIsNamedAfterItsTexAndMode)
{
    // The program and the formula tool compute the same key.
    QStringList erradas;
    const QDir pasta(QStringLiteral(":/assets/pages/formulas"));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.svg")})) {
        const QString chave = QFileInfo(nome).baseName();
        const FiguraDaFormula f = FormulaGuardada(chave);
        if (!f.existe || ChaveDaFormula(f.modo, f.tex) != chave || f.tamanho.isEmpty())
            erradas << nome;
    }
    EXPECT_EQ(Linhas(erradas), "");
}

// A page of the test's own making, read from a folder, with a formula whose picture is a
// black bar 10 px wide standing on the baseline and hanging below it by its depth, at either
// scale. A bar 20 px high reaching 5 px below is deeper than the line leaves room for: it
// opens the line. A bar 12 px high reaching 2 px below stays within the text's descent: the
// page is as tall as with no formula at all.
TEST(Pagina, AnInlineFormulaSitsOnTheBaselineAndIsCrispAtTwiceTheScale)
{
    struct Barra {
        int altura;
        int profundidade;
        bool abreALinha;
    };
    const Barra barras[] = {{20, 5, true}, {12, 2, false}};
    const FontesDeTeste pasta;
    ASSERT_TRUE(pasta.Feita());
    ASSERT_TRUE(pasta.Escrever(QStringLiteral("sintaxe/02.html"), QStringLiteral("<p>xxxx</p>")));
    for (const Barra& b : barras) {
        const QString tex = QStringLiteral("\\rule{10px}{%1px}").arg(b.altura);
        ASSERT_TRUE(
            pasta.Escrever(QStringLiteral("formulas/%1.svg").arg(ChaveDaFormula(QStringLiteral("inline"), tex)),
                           QStringLiteral("<svg data-tex=\"%1\" data-modo=\"inline\" data-profundidade=\"%2\" "
                                          "xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"%3\" "
                                          "viewBox=\"0 0 10 %3\"><rect x=\"0\" y=\"0\" width=\"10\" height=\"%3\" "
                                          "fill=\"currentColor\"/></svg>")
                               .arg(tex)
                               .arg(b.profundidade)
                               .arg(b.altura)));
        ASSERT_TRUE(
            pasta.Escrever(QStringLiteral("sintaxe/01.html"),
                           QStringLiteral("<p>xxxx<span style=\"color:#FF0000\">\\(%1\\)</span></p>").arg(tex)));
    }
    LerPaginasDe(pasta.Caminho());
    const double soTexto = Pagina(QStringLiteral("sintaxe"), 2, QSize(200, 100)).TamanhoDoConteudo().height();

    struct Tinta {
        int primeira = -1, ultima = -1, esquerda = -1, direita = -1;
    };
    // The rows and columns where a colour is.
    const auto tinta = [](const QImage& i, int x0, int x1, auto cor) {
        Tinta t;
        for (int y = 0; y < i.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (cor(i.pixelColor(x, y))) {
                    if (t.primeira < 0)
                        t.primeira = y;
                    t.ultima = y;
                    t.esquerda = t.esquerda < 0 ? x : std::min(t.esquerda, x);
                    t.direita = std::max(t.direita, x);
                }
        return t;
    };
    const auto preto = [](QColor c) { return c.red() < 128 && c.green() < 128; };
    const auto vermelho = [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; };
    for (const Barra& b : barras) {
        const QString tex = QStringLiteral("\\rule{10px}{%1px}").arg(b.altura);
        ASSERT_TRUE(
            pasta.Escrever(QStringLiteral("sintaxe/01.html"),
                           QStringLiteral("<p>xxxx<span style=\"color:#FF0000\">\\(%1\\)</span></p>").arg(tex)));
        LerPaginasDe(pasta.Caminho());
        const Pagina p(QStringLiteral("sintaxe"), 1, QSize(200, 100));
        if (b.abreALinha)
            EXPECT_GT(p.TamanhoDoConteudo().height(), soTexto) << "bar " << b.altura;
        else
            EXPECT_DOUBLE_EQ(p.TamanhoDoConteudo().height(), soTexto) << "bar " << b.altura;
        const QImage a1 = p.Desenhar(1).toImage();
        const QImage a2 = p.Desenhar(2).toImage();
        for (const QImage* i : {&a1, &a2}) {
            const int k = i == &a1 ? 1 : 2;
            const Tinta x = tinta(*i, 0, i->width(), preto);
            const Tinta barra = tinta(*i, 0, i->width(), vermelho);
            ASSERT_GE(x.ultima, 0);
            ASSERT_GE(barra.ultima, 0) << "the formula takes the colour of its text";
            const int base = x.ultima + 1; // the first row below the letters
            EXPECT_NEAR(barra.ultima + 1 - base, b.profundidade * k, 1) << "bar " << b.altura << ", scale " << k;
            EXPECT_NEAR(base - barra.primeira, (b.altura - b.profundidade) * k, 1)
                << "bar " << b.altura << ", scale " << k;
            EXPECT_NEAR(barra.direita - barra.esquerda + 1, 10 * k, 1) << "bar " << b.altura << ", scale " << k;
            EXPECT_GT(barra.esquerda, x.direita) << "the formula follows the text";
        }
    }
    LerPaginasDe(QStringLiteral(":/assets/pages"));
}

// The formula pictures belong to the pages laid out that show them: two pages showing one
// formula share one picture, and it goes with the last of them; a page keeps drawing its own
// once the cache has forgotten them.
TEST(Pagina, AFormulaPictureIsSharedByThePagesShowingItAndGoesWithTheLast)
{
    const FontesDeTeste pasta;
    ASSERT_TRUE(pasta.Feita());
    const QString a = QStringLiteral("\\rule{10px}{8px}"), b = QStringLiteral("\\rule{6px}{12px}");
    for (const QString& tex : {a, b})
        ASSERT_TRUE(pasta.Escrever(QStringLiteral("formulas/%1.svg").arg(ChaveDaFormula(QStringLiteral("inline"), tex)),
                                   QStringLiteral("<svg data-tex=\"%1\" data-modo=\"inline\" data-profundidade=\"0\" "
                                                  "xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"12\" "
                                                  "viewBox=\"0 0 10 12\"><rect width=\"10\" height=\"12\" "
                                                  "fill=\"currentColor\"/></svg>")
                                       .arg(tex)));
    ASSERT_TRUE(
        pasta.Escrever(QStringLiteral("sintaxe/01.html"), QStringLiteral("<p>x \\(%1\\) e \\(%2\\)</p>").arg(a, b)));
    ASSERT_TRUE(pasta.Escrever(QStringLiteral("sintaxe/02.html"),
                               QStringLiteral("<p>x <span style=\"color:#FF0000\">\\(%1\\)</span></p>").arg(b)));
    LerPaginasDe(pasta.Caminho());
    const int antes = FormulasVivas();
    {
        auto primeira = std::make_unique<Pagina>(QStringLiteral("sintaxe"), 1, QSize(200, 100));
        EXPECT_EQ(FormulasVivas(), antes + 2);
        const Pagina segunda(QStringLiteral("sintaxe"), 2, QSize(200, 100));
        EXPECT_EQ(FormulasVivas(), antes + 2) << "the formula of both pages is read once";
        const QImage desenho = segunda.Desenhar(1).toImage();
        primeira.reset();
        EXPECT_EQ(FormulasVivas(), antes + 1);
        EsquecerPaginas();
        EXPECT_EQ(segunda.Desenhar(1).toImage(), desenho);
        EXPECT_EQ(FormulasVivas(), antes + 1);
    }
    EXPECT_EQ(FormulasVivas(), antes);
    LerPaginasDe(QStringLiteral(":/assets/pages"));
}

// A picture with a drawing at twice its size beside it (x@2x.png) is drawn from that one on a
// screen of twice the scale, in the same place; one without is drawn from its own.
TEST(Pagina, APictureIsDrawnFromItsDrawingAtTwiceTheSizeOnAScreenOfTwiceTheScale)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QDir(pasta.path()).mkpath(QStringLiteral("instrucoes/imagens"));
    const auto figura = [&](const char* nome, int lado, QColor cor) {
        QImage i(lado, lado, QImage::Format_RGB32);
        i.fill(cor);
        return i.save(pasta.filePath(QStringLiteral("instrucoes/imagens/%1").arg(QString::fromLatin1(nome))));
    };
    ASSERT_TRUE(figura("dupla.png", 20, Qt::red));
    ASSERT_TRUE(figura("dupla@2x.png", 40, Qt::blue));
    ASSERT_TRUE(figura("simples.png", 20, Qt::green));
    QFile fonte(pasta.filePath(QStringLiteral("instrucoes/01.html")));
    ASSERT_TRUE(fonte.open(QIODevice::WriteOnly));
    fonte.write(R"(<p><img src="imagens/dupla.png" width="20" height="20" alt="a">)"
                R"(<img src="imagens/simples.png" width="20" height="20" alt="b"></p>)");
    fonte.close();
    LerPaginasDe(pasta.path());
    const Pagina p(QStringLiteral("instrucoes"), 1, QSize(200, 100));
    const QImage a1 = p.Desenhar(1).toImage();
    const QImage a2 = p.Desenhar(2).toImage();
    const QImage de_novo = p.Desenhar(1).toImage();
    LerPaginasDe(QStringLiteral(":/assets/pages"));

    // The pictures stand side by side from the page's margin; their middles, in pixels of scale 1.
    const QPoint dupla(4 + 10, 4 + 10), simples(4 + 20 + 10, 4 + 10);
    EXPECT_EQ(a1.pixelColor(dupla), QColor(Qt::red));
    EXPECT_EQ(a2.pixelColor(dupla * 2), QColor(Qt::blue));
    EXPECT_EQ(a1.pixelColor(simples), QColor(Qt::green));
    EXPECT_EQ(a2.pixelColor(simples * 2), QColor(Qt::green));
    EXPECT_EQ(de_novo.pixelColor(dupla), QColor(Qt::red)) << "back at scale 1, the picture of scale 1";
}

// The smallest text is the size the layout really draws, however the source asks for it.
TEST(Pagina, SmallestTextAsDrawn)
{
    struct Caso {
        const char* fonte;
        double pontos;
    };
    const Caso casos[] = {
        // 10 pt is 13.33 px at 96 dpi; the face is drawn at 13 px.
        {"<p>texto</p>", 9.75},
        {"<h2>título</h2><p>texto</p>", 9.75},
        {"<p>texto <span style=\"font-size:6pt\">seis</span></p>", 6},
        {"<p>texto <font size=\"1\">miúdo</font></p>", 6.75},
        {"<p style=\"font-size:9px\">nove</p>", 6.75},
    };
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QDir(pasta.path()).mkpath(QStringLiteral("sintaxe"));
    LerPaginasDe(pasta.path());
    for (const Caso& c : casos) {
        QFile fonte(pasta.filePath(QStringLiteral("sintaxe/01.html")));
        ASSERT_TRUE(fonte.open(QIODevice::WriteOnly | QIODevice::Truncate));
        fonte.write(c.fonte);
        fonte.close();
        EXPECT_NEAR(Pagina(QStringLiteral("sintaxe"), 1, QSize(469, 649)).MenorCorpo(), c.pontos, 0.01) << c.fonte;
    }
    LerPaginasDe(QStringLiteral(":/assets/pages"));
}

// The headings take the sizes of the page style, not a size step of Qt's on top of them.
TEST(Pagina, HeadingsAtTheSizesOfTheStyle)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    QDir(pasta.path()).mkpath(QStringLiteral("sintaxe"));
    QFile fonte(pasta.filePath(QStringLiteral("sintaxe/01.html")));
    ASSERT_TRUE(fonte.open(QIODevice::WriteOnly));
    fonte.write("<h1>Título <i>grande</i></h1><h2>Subtítulo</h2><p>texto</p>");
    fonte.close();
    LerPaginasDe(pasta.path());
    {
        const Pagina p(QStringLiteral("sintaxe"), 1, QSize(469, 649));
        const double esperado[] = {14, 11, 10};
        int k = 0;
        for (QTextBlock b = p.Documento().begin(); b.isValid() && k < 3; b = b.next(), ++k)
            for (auto it = b.begin(); !it.atEnd(); ++it)
                EXPECT_DOUBLE_EQ(it.fragment().charFormat().font().pointSizeF(), esperado[k])
                    << it.fragment().text().toStdString();
    }
    LerPaginasDe(QStringLiteral(":/assets/pages"));
}

// ---- every page ---------------------------------------------------------------------------

TEST(Paginas, EveryFormulaReadsAndHasItsPictureMadeFromTheSameTex)
{
    QStringList faltas;
    for (const PaginaExistente& pg : TodasAsPaginas()) {
        const Pagina p(pg.pasta, pg.numero, CaixaDaPagina(pg.pasta, pg.numero));
        const FormulasLidas lidas = LerFormulas(p.Fonte());
        if (!lidas.erro.isEmpty())
            faltas << QStringLiteral("%1: a formula without its end, %2").arg(pg.Nome(), lidas.erro);
        for (const FormulaDaPagina& f : lidas.formulas) {
            if (const QString erro = ErroDaFormula(f.tex); !erro.isEmpty()) {
                faltas << QStringLiteral("%1: the formula %2 does not read (%3); the page shows its TeX")
                              .arg(pg.Nome(), f.tex, erro);
                continue;
            }
            const FiguraDaFormula g = FormulaGuardada(ChaveDaFormula(f.modo, f.tex));
            if (!g.existe)
                faltas << QStringLiteral("%1: no picture for %2 formula %3").arg(pg.Nome(), f.modo, f.tex);
            else if (g.tex != f.tex || g.modo != f.modo)
                faltas << QStringLiteral("%1: the picture of %2 was made from %3").arg(pg.Nome(), f.tex, g.tex);
        }
    }
    EXPECT_EQ(Linhas(faltas), "") << "run: cd tools/formulas && npm ci && node gerar.mjs";
}

TEST(Paginas, EveryPageFitsItsBoxWithItsPicturesAndLinksAndNoTextIsBelow8Points)
{
    QStringList faltas;
    for (const PaginaExistente& pg : TodasAsPaginas()) {
        const QSize caixa = CaixaDaPagina(pg.pasta, pg.numero);
        const Pagina p(pg.pasta, pg.numero, caixa);
        for (const QString& figura : FigurasEmFalta(pg.pasta, p.Fonte()))
            faltas << QStringLiteral("%1: the picture %2 is missing").arg(pg.Nome(), figura);
        if (!p.Cabe()) {
            const QSizeF s = p.TamanhoDoConteudo();
            faltas << QStringLiteral("%1: the content takes %2 x %3 px, the box is %4 x %5")
                          .arg(pg.Nome())
                          .arg(s.width(), 0, 'f', 0)
                          .arg(s.height(), 0, 'f', 0)
                          .arg(caixa.width())
                          .arg(caixa.height());
        }
        if (p.MenorCorpo() > 0 && p.MenorCorpo() < 8)
            faltas << QStringLiteral("%1: text of %2 pt").arg(pg.Nome()).arg(p.MenorCorpo());
        for (const Pagina::Ligacao& l : p.Ligacoes())
            if (!PaginasExistentes(pg.pasta).contains(l.pagina))
                faltas << QStringLiteral("%1: the link %2 names no page of its folder").arg(pg.Nome(), l.href);
        static const QRegularExpression TeX(QStringLiteral(R"(\\[A-Za-z]{2,}|\\[()\[\]])"));
        if (p.TextoSimples().contains(TeX))
            faltas << QStringLiteral("%1: TeX left in the text a screen reader reads").arg(pg.Nome());
    }
    EXPECT_EQ(Linhas(faltas), "");
}

namespace {

// The glyphs of a formula's picture. MathJax draws each glyph as a path (with its character
// in data-c) in the units of its TeX face, 1000 an em, inside groups that scale the scripts
// (scale(0.83)) and turn the picture upright (scale(1,-1)); the root's width over its viewBox's
// width turns those units into pixels. The TeX faces' x-height is 442 units, so a glyph's
// x-height is 442 units times the scales above it times the pixels a unit.
struct LetrasDaFormula {
    double pxPorEx = 0; // the x-height at the formula's own size
    double menorX = 0; // the x-height of its smallest glyph
    QString menor; // that glyph's character, in hexadecimal
};

double EscalaDe(const QString& transformacao)
{
    static const QRegularExpression passo(QStringLiteral(R"((scale|matrix)\(([^)]*)\))"));
    double escala = 1;
    for (auto it = passo.globalMatch(transformacao); it.hasNext();) {
        const auto m = it.next();
        QList<double> v;
        for (const QString& n : m.captured(2).split(QRegularExpression(QStringLiteral("[,\\s]+")), Qt::SkipEmptyParts))
            v << n.toDouble();
        if (m.captured(1) == QLatin1String("scale") && !v.isEmpty())
            escala *= std::sqrt(std::abs(v[0] * v.value(1, v[0])));
        else if (v.size() >= 4)
            escala *= std::sqrt(std::abs(v[0] * v[3] - v[1] * v[2]));
    }
    return escala;
}

LetrasDaFormula LetrasDe(const QString& caminho)
{
    LetrasDaFormula r;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return r;
    QXmlStreamReader leitor(&f);
    double pxPorUnidade = 0;
    QList<double> escalas{1};
    while (!leitor.atEnd()) {
        const auto t = leitor.readNext();
        if (t == QXmlStreamReader::StartElement) {
            const QXmlStreamAttributes a = leitor.attributes();
            if (leitor.name() == QLatin1String("svg") && pxPorUnidade == 0) {
                const QStringList caixa = a.value(QLatin1String("viewBox")).toString().split(QLatin1Char(' '));
                pxPorUnidade = a.value(QLatin1String("width")).toDouble() / caixa.value(2).toDouble();
                r.pxPorEx = 442 * pxPorUnidade;
            }
            escalas.append(escalas.last() * EscalaDe(a.value(QLatin1String("transform")).toString()));
            if (leitor.name() == QLatin1String("path") && a.hasAttribute(QLatin1String("data-c"))) {
                const double x = 442 * escalas.last() * pxPorUnidade;
                if (r.menor.isEmpty() || x < r.menorX) {
                    r.menorX = x;
                    r.menor = a.value(QLatin1String("data-c")).toString();
                }
            }
        } else if (t == QXmlStreamReader::EndElement) {
            escalas.removeLast();
        }
    }
    return r;
}

// The face the layout draws the pages' 10 pt text with.
QRawFont FaceDoTexto()
{
    QTemporaryDir pasta;
    QDir(pasta.path()).mkpath(QStringLiteral("sintaxe"));
    QFile fonte(pasta.filePath(QStringLiteral("sintaxe/01.html")));
    if (!fonte.open(QIODevice::WriteOnly))
        return {};
    fonte.write("<p>texto</p>");
    fonte.close();
    LerPaginasDe(pasta.path());
    QRawFont face;
    {
        const Pagina p(QStringLiteral("sintaxe"), 1, QSize(469, 649));
        const QList<QGlyphRun> corridas = p.Documento().begin().begin().fragment().glyphRuns();
        if (!corridas.isEmpty())
            face = corridas.first().rawFont();
    }
    LerPaginasDe(QStringLiteral(":/assets/pages"));
    return face;
}

QStringList PicturesOfFormulas()
{
    QStringList r;
    const QDir pasta(QStringLiteral(":/assets/pages/formulas"));
    for (const QString& nome : pasta.entryList({QStringLiteral("*.svg")}))
        r << pasta.filePath(nome);
    return r;
}

} // namespace

// No glyph of a formula is smaller than the pages' smallest text, 8 pt: its x-height is at
// least the text face's at 8 pt (10.67 px an em at 96 dpi). The sizes in the pictures are
// written to 0.001 px, hence the small allowance.
TEST(Paginas, NoGlyphOfAFormulaIsSmallerThanTheTextAt8Points)
{
    const QRawFont face = FaceDoTexto();
    ASSERT_TRUE(face.isValid());
    // The face's x-height for its em, at 8 pt (a face asked at that size is drawn at a whole
    // number of pixels, 11).
    const double minimo = face.xHeight() / face.pixelSize() * (8 * 96.0 / 72.0);
    QStringList pequenas;
    for (const QString& caminho : PicturesOfFormulas()) {
        const LetrasDaFormula l = LetrasDe(caminho);
        if (l.menor.isEmpty())
            continue;
        if (l.menorX < minimo - 0.01)
            pequenas << QStringLiteral("%1: the glyph %2 of %3 has an x-height of %4 px, under %5 px")
                            .arg(QFileInfo(caminho).fileName(), l.menor,
                                 FormulaGuardada(QFileInfo(caminho).baseName()).tex)
                            .arg(l.menorX, 0, 'f', 2)
                            .arg(minimo, 0, 'f', 2);
    }
    EXPECT_EQ(Linhas(pequenas), "") << "an exponent of an exponent or a fraction inside a line is too small";
}

// The letters of an inline formula have the x-height of the text around them.
TEST(Paginas, AnInlineFormulaHasTheXHeightOfTheText)
{
    const QRawFont face = FaceDoTexto();
    ASSERT_TRUE(face.isValid());
    const double texto = face.xHeight();
    QStringList outras;
    for (const QString& caminho : PicturesOfFormulas()) {
        const FiguraDaFormula f = FormulaGuardada(QFileInfo(caminho).baseName());
        if (f.modo != QLatin1String("inline"))
            continue;
        const LetrasDaFormula l = LetrasDe(caminho);
        if (std::abs(l.pxPorEx - texto) > 0.02)
            outras << QStringLiteral("%1: x-height %2 px, the text's %3 px")
                          .arg(f.tex)
                          .arg(l.pxPorEx, 0, 'f', 3)
                          .arg(texto, 0, 'f', 3);
    }
    EXPECT_EQ(Linhas(outras), "") << "the formula tool's PX_POR_EX is the text's x-height";
}

TEST(Paginas, EveryWordIsKnownToTheDictionaryOrToTheProjectsWordLists)
{
    const QString hunspell = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    ASSERT_FALSE(hunspell.isEmpty()) << "hunspell is not installed: bash tools/deps.sh installs hunspell and "
                                        "hunspell-pt-pt";

    // The project's word lists, one word a line, joined into one personal dictionary.
    QTemporaryDir temporaria;
    ASSERT_TRUE(temporaria.isValid());
    const QString lista = temporaria.filePath(QStringLiteral("palavras.dic"));
    {
        QFile saida(lista);
        ASSERT_TRUE(saida.open(QIODevice::WriteOnly));
        const QDir palavras(QStringLiteral(VARELTA_SOURCE_DIR "/tools/palavras"));
        for (const QString& nome : palavras.entryList({QStringLiteral("*.txt")})) {
            QFile f(palavras.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            for (const QByteArray& linha : f.readAll().split('\n'))
                if (!linha.trimmed().isEmpty())
                    saida.write(linha.trimmed() + '\n');
        }
    }

    // One hunspell in pipe mode for every page: a line in, one answer a word and an empty line
    // out, so each answer belongs to the line that was sent.
    QStringList linhas;
    QStringList donde;
    for (const PaginaExistente& pg : TodasAsPaginas()) {
        const Pagina p(pg.pasta, pg.numero, CaixaDaPagina(pg.pasta, pg.numero));
        for (const QString& linha : p.TextoDasPalavras().split(QLatin1Char('\n'))) {
            linhas << QStringLiteral("^") + linha;
            donde << pg.Nome();
        }
    }
    if (linhas.isEmpty())
        GTEST_SKIP() << "no page yet";

    QProcess processo;
    // Whatever the caller's locale: in the C locale hunspell reads every accented word as
    // unknown, and without HOME it leaves out the personal dictionary.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    if (ambiente.value(QStringLiteral("HOME")).isEmpty())
        ambiente.insert(QStringLiteral("HOME"), temporaria.path());
    processo.setProcessEnvironment(ambiente);
    processo.start(hunspell,
                   {QStringLiteral("-a"), QStringLiteral("-i"), QStringLiteral("UTF-8"), QStringLiteral("-d"),
                    QStringLiteral("pt_PT"), QStringLiteral("-p"), lista});
    ASSERT_TRUE(processo.waitForStarted());
    processo.write((linhas.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    processo.closeWriteChannel();
    ASSERT_TRUE(processo.waitForFinished(120000));
    const QString erros = QString::fromUtf8(processo.readAllStandardError());
    ASSERT_FALSE(erros.contains(QStringLiteral("Can't open"))) << "the pt_PT dictionary is missing: bash tools/deps.sh "
                                                                  "installs hunspell-pt-pt\n"
                                                               << erros.toStdString();
    QStringList respostas = QString::fromUtf8(processo.readAllStandardOutput()).split(QLatin1Char('\n'));
    respostas.removeFirst(); // the banner
    if (!respostas.isEmpty() && respostas.last().isEmpty())
        respostas.removeLast(); // after the last line's own empty line

    QStringList desconhecidas;
    int linha = 0;
    for (const QString& r : respostas) {
        if (r.isEmpty()) {
            ++linha;
            continue;
        }
        if ((r.startsWith(QLatin1Char('&')) || r.startsWith(QLatin1Char('#'))) && linha < donde.size()) {
            const QString palavra = r.section(QLatin1Char(' '), 1, 1);
            // A sign the dictionary splits off (a lone hyphen, the ª of 1ª, a Greek letter) is
            // no word.
            static const QRegularExpression grego(QStringLiteral("[\\x{0370}-\\x{03FF}]"));
            if (palavra.size() <= 1 || palavra.contains(grego))
                continue;
            const QString entrada = QStringLiteral("%1: %2").arg(donde[linha], palavra);
            if (!desconhecidas.contains(entrada))
                desconhecidas << entrada;
        }
    }
    EXPECT_EQ(linha, linhas.size()) << "hunspell answered another number of lines";
    EXPECT_EQ(Linhas(desconhecidas), "") << "add a word the dictionary lacks to a list in tools/palavras/";
}
