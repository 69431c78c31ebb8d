// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Pagina.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QTextBoundaryFinder>

#include "shell/kit/Acessibilidade.h"
#include "shell/kit/Twips.h"

// ---- PaginaImagem -------------------------------------------------------------------------

PaginaImagem::PaginaImagem(QWidget* parent, QRect twips, const QString& pasta_, int numero_, int paginas)
    : QLabel(ControlParent(parent)), pasta(pasta_), numero(numero_)
{
    InstallAccessibility();
    PlaceTwips(this, twips);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Página %1 de %2").arg(numero).arg(paginas));
}

// The held layout counts only while its box matches the widget's size. After a resize, or while
// hidden, the page comes from the cache and is not kept here; paintEvent does the keeping.
std::shared_ptr<const Pagina> PaginaImagem::Composicao() const
{
    return pagina && pagina->Caixa() == size() ? pagina : PaginaGuardada(pasta, numero, size());
}

const QString& PaginaImagem::Texto() const
{
    // A flag of its own, since a page's text may be empty and would otherwise be read again on
    // each call.
    if (!textoLido) {
        texto = Composicao()->TextoSimples();
        textoLido = true;
    }
    return texto;
}

void PaginaImagem::SetCursor(int posicao)
{
    // Clamping needs the text's length, so the first call may lay the page out.
    posicao = std::clamp(posicao, 0, int(Texto().size()));
    if (posicao == cursor)
        return;
    cursor = posicao;
    QAccessibleTextCursorEvent movido(this, cursor);
    SendAccessibilityEvent(movido);
}

int InicioDaLinha(const QString& texto, int posicao)
{
    // A position on a line break belongs to the line it ends: in "ab\ncd", 4 gives 3 and 2 gives
    // 0. Position 0 is settled first, because lastIndexOf takes -1 as the end of the text.
    return posicao <= 0 ? 0 : int(texto.lastIndexOf(QLatin1Char('\n'), posicao - 1)) + 1;
}

int FimDaLinha(const QString& texto, int posicao)
{
    const qsizetype fim = texto.indexOf(QLatin1Char('\n'), posicao);
    return fim < 0 ? int(texto.size()) : int(fim);
}

namespace {

// The end of the word the position lies in, or of the next one; the start of the word before
// the position. Screen readers read the word between the old and the new caret.
int FimDaPalavra(const QString& texto, int posicao)
{
    // The search starts past the position, so repeated calls advance: in "ab cd", 0 gives 2 and 2
    // gives 5. With no word left, the text's end is returned.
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
    // An exact match: Ctrl with Shift is not ctrl here.
    const bool ctrl = event->modifiers() == Qt::ControlModifier;
    const bool nenhum = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
    const QString& t = Texto();
    const int inicio = InicioDaLinha(t, cursor);
    switch (event->key()) {
    case Qt::Key_Down:
        if (!nenhum)
            break;
        // The caret goes to the next line's start, not to the same column; on the last line it
        // stops at the text's end.
        SetCursor(std::min(FimDaLinha(t, cursor) + 1, int(t.size())));
        return;
    case Qt::Key_Up:
        if (!nenhum)
            break;
        // inicio - 1 is the break closing the previous line, so its start is found from there.
        SetCursor(inicio == 0 ? 0 : InicioDaLinha(t, inicio - 1));
        return;
    case Qt::Key_Home: SetCursor(ctrl ? 0 : inicio); return;
    case Qt::Key_End: SetCursor(ctrl ? int(t.size()) : FimDaLinha(t, cursor)); return;
    case Qt::Key_Right:
        if (!ctrl)
            break;
        SetCursor(FimDaPalavra(t, cursor));
        return;
    case Qt::Key_Left:
        if (!ctrl)
            break;
        SetCursor(PalavraAnterior(t, cursor));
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

void PaginaImagem::paintEvent(QPaintEvent* event)
{
    // Held from here until hideEvent, and replaced here after a resize.
    pagina = Composicao();
    QPainter p(this);
    // Straight onto the window's own picture, only what the event asks for.
    const QRect area = event->rect();
    p.fillRect(area, Qt::white);
    pagina->DesenharEm(p, devicePixelRatioF(), area);
    if (hasFocus()) {
        // The focus mark: a dotted outline just inside the page's edge.
        QPen marca(palette().color(QPalette::Highlight), 1, Qt::DotLine);
        p.setPen(marca);
        // The outline covers one pixel more than the rectangle's width: at 100 pixels wide it runs
        // from 1 to 98.
        p.drawRect(rect().adjusted(1, 1, -2, -2));
    }
}

void PaginaImagem::showEvent(QShowEvent* event)
{
    // The callback is emptied before it runs, so showing the page again cannot repeat it.
    QLabel::showEvent(event);
    if (primeiraMostra)
        std::exchange(primeiraMostra, nullptr)();
}

void PaginaImagem::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    pagina.reset();
}

void MostrarPagina(std::span<PaginaImagem* const> paginas, PaginaImagem* mostrada)
{
    // Read before anything is shown or hidden, as hiding a focused widget moves the focus.
    bool focada = false;
    for (PaginaImagem* pagina : paginas)
        focada = focada || (pagina && pagina->isAncestorOf(QApplication::focusWidget()));
    // Relative to the parent, so a page counts as shown even before its window is. mostrada must
    // not be null.
    const bool jaMostrada = mostrada->isVisibleTo(mostrada->parentWidget());
    if (!jaMostrada)
        mostrada->SetCursor(0);
    // Shown and focused before the others are hidden, so the focus passes straight to it.
    mostrada->show();
    if (focada)
        mostrada->setFocus(Qt::OtherFocusReason);
    for (PaginaImagem* pagina : paginas)
        if (pagina && pagina != mostrada)
            pagina->hide();
    if (!focada && !jaMostrada) {
        const QString& texto = mostrada->Texto();
        // An empty first line leaves only the page's name to announce.
        const QString titulo = texto.left(FimDaLinha(texto, 0)).trimmed();
        Announce(mostrada,
                 titulo.isEmpty() ? mostrada->accessibleName()
                                  : mostrada->accessibleName() + QStringLiteral(": ") + titulo);
    }
}
