// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pages of text that the reference windows and the lesson show as pictures: the widget that
// shows one. Reading a page's source is FontesDasPaginas, laying it out ComposicaoDaPagina.
#include <functional>
#include <memory>
#include <span>

#include <QString>

#include "shell/kit/ComposicaoDaPagina.h"
#include "shell/kit/Widgets.h"

// A page picture of a window, in the place its window gives in twips: it shows its page at the
// screen's pixel ratio. To a screen reader it is a read-only document that Tab reaches, named
// by the page it is ("Página 3 de 23"), whose text is the text of the page (TextoSimples),
// read by line and by word. While it has the focus it shows a focus mark, and the keys move
// the reader's caret through the text: Up and Down by line, Ctrl+Right to the end of a word and Ctrl+Left to its start,
// Home and End to the ends of the line, Ctrl+Home and Ctrl+End to the ends of the page; every
// other key goes to the window (the page turns).
// It holds its page laid out only while it is shown, and draws it straight from that layout:
// a window of 23 pages keeps one page laid out, and closing it gives that back. For its life
// it keeps only its text, read when first asked for (the links over it are controls of their
// own, which its window makes when the page is first shown: PrimeiraMostra).
class PaginaImagem : public QLabel {
    Q_OBJECT
public:
    PaginaImagem(QWidget* parent, QRect twips, const QString& pasta, int numero, int paginas);

    QString Pasta() const { return pasta; }
    int Numero() const { return numero; }

    // The page laid out at the widget's size: the one held while it is shown, else from the
    // cache of layouts (laid out anew when it holds none).
    std::shared_ptr<const Pagina> Composicao() const;
    // The text a screen reader reads, and the caret in it (0 to its length).
    const QString& Texto() const;
    int Cursor() const { return cursor; }
    void SetCursor(int posicao);
    // Done once, when the page is first shown, before it is painted (a page never shown lays
    // nothing out).
    void PrimeiraMostra(std::function<void()> feito) { primeiraMostra = std::move(feito); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QString pasta;
    int numero = 0;
    std::shared_ptr<const Pagina> pagina; // while it is shown
    mutable QString texto;
    mutable bool textoLido = false;
    int cursor = 0;
    std::function<void()> primeiraMostra;
};

// In a page's text (Texto): the start of the line a position lies on, and the end of that line
// before its line break (the text's length on the last line).
int InicioDaLinha(const QString& texto, int posicao);
int FimDaLinha(const QString& texto, int posicao);

// Shows one page of a window's pages and hides the others (null entries are left out). When a
// page of them had the focus (or a link on it), the page shown takes it, and a screen reader reads its name and
// its first line; else the screen reader is told which page is shown ("Página 3 de 4"),
// whatever has the focus. A page shown already is left as it is.
void MostrarPagina(std::span<PaginaImagem* const> paginas, PaginaImagem* mostrada);
