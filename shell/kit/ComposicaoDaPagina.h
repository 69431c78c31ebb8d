// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A page of text laid out in its box, as the reference windows and the lesson show it.
//
// Each formula of the page is drawn from the SVG picture <root>/formulas/<key>.svg that the
// tool tools/formulas/gerar.mjs makes from it; a formula with a fault shows as its TeX. Pictures
// of the page, <img src="imagens/x.png">, are read beside the page, with imagens/x@2x.png
// where there is one for a screen of twice the scale. <code> is written in a monospace face.
//
// The page is laid out in a box of a fixed size in pixels at 96 dpi, with the text in Arial
// 10 pt, and drawn at the device pixel ratio of the screen (straight onto the window, or into a
// picture), so it is as crisp at twice the scale. A page whose source does not exist is an
// empty white page.
#include <QHash>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

#include "shell/kit/FontesDasPaginas.h"

class QPainter;
class QTextDocument;
struct FormulaCarregada;

// What the picture of a formula records about itself.
struct FiguraDaFormula {
    bool existe = false;
    QString tex;
    QString modo;
    QSizeF tamanho; // pixels at 96 dpi
    double profundidade = 0; // pixels below the baseline
};
FiguraDaFormula FormulaGuardada(const QString& chave);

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

    // The page as a picture of the box's size at a device pixel ratio (1, 2, ...): DesenharEm
    // on white.
    QPixmap Desenhar(double dpr) const;

    // The page drawn onto a painter, its box from the painter's origin, one pixel at 96 dpi a
    // unit of the painter: text and formulas as the painter keeps them (vector paths and text
    // in a PDF), the pictures as pictures. The painter shows the page enlarged `escala` times;
    // above 1 the pictures that have a drawing at twice the size are drawn from it (read the
    // first time, and kept with the page). Only what lies in `recorte` (units of the page) is
    // drawn, when it is given: the region a paint event asks for.
    void DesenharEm(QPainter& painter, double escala, const QRectF& recorte = QRectF()) const;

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

    // The links of the page (<a href="NN.html">, a page of the same folder): the page they turn
    // to, their text, and the places their text takes on the page, one a line it runs on.
    struct Ligacao {
        int pagina = 0; // 0: the link names no page of the folder
        QString href;
        QString texto;
        QList<QRectF> areas; // pixels at 96 dpi, from the page's top left corner
    };
    QList<Ligacao> Ligacoes() const;

    QTextDocument& Documento() const { return *documento; }

private:
    QString pasta;
    int numero = 0;
    QSize caixa;
    bool existe = false;
    QString fonte;
    QHash<QString, QString> descricoes; // the alt text of each picture, by its name
    struct Figura {
        QImage simples; // at its size
        QString dupla; // the file of its drawing at twice its size (name@2x.png)
        mutable QImage duplaLida; // that drawing, once the page is drawn at twice the scale
    };
    QHash<QString, Figura> figuras; // the pictures that have a drawing at twice the size, by their names
    // The formula pictures the page shows, by their keys: shared with the other pages laid
    // out that show them, they go with the last of those pages.
    QHash<QString, std::shared_ptr<FormulaCarregada>> formulas;
    std::unique_ptr<QTextDocument> documento;
};

// The page laid out, shared by all who ask for it while any of them holds it; and its picture
// at a device pixel ratio, drawn from it (about a millisecond or two from a page laid out).
std::shared_ptr<const Pagina> PaginaGuardada(const QString& pasta, int numero, QSize caixa);
QPixmap PaginaDesenhada(const QString& pasta, int numero, QSize caixa, double dpr);

// Forgets every page laid out so far (benchmarks and tools); the pages still held stay with
// their holders, and with them the formula pictures they show.
void EsquecerPaginas();

// How many pages laid out, and how many formula pictures read (each with its renderers), are
// alive now, whoever holds them: what the windows showing pages keep in memory.
int PaginasVivas();
int FormulasVivas();

// Reads the pages from a folder of files laid out as assets/pages (a tool that shows the
// pages being written, without building them in) instead of the program's resources.
void LerPaginasDe(const QString& pasta);
