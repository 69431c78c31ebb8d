// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/ComposicaoDaPagina.h"

#include <QAbstractTextDocumentLayout>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cmath>

#include "canvas/Fonts.h"

namespace {

constexpr int ObjectoFormula = QTextFormat::UserObject + 1;
constexpr int PropriedadeChave = QTextFormat::UserProperty + 1;
constexpr int PropriedadeTex = QTextFormat::UserProperty + 2;
constexpr int PropriedadeDisplay = QTextFormat::UserProperty + 3;
constexpr int PropriedadeFormula = QTextFormat::UserProperty + 4; // the FormulaCarregada, held by the page
const QString PrefixoFormula = QStringLiteral("formula:");
const QString FaceDoCodigo = QStringLiteral("Liberation Mono");

// The base style of every page. Sizes in points are turned into pixels at 96 dpi by the
// layout's paint device, whatever the screen.
const QString EstiloDasPaginas
    = QStringLiteral("h1 { font-size: 14pt; font-weight: bold; color: #0000FF; margin-top: 2px; margin-bottom: 6px; }"
                     "h2 { font-size: 11pt; font-weight: bold; color: #FF0000; margin-top: 8px; margin-bottom: 4px; }"
                     "p { margin-top: 0px; margin-bottom: 6px; }"
                     "li { margin-bottom: 2px; }"
                     "code { font-family: 'Liberation Mono'; }"
                     "a { color: #0000C0; text-decoration: underline; }"
                     "table { margin-top: 2px; margin-bottom: 6px; }");

// Qt enlarges the headings by a size step of its own on top of the size the style gives them
// (a 14 pt h1 came out at about 20 pt); each heading is put back at the size of the style.
void TitulosNoSeuTamanho(QTextDocument& d)
{
    struct Troco {
        int inicio, fim;
        QTextCharFormat formato;
    };
    QList<Troco> trocos;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        const int nivel = b.blockFormat().headingLevel();
        if (nivel != 1 && nivel != 2)
            continue;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            QTextCharFormat f = fr.charFormat();
            if (f.isImageFormat())
                continue;
            f.clearProperty(QTextFormat::FontSizeAdjustment);
            f.setFontPointSize(nivel == 1 ? 14 : 11);
            trocos.append({fr.position(), fr.position() + fr.length(), f});
        }
    }
    // Changed once all are found, so the walk above never meets a fragment being remade.
    for (const Troco& t : trocos) {
        QTextCursor c(&d);
        c.setPosition(t.inicio);
        c.setPosition(t.fim, QTextCursor::KeepAnchor);
        c.setCharFormat(t.formato);
    }
}

// The device the pages are laid out on: 96 dots per inch, so that a page takes the same room
// on every screen and the test of its fit holds everywhere.
QPaintDevice* Dispositivo96()
{
    static QImage imagem = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.setDotsPerMeterX(3780);
        i.setDotsPerMeterY(3780);
        return i;
    }();
    return &imagem;
}

// The stand-in of a formula while its page is laid out (see Pagina::Pagina).
const QImage& EmBranco()
{
    static const QImage imagem = [] {
        QImage i(1, 1, QImage::Format_ARGB32_Premultiplied);
        i.fill(Qt::transparent);
        return i;
    }();
    return imagem;
}

} // namespace

// A formula picture, read once for all the pages laid out that show it, with one renderer a
// colour of ink; it goes with the last of those pages.
struct FormulaCarregada {
    FiguraDaFormula figura;
    QByteArray svg;
    QHash<QRgb, std::shared_ptr<QSvgRenderer>> renderers;

    FormulaCarregada() { ++vivas; }
    ~FormulaCarregada() { --vivas; }
    FormulaCarregada(const FormulaCarregada&) = delete;
    FormulaCarregada& operator=(const FormulaCarregada&) = delete;

    QSvgRenderer* RendererEm(QColor tinta)
    {
        auto& r = renderers[tinta.rgb()];
        if (!r) {
            QByteArray pintado = svg;
            pintado.replace("currentColor", tinta.name().toLatin1());
            r = std::make_shared<QSvgRenderer>(pintado);
        }
        return r.get();
    }

    static inline int vivas = 0;
};

