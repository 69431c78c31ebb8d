// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pages of text that the reference windows and the lesson show as pictures: the widget that
// shows one. Reading a page's source is FontesDasPaginas, laying it out ComposicaoDaPagina.
#include "shell/kit/ComposicaoDaPagina.h"
#include "shell/kit/Widgets.h"

// A page picture of a window, in the place its window gives in twips: it shows its page at the
// screen's pixel ratio; its accessible name says which page it is ("Página 3 de 23") and its
// description is the text of the page. It holds its page laid out for its life, and the page's
// picture only while it is shown: a window of 23 pages keeps one picture, and closing it gives
// back its layouts.
class PaginaImagem : public QLabel {
    Q_OBJECT
public:
    PaginaImagem(QWidget* parent, QRect twips, const QString& pasta, int numero, int paginas);

    QString Pasta() const { return pasta; }
    int Numero() const { return numero; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QString pasta;
    int numero = 0;
    std::shared_ptr<const Pagina> pagina;
    QPixmap desenho;
};
