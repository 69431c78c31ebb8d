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
    setAccessibleDescription(PaginaGuardada(pasta, numero, size())->TextoSimples());
}

void PaginaImagem::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.drawPixmap(0, 0, PaginaDesenhada(pasta, numero, size(), devicePixelRatioF()));
}