namespace {

// The formula pictures read, by their keys, while a page laid out holds them.
QHash<QString, std::weak_ptr<FormulaCarregada>>& FormulasCarregadas()
{
    static QHash<QString, std::weak_ptr<FormulaCarregada>> cache;
    return cache;
}

std::shared_ptr<FormulaCarregada> Formula(const QString& chave)
{
    auto& guardada = FormulasCarregadas()[chave];
    if (std::shared_ptr<FormulaCarregada> f = guardada.lock())
        return f;
    auto f = std::make_shared<FormulaCarregada>();
    guardada = f;
    QFile ficheiro(QStringLiteral("%1/formulas/%2.svg").arg(RaizDasPaginas(), chave));
    if (!ficheiro.open(QIODevice::ReadOnly))
        return f;
    f->svg = ficheiro.readAll();
    QXmlStreamReader leitor(f->svg);
    while (!leitor.atEnd()) {
        if (leitor.readNext() == QXmlStreamReader::StartElement && leitor.name() == QLatin1String("svg")) {
            const QXmlStreamAttributes a = leitor.attributes();
            f->figura.existe = true;
            f->figura.tex = a.value(QLatin1String("data-tex")).toString();
            f->figura.modo = a.value(QLatin1String("data-modo")).toString();
            f->figura.profundidade = a.value(QLatin1String("data-profundidade")).toDouble();
            f->figura.tamanho
                = QSizeF(a.value(QLatin1String("width")).toDouble(), a.value(QLatin1String("height")).toDouble());
            break;
        }
    }
    return f;
}

void EsquecerFormulasIdas()
{
    auto& cache = FormulasCarregadas();
    for (auto i = cache.begin(); i != cache.end();)
        i = i->expired() ? cache.erase(i) : std::next(i);
}

// The formula a formula object of a page shows: the page holds it, and the object names it.
FormulaCarregada& FormulaDoObjecto(const QTextFormat& format)
{
    return *static_cast<FormulaCarregada*>(format.property(PropriedadeFormula).value<void*>());
}

// Draws the formulas of the pages inside the text. An inline formula whose depth the line
// has room for (DescidaQueCabe) is aligned on the baseline: the layout stands the object on
// the baseline, the object is the picture's height above it, and the picture's depth hangs
// below the object, inside the line's own descent: the formula never opens the line below.
// A deeper one (a fraction) is aligned in the middle, with (height + x/2) / 2 above the
// baseline, x the x-height of its font; the object is made tall enough that the picture, its
// own baseline on the text's baseline, fits inside. A display formula is alone on its line:
// its object is just the picture, standing on the line.
class DesenhoDeFormulas : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        const Medidas m = MedidasDe(format);
        return QSizeF(m.largura, m.altura);
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        const Medidas m = MedidasDe(format);
        FormulaCarregada& f = FormulaDoObjecto(format);
        const QColor tinta = format.toCharFormat().foreground().style() == Qt::NoBrush
            ? QColor(Qt::black)
            : format.toCharFormat().foreground().color();
        if (!f.figura.existe) {
            // A formula not yet made into a picture shows its TeX, so the writer sees it.
            painter->save();
            painter->setPen(QColor(Qt::red));
            painter->setFont(format.toCharFormat().font());
            painter->drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, format.stringProperty(PropriedadeTex));
            painter->restore();
            return;
        }
        const QSizeF t = f.figura.tamanho;
        const double topo = rect.top() + m.acimaDaLinha - (t.height() - f.figura.profundidade);
        f.RendererEm(tinta)->render(painter, QRectF(rect.left(), topo, t.width(), t.height()));
    }

private:
    struct Medidas {
        double largura = 0;
        double altura = 0;
        double acimaDaLinha = 0;
    };

    static Medidas MedidasDe(const QTextFormat& format)
    {
        const QTextCharFormat cf = format.toCharFormat();
        const FormulaCarregada& f = FormulaDoObjecto(format);
        const double meioX = QFontMetrics(cf.font()).xHeight() / 2.0;
        Medidas m;
        if (!f.figura.existe) {
            const QFontMetricsF fm(cf.font());
            m.largura = fm.horizontalAdvance(format.stringProperty(PropriedadeTex));
            m.altura = fm.height();
        } else if (format.boolProperty(PropriedadeDisplay)) {
            m.largura = f.figura.tamanho.width();
            m.altura = f.figura.tamanho.height();
            m.acimaDaLinha = m.altura - f.figura.profundidade;
            return m;
        } else if (cf.verticalAlignment() == QTextCharFormat::AlignBaseline) {
            m.largura = f.figura.tamanho.width();
            m.acimaDaLinha = f.figura.tamanho.height() - f.figura.profundidade;
            m.altura = m.acimaDaLinha;
            return m;
        } else {
            const double descida = f.figura.profundidade;
            const double subida = f.figura.tamanho.height() - descida;
            m.largura = f.figura.tamanho.width();
            m.altura = std::max(2 * descida + meioX, 2 * subida - meioX);
        }
        m.acimaDaLinha = (m.altura + meioX) / 2;
        return m;
    }
};

