// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/LigacaoDaPagina.h"

#include <QKeyEvent>
#include <QPainter>

#include <cmath>

#include "shell/kit/Acessibilidade.h"

// Lays transparent buttons over the links of a page picture and turns a click or a key press into
// a signal with the number of the page to turn to. LigacoesSobre makes one button for each usable
// link, and the constructor places it from the link's areas. Mouse, Space and Enter all end in
// clicked, which is passed on as Seguida, so a window needs to listen to that signal alone.
LigacaoDaPagina::LigacaoDaPagina(QWidget* pagina, const Pagina::Ligacao& ligacao)
    : QAbstractButton(pagina), destino(ligacao.pagina)
{
    InstallAccessibility();
    QRectF area;
    for (const QRectF& a : ligacao.areas)
        area = area.united(a);
    // The bounds are rounded outwards, less 1 at the right and bottom because QRect's corner point
    // is inclusive, then widened a pixel at each side. From 10.3 to 20.2 gives 10 to 20, then 9 to
    // 21.
    setGeometry(QRect(QPoint(int(std::floor(area.left())), int(std::floor(area.top()))),
                      QPoint(int(std::ceil(area.right())) - 1, int(std::ceil(area.bottom())) - 1))
                    .adjusted(-1, 0, 1, 0));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setText(ligacao.texto);
    setAccessibleName(ligacao.texto);
    setAccessibleDescription(QStringLiteral("Ir para a página %1.").arg(destino));
    setToolTip(QStringLiteral("Ir para a página %1.").arg(destino));
    connect(this, &QAbstractButton::clicked, this, [this] { emit Seguida(destino); });
}

void LigacaoDaPagina::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    // A dotted frame in the links' blue, whatever the style and however the focus came.
    QPainter p(this);
    p.setPen(QPen(QColor(0x00, 0x00, 0xC0), 1, Qt::DotLine));
    p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void LigacaoDaPagina::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QList<LigacaoDaPagina*> LigacoesSobre(QWidget* pagina, const Pagina& p)
{
    QList<LigacaoDaPagina*> r;
    // A link without a page number or without an area has nowhere to go or to stand, and gets no
    // button.
    for (const Pagina::Ligacao& l : p.Ligacoes())
        if (l.pagina > 0 && !l.areas.isEmpty())
            r << new LigacaoDaPagina(pagina, l);
    return r;
}
