// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A link of a page shown by a page picture: a control over the link's text, reached with Tab,
// followed with a click, Enter or Space, that says which page it turns to. It draws nothing but
// the focus frame; the page picture under it shows the link's text.
#include <QAbstractButton>

#include "shell/kit/ComposicaoDaPagina.h"

class LigacaoDaPagina : public QAbstractButton {
    Q_OBJECT
public:
    // Over the link's area on a page picture (`pagina`, the widget that shows that page).
    LigacaoDaPagina(QWidget* pagina, const Pagina::Ligacao& ligacao);

    int Destino() const { return destino; }

signals:
    // The link was followed: turn to page `destino` of the same window.
    void Seguida(int destino);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int destino = 0;
};

// Puts a LigacaoDaPagina over every link of a page picture that names a page of its folder.
QList<LigacaoDaPagina*> LigacoesSobre(QWidget* pagina, const Pagina& p);