// How far an inline formula may reach below the baseline and still sit on it: the text's
// descent and the room the next line leaves above its capitals (a parenthesis of a formula
// hangs a little lower than the text's descenders).
double DescidaQueCabe(const QFont& fonte)
{
    const QFontMetricsF m(fonte, Dispositivo96());
    return m.descent() + m.ascent() - m.capHeight();
}

DesenhoDeFormulas* Desenho()
{
    static DesenhoDeFormulas* desenho = new DesenhoDeFormulas;
    return desenho;
}

bool EhCodigo(const QTextCharFormat& f)
{
    return f.fontFixedPitch() || f.fontFamilies().toStringList().contains(FaceDoCodigo);
}

} // namespace

FiguraDaFormula FormulaGuardada(const QString& chave) { return Formula(chave)->figura; }

// ---- Pagina -------------------------------------------------------------------------------

namespace {
int paginasVivas = 0;
} // namespace

int PaginasVivas() { return paginasVivas; }

int FormulasVivas() { return FormulaCarregada::vivas; }

Pagina::Pagina(const QString& pasta_, int numero_, QSize caixa_)
    : pasta(pasta_), numero(numero_), caixa(caixa_), documento(std::make_unique<QTextDocument>())
{
    ++paginasVivas;
    InstallFonts();
    QTextDocument& d = *documento;
    d.documentLayout()->setPaintDevice(Dispositivo96());
    d.setUseDesignMetrics(true);
    QFont base(QStringLiteral("Arial"));
    base.setPointSizeF(10);
    d.setDefaultFont(base);
    d.setDefaultStyleSheet(EstiloDasPaginas);
    d.setDocumentMargin(4);
    d.setTextWidth(caixa.width());
    d.documentLayout()->registerHandler(ObjectoFormula, Desenho());

    QFile ficheiro(RecursoDaPagina(pasta, numero));
    if (!ficheiro.open(QIODevice::ReadOnly))
        return;
    existe = true;
    fonte = QString::fromUtf8(ficheiro.readAll());
    const QString pastaDaPagina = QStringLiteral("%1/%2/").arg(RaizDasPaginas(), pasta);

    // Each formula becomes an image named after its picture, then a formula object.
    QString html;
    int desde = 0;
    const QList<FormulaDaPagina> posicoes = FormulasDaFonte(fonte);
    for (const FormulaDaPagina& p : posicoes) {
        html += fonte.mid(desde, p.inicio - desde);
        desde = p.fim;
        if (!ErroDaFormula(p.tex).isEmpty()) {
            // A formula with a fault is shown as the TeX it is, in the text around it.
            html += p.tex;
            continue;
        }
        const QString nome = QStringLiteral("%1%2:%3").arg(PrefixoFormula, p.modo, ChaveDaFormula(p.modo, p.tex));
        html += QStringLiteral("<img src=\"%1\">").arg(nome);
        // Until it becomes a formula object, the image stands for nothing: the document is given
        // a blank of its own, or else each layout of the page meanwhile looks for a file of
        // that name and decodes a placeholder picture instead.
        d.addResource(QTextDocument::ImageResource, QUrl(nome), EmBranco());
    }
    html += fonte.mid(desde);
    // Pictures are named relative to the page's folder; the document is given them by those
    // names before it looks for them.
    static const QRegularExpression img(QStringLiteral("<img\\s[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression src(QStringLiteral("\\ssrc\\s*=\\s*[\"']([^\"':]+)[\"']"));
    static const QRegularExpression alt(QStringLiteral("\\salt\\s*=\\s*[\"']([^\"']*)[\"']"));
    for (auto it = img.globalMatch(html); it.hasNext();) {
        const QString etiqueta = it.next().captured(0);
        const QString nome = src.match(etiqueta).captured(1);
        if (nome.isEmpty())
            continue;
        const QRegularExpressionMatch a = alt.match(etiqueta);
        if (a.hasMatch())
            descricoes.insert(nome, SemEntidades(a.captured(1)));
        const QImage figura(pastaDaPagina + nome);
        if (figura.isNull())
            continue;
        d.addResource(QTextDocument::ImageResource, QUrl(nome), figura);
        // Beside a picture, its drawing at twice the size for screens of twice the scale
        // (imagens/x@2x.png beside imagens/x.png): the one that suits the screen is drawn. It is
        // read only while a page is drawn at such a scale, and not kept.
        const int ponto = nome.lastIndexOf(QLatin1Char('.'));
        const QString dupla
            = pastaDaPagina + (ponto < 0 ? nome + QStringLiteral("@2x") : QString(nome).insert(ponto, "@2x"));
        if (QFile::exists(dupla))
            figuras.insert(nome, {figura, dupla, QImage()});
    }
    d.setHtml(html);
    TitulosNoSeuTamanho(d);

    struct Achada {
        int posicao;
        bool display;
        QString chave;
    };
    QList<Achada> achadas;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            if (!cf.isImageFormat())
                continue;
            const QString nome = cf.toImageFormat().name();
            if (!nome.startsWith(PrefixoFormula))
                continue;
            const QStringList partes = nome.mid(PrefixoFormula.size()).split(QLatin1Char(':'));
            for (int k = 0; k < fr.length(); ++k)
                achadas.append({fr.position() + k, partes.value(0) == QLatin1String("display"), partes.value(1)});
        }
    }
    QHash<QString, QString> texDaChave;
    for (const FormulaDaPagina& p : posicoes)
        texDaChave.insert(ChaveDaFormula(p.modo, p.tex), p.tex);

    // From the end, so that the blocks a display formula opens do not move the ones before it.
    QTextCursor c(&d);
    for (auto a = achadas.rbegin(); a != achadas.rend(); ++a) {
        c.setPosition(a->posicao);
        c.setPosition(a->posicao + 1, QTextCursor::KeepAnchor);
        QTextCharFormat f = c.charFormat();
        QTextCharFormat novo;
        novo.setObjectType(ObjectoFormula);
        novo.setProperty(PropriedadeChave, a->chave);
        novo.setProperty(PropriedadeTex, texDaChave.value(a->chave));
        novo.setProperty(PropriedadeDisplay, a->display);
        novo.setFont(f.font().resolve(d.defaultFont()));
        std::shared_ptr<FormulaCarregada>& formula = formulas[a->chave];
        if (!formula)
            formula = Formula(a->chave);
        novo.setProperty(PropriedadeFormula, QVariant::fromValue(static_cast<void*>(formula.get())));
        const FiguraDaFormula& figura = formula->figura;
        if (a->display)
            novo.setVerticalAlignment(QTextCharFormat::AlignNormal);
        else if (figura.existe && figura.profundidade <= DescidaQueCabe(novo.font()))
            novo.setVerticalAlignment(QTextCharFormat::AlignBaseline);
        else
            novo.setVerticalAlignment(QTextCharFormat::AlignMiddle);
        if (f.hasProperty(QTextFormat::ForegroundBrush))
            novo.setForeground(f.foreground());
        c.setCharFormat(novo);
        if (!a->display)
            continue;
        // Blanks beside the formula go; any other text moves to a paragraph of its own.
        const auto branco = [&c](QTextCursor::MoveOperation ate) {
            QTextCursor resto(c);
            resto.movePosition(ate, QTextCursor::KeepAnchor);
            return resto.selectedText().trimmed().isEmpty() ? resto : QTextCursor();
        };
        c.setPosition(a->posicao + 1);
        if (QTextCursor resto = branco(QTextCursor::EndOfBlock); !resto.isNull())
            resto.removeSelectedText();
        else
            c.insertBlock();
        c.setPosition(a->posicao);
        if (QTextCursor resto = branco(QTextCursor::StartOfBlock); !resto.isNull()) {
            const int antes = resto.selectionEnd() - resto.selectionStart();
            resto.removeSelectedText();
            c.setPosition(a->posicao - antes);
        } else {
            c.insertBlock();
        }
        QTextBlockFormat bf = c.blockFormat();
        bf.setAlignment(Qt::AlignHCenter);
        bf.setTopMargin(4);
        bf.setBottomMargin(8);
        bf.setTextIndent(0);
        c.setBlockFormat(bf);
    }
}

