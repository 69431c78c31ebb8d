#include "shell/kit/Pagina.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCache>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QRawFont>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

#include "canvas/Fonts.h"
#include "shell/kit/Acessibilidade.h"
#include "shell/kit/TexEmTexto.h"
#include "shell/kit/Twips.h"

namespace {

constexpr int ObjectoFormula = QTextFormat::UserObject + 1;
constexpr int PropriedadeChave = QTextFormat::UserProperty + 1;
constexpr int PropriedadeTex = QTextFormat::UserProperty + 2;
constexpr int PropriedadeDisplay = QTextFormat::UserProperty + 3;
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

QString SemEntidades(QString texto)
{
    texto.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    texto.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    texto.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    texto.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    texto.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return texto;
}

// A formula picture, read once, with one renderer a colour of ink.
struct FormulaCarregada {
    FiguraDaFormula figura;
    QByteArray svg;
    QHash<QRgb, std::shared_ptr<QSvgRenderer>> renderers;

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
};

QString& Raiz()
{
    static QString raiz = QStringLiteral(":/assets/pages");
    return raiz;
}

QHash<QString, std::shared_ptr<FormulaCarregada>>& FormulasCarregadas()
{
    static QHash<QString, std::shared_ptr<FormulaCarregada>> cache;
    return cache;
}

FormulaCarregada& Formula(const QString& chave)
{
    auto& f = FormulasCarregadas()[chave];
    if (f)
        return *f;
    f = std::make_shared<FormulaCarregada>();
    QFile ficheiro(QStringLiteral("%1/formulas/%2.svg").arg(Raiz(), chave));
    if (!ficheiro.open(QIODevice::ReadOnly))
        return *f;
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
    return *f;
}

// Draws the formulas of the pages inside the text. The layout puts an inline object aligned
// in the middle with (height + x/2) / 2 above the baseline, x the x-height of its font; the
// object is made tall enough that the picture, its own baseline on the text's baseline, fits
// inside. A display formula is alone on its line: its object is just the picture, standing on
// the line.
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
        FormulaCarregada& f = Formula(format.stringProperty(PropriedadeChave));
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
        FormulaCarregada& f = Formula(format.stringProperty(PropriedadeChave));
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

DesenhoDeFormulas* Desenho()
{
    static DesenhoDeFormulas* desenho = new DesenhoDeFormulas;
    return desenho;
}

struct Posicao {
    int inicio = 0;
    int fim = 0; // just after the closer
    FormulaDaPagina formula;
};

QList<Posicao> PosicoesDasFormulas(const QString& fonte)
{
    QList<Posicao> achadas;
    int i = 0;
    for (;;) {
        const int a = fonte.indexOf(QStringLiteral("\\("), i);
        const int b = fonte.indexOf(QStringLiteral("\\["), i);
        if (a < 0 && b < 0)
            break;
        const int inicio = a < 0 ? b : b < 0 ? a : std::min(a, b);
        const bool display = inicio == b;
        const int fecho = fonte.indexOf(display ? QStringLiteral("\\]") : QStringLiteral("\\)"), inicio + 2);
        if (fecho < 0)
            break;
        achadas.append({inicio,
                        fecho + 2,
                        {display ? QStringLiteral("display") : QStringLiteral("inline"),
                         fonte.mid(inicio + 2, fecho - inicio - 2).trimmed()}});
        i = fecho + 2;
    }
    return achadas;
}

bool EhCodigo(const QTextCharFormat& f)
{
    return f.fontFixedPitch() || f.fontFamilies().toStringList().contains(FaceDoCodigo);
}

} // namespace

QStringList PastasDePaginas()
{
    return {QStringLiteral("sintaxe"), QStringLiteral("funcoes"), QStringLiteral("instrucoes"),
            QStringLiteral("comentarios"), QStringLiteral("licao")};
}

QString RecursoDaPagina(const QString& pasta, int numero)
{
    return QStringLiteral("%1/%2/%3.html").arg(Raiz(), pasta).arg(numero, 2, 10, QLatin1Char('0'));
}

QList<int> PaginasExistentes(const QString& pasta)
{
    QList<int> numeros;
    static const QRegularExpression nome(QStringLiteral("^(\\d\\d)\\.html$"));
    for (const QString& f : QDir(Raiz() + QLatin1Char('/') + pasta).entryList(QDir::Files, QDir::Name)) {
        const auto m = nome.match(f);
        if (m.hasMatch())
            numeros.append(m.captured(1).toInt());
    }
    std::sort(numeros.begin(), numeros.end());
    return numeros;
}

QList<FormulaDaPagina> FormulasDaFonte(const QString& fonte)
{
    QList<FormulaDaPagina> r;
    for (const Posicao& p : PosicoesDasFormulas(fonte))
        r.append(p.formula);
    return r;
}

