// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Pagina.h"

#include <QPainter>

#include "shell/kit/Twips.h"

// ---- PaginaImagem -------------------------------------------------------------------------

PaginaImagem::PaginaImagem(QWidget* parent, QRect twips, const QString& pasta_, int numero_, int paginas)
    : QLabel(ControlParent(parent)), pasta(pasta_), numero(numero_)
{
    PlaceTwips(this, twips);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("Página %1 de %2").arg(numero).arg(paginas));
    pagina = PaginaGuardada(pasta, numero, size());
    setAccessibleDescription(pagina->TextoSimples());
}

void PaginaImagem::paintEvent(QPaintEvent*)
{
    const double dpr = devicePixelRatioF();
    if (pagina->Caixa() != size()) {
        pagina = PaginaGuardada(pasta, numero, size());
        desenho = QPixmap();
    }
    if (desenho.isNull() || desenho.devicePixelRatio() != dpr)
        desenho = pagina->Desenhar(dpr);
    QPainter p(this);
    p.drawPixmap(0, 0, desenho);
}

void PaginaImagem::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    desenho = QPixmap();
}