Pagina::~Pagina() { --paginasVivas; }

QPixmap Pagina::Desenhar(double dpr) const
{
    QPixmap imagem(QSize(int(std::ceil(caixa.width() * dpr)), int(std::ceil(caixa.height() * dpr))));
    imagem.setDevicePixelRatio(dpr);
    imagem.fill(Qt::white);
    {
        QPainter p(&imagem);
        DesenharEm(p, dpr);
    }
    return imagem;
}

void Pagina::DesenharEm(QPainter& painter, double escala, const QRectF& recorte) const
{
    if (!existe)
        return;
    const bool duplas = escala > 1 && !figuras.isEmpty();
    for (auto f = figuras.begin(); duplas && f != figuras.end(); ++f) {
        if (f->duplaLida.isNull()) {
            f->duplaLida = QImage(f->dupla);
            if (f->duplaLida.isNull())
                f->duplaLida = f->simples;
            else
                f->duplaLida.setDevicePixelRatio(2);
        }
        documento->addResource(QTextDocument::ImageResource, QUrl(f.key()), f->duplaLida);
    }
    const QRectF caixaToda(QPointF(0, 0), QSizeF(caixa));
    const QRectF area = recorte.isNull() ? caixaToda : recorte & caixaToda;
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    painter.setClipRect(area, Qt::IntersectClip);
    QAbstractTextDocumentLayout::PaintContext contexto;
    contexto.clip = area;
    documento->documentLayout()->draw(&painter, contexto);
    painter.restore();
    for (auto f = figuras.begin(); duplas && f != figuras.end(); ++f)
        documento->addResource(QTextDocument::ImageResource, QUrl(f.key()), f->simples);
}