QString ChaveDaFormula(const QString& modo, const QString& tex)
{
    const QByteArray dados = (modo + QLatin1Char('\n') + tex).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(dados, QCryptographicHash::Sha1).toHex().left(16));
}

FiguraDaFormula FormulaGuardada(const QString& chave) { return Formula(chave).figura; }

QString FormulaEmTexto(const QString& tex) { return TexEmTexto(SemEntidades(tex)); }

QList<ExemploDaPagina> ExemplosDaFonte(const QString& fonte)
{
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
        if (!QFile::exists(QStringLiteral("%1/%2/%3").arg(Raiz(), pasta, src)))
            r << src;
    }
    return r;
}

QSize CaixaDaPagina(const QString& pasta, int numero)
{
    if (pasta == QLatin1String("sintaxe") || pasta == QLatin1String("funcoes"))
        return {Twips(7035), Twips(9735)};
    if (pasta == QLatin1String("instrucoes") && numero == 17)
        return {Twips(8835), Twips(9480)};
    if (pasta == QLatin1String("instrucoes") || pasta == QLatin1String("comentarios"))
        return {Twips(8835), Twips(9375)};
    return {Twips(5595), Twips(9315)};
}

// ---- Pagina -------------------------------------------------------------------------------

Pagina::Pagina(const QString& pasta_, int numero_, QSize caixa_)
    : pasta(pasta_), numero(numero_), caixa(caixa_), documento(std::make_unique<QTextDocument>())
{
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
    const QString pastaDaPagina = QStringLiteral("%1/%2/").arg(Raiz(), pasta);

    // Each formula becomes an image named after its picture, then a formula object.
    QString html;
    int desde = 0;
    const QList<Posicao> posicoes = PosicoesDasFormulas(fonte);
    for (const Posicao& p : posicoes) {
        html += fonte.mid(desde, p.inicio - desde);
        html += QStringLiteral("<img src=\"%1%2:%3\">")
                    .arg(PrefixoFormula, p.formula.modo, ChaveDaFormula(p.formula.modo, p.formula.tex));
        desde = p.fim;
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
        if (!figura.isNull())
            d.addResource(QTextDocument::ImageResource, QUrl(nome), figura);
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
    for (const Posicao& p : posicoes)
        texDaChave.insert(ChaveDaFormula(p.formula.modo, p.formula.tex), p.formula.tex);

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
        novo.setVerticalAlignment(a->display ? QTextCharFormat::AlignNormal : QTextCharFormat::AlignMiddle);
        novo.setFont(f.font().resolve(d.defaultFont()));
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

Pagina::~Pagina() = default;

QPixmap Pagina::Desenhar(double dpr) const
{
    QPixmap imagem(QSize(int(std::ceil(caixa.width() * dpr)), int(std::ceil(caixa.height() * dpr))));
    imagem.setDevicePixelRatio(dpr);
    imagem.fill(Qt::white);
    if (!existe)
        return imagem;
    QPainter p(&imagem);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    documento->drawContents(&p, QRectF(QPointF(0, 0), QSizeF(caixa)));
    return imagem;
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

QHash<QString, std::shared_ptr<const Pagina>>& Paginas()
{
    static QHash<QString, std::shared_ptr<const Pagina>> cache;
    return cache;
}

// The pictures drawn, up to 64 MB of them (about 25 pages at twice the scale); the pages
// seen longest ago go first.
QCache<QString, QPixmap>& Desenhos()
{
    static QCache<QString, QPixmap> cache(64 * 1024);
    return cache;
}

} // namespace

std::shared_ptr<const Pagina> PaginaGuardada(const QString& pasta, int numero, QSize caixa)
{
    auto& p = Paginas()[Chave(pasta, numero, caixa)];
    if (!p)
        p = std::make_shared<const Pagina>(pasta, numero, caixa);
    return p;
}

QPixmap PaginaDesenhada(const QString& pasta, int numero, QSize caixa, double dpr)
{
    const QString chave = Chave(pasta, numero, caixa) + QStringLiteral("@%1").arg(dpr);
    if (const QPixmap* p = Desenhos().object(chave))
        return *p;
    auto* p = new QPixmap(PaginaGuardada(pasta, numero, caixa)->Desenhar(dpr));
    const QPixmap desenho = *p;
    Desenhos().insert(chave, p, std::max<qsizetype>(1, qsizetype(p->width()) * p->height() * 4 / 1024));
    return desenho;
}

void LerPaginasDe(const QString& pasta)
{
    EsquecerPaginas();
    Raiz() = pasta;
}

void EsquecerPaginas()
{
    Desenhos().clear();
    Paginas().clear();
    FormulasCarregadas().clear();
}

// ---- PaginaImagem -------------------------------------------------------------------------

PaginaImagem::PaginaImagem(QWidget* parent, QRect twips, const QString& pasta_, int numero_, int paginas)
    : QLabel(ControlParent(parent)), pasta(pasta_), numero(numero_)
{
    InstalarAcessibilidade();
    PlaceTwips(this, twips);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Página %1 de %2").arg(numero).arg(paginas));
    texto = PaginaGuardada(pasta, numero, size())->TextoSimples();
}

void PaginaImagem::SetCursor(int posicao)
{
    posicao = std::clamp(posicao, 0, int(texto.size()));
    if (posicao == cursor)
        return;
    cursor = posicao;
    QAccessibleTextCursorEvent movido(this, cursor);
    EnviarAcessibilidade(movido);
}

namespace {

// The start of the line the position lies on, and of the line after it (the length at the end).
int InicioDaLinha(const QString& texto, int posicao)
{
    return posicao <= 0 ? 0 : int(texto.lastIndexOf(QLatin1Char('\n'), posicao - 1)) + 1;
}

int FimDaLinha(const QString& texto, int posicao)
{
    const qsizetype fim = texto.indexOf(QLatin1Char('\n'), posicao);
    return fim < 0 ? int(texto.size()) : int(fim);
}

// The end of the word the position lies in, or of the next one; the start of the word before
// the position. Screen readers read the word between the old and the new caret.
int FimDaPalavra(const QString& texto, int posicao)
{
    QTextBoundaryFinder palavras(QTextBoundaryFinder::Word, texto);
    palavras.setPosition(posicao);
    for (qsizetype p = palavras.toNextBoundary(); p >= 0; p = palavras.toNextBoundary())
        if (palavras.boundaryReasons() & QTextBoundaryFinder::EndOfItem)
            return int(p);
    return int(texto.size());
}

int PalavraAnterior(const QString& texto, int posicao)
{
    QTextBoundaryFinder palavras(QTextBoundaryFinder::Word, texto);
    palavras.setPosition(posicao);
    for (qsizetype p = palavras.toPreviousBoundary(); p >= 0; p = palavras.toPreviousBoundary())
        if (palavras.boundaryReasons() & QTextBoundaryFinder::StartOfItem)
            return int(p);
    return 0;
}

} // namespace

void PaginaImagem::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const bool nenhum = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const int inicio = InicioDaLinha(texto, cursor);
    switch (event->key()) {
    case Qt::Key_Down:
        if (!nenhum)
            break;
        SetCursor(std::min(FimDaLinha(texto, cursor) + 1, int(texto.size())));
        return;
    case Qt::Key_Up:
        if (!nenhum)
            break;
        SetCursor(inicio == 0 ? 0 : InicioDaLinha(texto, inicio - 1));
        return;
    case Qt::Key_Home: SetCursor(ctrl ? 0 : inicio); return;
    case Qt::Key_End: SetCursor(ctrl ? int(texto.size()) : FimDaLinha(texto, cursor)); return;
    case Qt::Key_Right:
        if (!ctrl)
            break;
        SetCursor(FimDaPalavra(texto, cursor));
        return;
    case Qt::Key_Left:
        if (!ctrl)
            break;
        SetCursor(PalavraAnterior(texto, cursor));
        return;
    default: break;
    }
    QLabel::keyPressEvent(event);
}

void PaginaImagem::focusInEvent(QFocusEvent* event)
{
    QLabel::focusInEvent(event);
    update();
}

void PaginaImagem::focusOutEvent(QFocusEvent* event)
{
    QLabel::focusOutEvent(event);
    update();
}

void PaginaImagem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, PaginaDesenhada(pasta, numero, size(), devicePixelRatioF()));
    if (hasFocus()) {
        // The focus mark: a dotted outline just inside the page's edge.
        QPen marca(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        p.setPen(marca);
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void MostrarPagina(std::span<PaginaImagem* const> paginas, PaginaImagem* mostrada)
{
    bool focada = false;
    for (PaginaImagem* pagina : paginas)
        focada = focada || (pagina && pagina->hasFocus());
    const bool jaMostrada = mostrada->isVisibleTo(mostrada->parentWidget());
    if (!jaMostrada)
        mostrada->SetCursor(0);
    mostrada->show();
    if (focada)
        mostrada->setFocus(Qt::OtherFocusReason);
    for (PaginaImagem* pagina : paginas)
        if (pagina && pagina != mostrada)
            pagina->hide();
    if (!focada && !jaMostrada) {
        const QString& texto = mostrada->Texto();
        const QString titulo = texto.left(FimDaLinha(texto, 0)).trimmed();
        Anunciar(mostrada,
                 titulo.isEmpty() ? mostrada->accessibleName()
                                  : mostrada->accessibleName() + QStringLiteral(": ") + titulo);
    }
}

#include "Pagina.moc"
