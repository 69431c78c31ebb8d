#pragma once
// The pages of text that the reference windows and the lesson show as pictures.
//
// A page's source is an HTML fragment in Qt's rich-text subset, at
// :/assets/pages/<janela>/NN.html (NN two digits). Its formulas are TeX between \( and \)
// (inline, on the baseline of the text) or \[ and \] (display, centred on a line of its own);
// each is drawn from the SVG picture :/assets/pages/formulas/<key>.svg that the tool
// tools/formulas/gerar.mjs makes from it. Pictures of the page, <img src="imagens/x.png">,
// are read beside the page. <code> is written in a monospace face.
//
// The page is laid out in a box of a fixed size in pixels at 96 dpi, with the text in Arial
// 10 pt, and drawn into a pixmap at the device pixel ratio of the screen, so it is as crisp
// at twice the scale. A page whose source does not exist is an empty white page.
#include <QHash>
#include <QList>
#include <QPixmap>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <memory>
#include <span>

#include "shell/kit/Widgets.h"

class QTextDocument;

// The folders of the pages, one a window: sintaxe, funcoes, instrucoes, comentarios, licao.
QStringList PastasDePaginas();

// The resource of a page: ":/assets/pages/sintaxe/01.html" (see LerPaginasDe).
QString RecursoDaPagina(const QString& pasta, int numero);

// The numbers of the pages whose source exists in a folder, in order.
QList<int> PaginasExistentes(const QString& pasta);

// One formula of a page source: "inline" or "display", and its TeX as written (trimmed).
struct FormulaDaPagina {
    QString modo;
    QString tex;
};

// The formulas of a page source, in order: the first opener \( or \[, then its own closer.
// A formula without its closer ends the scan.
QList<FormulaDaPagina> FormulasDaFonte(const QString& fonte);

// The name of a formula's picture: the first 16 hexadecimal digits of the SHA-1 of
// "<modo>\n<tex>"; the tool that makes the pictures computes the same.
QString ChaveDaFormula(const QString& modo, const QString& tex);

// What the picture of a formula records about itself.
struct FiguraDaFormula {
    bool existe = false;
    QString tex;
    QString modo;
    QSizeF tamanho; // pixels at 96 dpi
    double profundidade = 0; // pixels below the baseline
};
FiguraDaFormula FormulaGuardada(const QString& chave);

// A formula in a linear form a screen reader can read aloud, in Unicode ("lim de
// (f(x) − f(a))/(x − a) quando x → a⁺"), never TeX.
QString FormulaEmTexto(const QString& tex);

// The examples of expressions a page marks with <code class="expressao|valor|invalida">.
struct ExemploDaPagina {
    QString classe;
    QString texto;
};
QList<ExemploDaPagina> ExemplosDaFonte(const QString& fonte);

// The pictures a page source shows (<img src="...">) that cannot be found beside it.
QStringList FigurasEmFalta(const QString& pasta, const QString& fonte);

// The size of the page boxes, pixels at 96 dpi.
QSize CaixaDaPagina(const QString& pasta, int numero);

// A page laid out in its box.
class Pagina {
public:
    Pagina(const QString& pasta, int numero, QSize caixa);
    ~Pagina();
    Pagina(const Pagina&) = delete;
    Pagina& operator=(const Pagina&) = delete;

    QString Pasta() const { return pasta; }
    int Numero() const { return numero; }
    QSize Caixa() const { return caixa; }
    bool Existe() const { return existe; }
    QString Fonte() const { return fonte; }

    // The page as a picture of the box's size at a device pixel ratio (1, 2, ...).
    QPixmap Desenhar(double dpr) const;

    // The text of the page as a screen reader reads it: blocks on lines of their own,
    // formulas in their linear form, pictures by their alt text (<img ... alt="...">).
    QString TextoSimples() const;

    // The words of the page for a spelling check: formulas and <code> left out.
    QString TextoDasPalavras() const;

    // The size the content takes, margins included; it fits when neither side exceeds the box.
    QSizeF TamanhoDoConteudo() const;
    bool Cabe() const;

    // The smallest size of the text of the page, in points at 96 dpi (0 on an empty page).
    double MenorCorpo() const;

    QTextDocument& Documento() const { return *documento; }

private:
    QString pasta;
    int numero = 0;
    QSize caixa;
    bool existe = false;
    QString fonte;
    QHash<QString, QString> descricoes; // the alt text of each picture, by its name
    std::unique_ptr<QTextDocument> documento;
};

// The page from the program's cache, laid out once; and its picture at a device pixel ratio,
// drawn once. Turning back to a page is then instant.
std::shared_ptr<const Pagina> PaginaGuardada(const QString& pasta, int numero, QSize caixa);
QPixmap PaginaDesenhada(const QString& pasta, int numero, QSize caixa, double dpr);

// Forgets every page and picture laid out or drawn so far (benchmarks and tools).
void EsquecerPaginas();

// Reads the pages from a folder of files laid out as assets/pages (a tool that shows the
// pages being written, without building them in) instead of the program's resources.
void LerPaginasDe(const QString& pasta);

// A page picture of a window, in the place its window gives in twips: it shows its page at the
// screen's pixel ratio. To a screen reader it is a read-only document that Tab reaches, named
// by the page it is ("Página 3 de 23"), whose text is the text of the page (TextoSimples),
// read by line and by word. While it has the focus it shows a focus mark, and the keys move
// the reader's caret through the text: Up and Down by line, Ctrl+Right to the end of a word and Ctrl+Left to its start,
// Home and End to the ends of the line, Ctrl+Home and Ctrl+End to the ends of the page; every
// other key goes to the window (the page turns).
class PaginaImagem : public QLabel {
    Q_OBJECT
public:
    PaginaImagem(QWidget* parent, QRect twips, const QString& pasta, int numero, int paginas);

    QString Pasta() const { return pasta; }
    int Numero() const { return numero; }

    // The text a screen reader reads, and the caret in it (0 to its length).
    const QString& Texto() const { return texto; }
    int Cursor() const { return cursor; }
    void SetCursor(int posicao);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString pasta;
    int numero = 0;
    QString texto;
    int cursor = 0;
};

// Shows one page of a window's pages and hides the others (null entries are left out). When a
// page of them had the focus, the page shown takes it, and a screen reader reads its name and
// its first line; else the screen reader is told which page is shown ("Página 3 de 4"),
// whatever has the focus. A page shown already is left as it is.
void MostrarPagina(std::span<PaginaImagem* const> paginas, PaginaImagem* mostrada);