namespace {

// The text of a document, block by block; formulas in words (or left out), code kept or not.
QString TextoDe(const QTextDocument& d, const QHash<QString, QString>& descricoes, bool comFormulas, bool comCodigo)
{
    QStringList linhas;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
        QString linha;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            if (cf.objectType() == ObjectoFormula) {
                if (comFormulas)
                    linha += FormulaEmTexto(cf.stringProperty(PropriedadeTex));
                else
                    linha += QLatin1Char(' ');
                continue;
            }
            if (cf.isImageFormat()) {
                if (comFormulas)
                    linha += descricoes.value(cf.toImageFormat().name());
                continue;
            }
            if (!comCodigo && EhCodigo(cf)) {
                linha += QLatin1Char(' ');
                continue;
            }
            linha += fr.text();
        }
        linha.replace(QChar::LineSeparator, QLatin1Char('\n'));
        linha.replace(QChar::Nbsp, QLatin1Char(' '));
        linha = linha.trimmed();
        if (!linha.isEmpty())
            linhas << linha;
    }
    return linhas.join(QLatin1Char('\n'));
}

} // namespace

QString Pagina::TextoSimples() const { return TextoDe(*documento, descricoes, true, true); }

QString Pagina::TextoDasPalavras() const { return TextoDe(*documento, descricoes, false, false); }

QSizeF Pagina::TamanhoDoConteudo() const
{
    if (!existe)
        return {};
    // The document reports the width of what cannot be narrowed (a wide table or picture);
    // a line that a wide formula or a long word overfills shows only in its own width.
    const QSizeF s = documento->size();
    double largura = s.width() > caixa.width() ? s.width() : 0;
    QAbstractTextDocumentLayout* layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* linhas = b.layout();
        if (!linhas)
            continue;
        const double esquerda = layout->blockBoundingRect(b).left() - linhas->boundingRect().left();
        for (int k = 0; k < linhas->lineCount(); ++k) {
            const QTextLine l = linhas->lineAt(k);
            largura = std::max(largura, esquerda + l.x() + l.naturalTextWidth() + documento->documentMargin());
        }
    }
    return {largura, s.height()};
}

QList<Pagina::Ligacao> Pagina::Ligacoes() const
{
    QList<Ligacao> r;
    int ateAqui = -1; // just after the last link's text
    QAbstractTextDocumentLayout* layout = documento->documentLayout();
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        const QTextLayout* linhas = b.layout();
        if (!linhas)
            continue;
        const QPointF origem = layout->blockBoundingRect(b).topLeft();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            if (!cf.isAnchor() || cf.anchorHref().isEmpty())
                continue;
            const int inicio = fr.position() - b.position();
            const int fim = inicio + fr.length();
            // A link split into fragments (a bold word in it) is one link.
            Ligacao* l = nullptr;
            if (!r.isEmpty() && r.back().href == cf.anchorHref() && ateAqui == fr.position())
                l = &r.back();
            else {
                r.append(Ligacao());
                l = &r.back();
                l->href = cf.anchorHref();
                l->pagina = NumeroDaPagina(l->href).value_or(0);
            }
            l->texto += fr.text();
            ateAqui = fr.position() + fr.length();
            for (int k = 0; k < linhas->lineCount(); ++k) {
                const QTextLine linha = linhas->lineAt(k);
                const int de = std::max(inicio, linha.textStart());
                const int ate = std::min(fim, linha.textStart() + linha.textLength());
                if (de >= ate)
                    continue;
                const double x0 = linha.cursorToX(de), x1 = linha.cursorToX(ate);
                const QRectF area(origem.x() + std::min(x0, x1), origem.y() + linha.y(), std::abs(x1 - x0),
                                  linha.height());
                if (!l->areas.isEmpty() && std::abs(l->areas.back().top() - area.top()) < 0.5)
                    l->areas.back() = l->areas.back().united(area);
                else
                    l->areas.append(area);
            }
        }
    }
    for (Ligacao& l : r)
        l.texto = l.texto.simplified();
    return r;
}

bool Pagina::Cabe() const
{
    const QSizeF s = TamanhoDoConteudo();
    return s.width() <= caixa.width() + 0.5 && s.height() <= caixa.height() + 0.5;
}

double Pagina::MenorCorpo() const
{
    double menor = 0;
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment fr = it.fragment();
            const QTextCharFormat cf = fr.charFormat();
            if (cf.isImageFormat() || cf.objectType() == ObjectoFormula || fr.text().trimmed().isEmpty())
                continue;
            // The faces the layout really drew with, whatever way the source sized them (points,
            // pixels, <small>, <font size>): pixels at 96 dpi.
            for (const QGlyphRun& g : fr.glyphRuns()) {
                const double pontos = g.rawFont().pixelSize() * 72.0 / 96.0;
                if (menor == 0 || pontos < menor)
                    menor = pontos;
            }
        }
    }
    return menor;
}

// ---- the caches ---------------------------------------------------------------------------

namespace {

QString Chave(const QString& pasta, int numero, QSize caixa)
{
    return QStringLiteral("%1/%2/%3x%4").arg(pasta).arg(numero).arg(caixa.width()).arg(caixa.height());
}

// The pages laid out, by folder, number and box: each lives while a page widget shows it (or a
// caller holds it), so a page turned past and a window closed give theirs back. The two laid
// out last are also held here (about a third of a megabyte with their pictures and formulas;
// four held a megabyte and earned little more): the page turned from is drawn again at once
// when the reader turns back to it, and a tool or a test asking for the same page again does
// not lay it out anew.
struct PaginasGuardadas {
    QHash<QString, std::weak_ptr<const Pagina>> todas;
    std::array<std::shared_ptr<const Pagina>, 2> ultimas;
    std::size_t proxima = 0;
};

PaginasGuardadas& Paginas()
{
    static PaginasGuardadas cache;
    return cache;
}

} // namespace

std::shared_ptr<const Pagina> PaginaGuardada(const QString& pasta, int numero, QSize caixa)
{
    PaginasGuardadas& cache = Paginas();
    const QString chave = Chave(pasta, numero, caixa);
    if (std::shared_ptr<const Pagina> p = cache.todas.value(chave).lock())
        return p;
    for (auto i = cache.todas.begin(); i != cache.todas.end();)
        i = i->expired() ? cache.todas.erase(i) : std::next(i);
    EsquecerFormulasIdas();
    auto p = std::make_shared<const Pagina>(pasta, numero, caixa);
    cache.todas.insert(chave, p);
    cache.ultimas[cache.proxima] = p;
    cache.proxima = (cache.proxima + 1) % cache.ultimas.size();
    return p;
}

QPixmap PaginaDesenhada(const QString& pasta, int numero, QSize caixa, double dpr)
{
    return PaginaGuardada(pasta, numero, caixa)->Desenhar(dpr);
}

void LerPaginasDe(const QString& pasta)
{
    EsquecerPaginas();
    MudarRaizDasPaginas(pasta);
}

void EsquecerPaginas()
{
    Paginas() = PaginasGuardadas();
    FormulasCarregadas().clear();
}

#include "ComposicaoDaPagina.moc"
