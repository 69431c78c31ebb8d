// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Animacao.h"

#include <algorithm>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

namespace {

constexpr int EsperaDaPausa = 50;

// Sets a flag for the life of a scope and gives back the value it had.
class Marca {
public:
    Marca(bool& flag, bool valor) : flag(flag), antes(flag) { flag = valor; }
    ~Marca() { flag = antes; }
    Marca(const Marca&) = delete;
    Marca& operator=(const Marca&) = delete;

private:
    bool& flag;
    bool antes;
};

bool PodeTerOFoco(const QWidget* controlo, const QWidget* janela)
{
    return controlo->window() == janela && controlo->isVisible() && controlo->isEnabled()
        && (controlo->focusPolicy() & Qt::TabFocus);
}

// Where the focus goes back to after an animation: `origem` when it can take the focus, else
// the first control after it in the Tab order that can; null when none can.
QWidget* FocoDevolvido(QWidget* origem)
{
    const QWidget* janela = origem->window();
    QWidget* controlo = origem;
    do {
        if (PodeTerOFoco(controlo, janela))
            return controlo;
        controlo = controlo->nextInFocusChain();
    } while (controlo && controlo != origem);
    return nullptr;
}

// Counts a wait for as long as it lasts.
class Espera {
public:
    explicit Espera(int& contador) : contador(contador) { ++contador; }
    ~Espera() { --contador; }
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;

private:
    int& contador;
};

} // namespace

bool Animacao::EsperarPasso()
{
    const Espera espera(esperas);
    if (!velocidade)
        qFatal("Animacao: the window has no speed bar; it creates its HScroll1 in its constructor");
    Sleep(velocidade->Value());
    // A pause asked for from this step suspends this animation, even when the animation itself
    // runs inside a pause.
    const Marca passo(pausaEmEspera, false);
    DoEvents();
    return !janela.Interrompida();
}

void Animacao::Pausa(QWidget* parar, QWidget* continuar)
{
    continuar->show();
    continuar->setEnabled(true);
    parar->hide();
    retomar = false;
    if (pausaEmEspera)
        return;
    const Marca emEspera(pausaEmEspera, true);
    const Espera espera(esperas);
    // The animation that dispatched this click waits underneath until a resume.
    while (!retomar) {
        Sleep(EsperaDaPausa);
        DoEvents();
        if (janela.Interrompida())
            return;
    }
}

void Animacao::Retoma(QWidget* parar, QWidget* continuar)
{
    continuar->hide();
    parar->show();
    retomar = true;
}

RepinturasAgrupadas::RepinturasAgrupadas(QWidget& janela) : janela(&janela)
{
    temporizador.setSingleShot(true);
    connect(&temporizador, &QTimer::timeout, this, &RepinturasAgrupadas::Soltar);
    janela.installEventFilter(this);
}

RepinturasAgrupadas::~RepinturasAgrupadas()
{
    if (!janela)
        return;
    janela->removeEventFilter(this);
    if (temporizador.isActive()) {
        temporizador.stop();
        Soltar();
    }
}

// A window's repaint is one request to its top-level widget, which then paints every area asked
// for since and hands it to the display; no other request is made until it has been handled. A
// request held back is handed over by Soltar.
bool RepinturasAgrupadas::eventFilter(QObject* alvo, QEvent* evento)
{
    if (evento->type() != QEvent::UpdateRequest || alvo != janela || aSoltar)
        return false;
    if (!ultima.isValid() || ultima.elapsed() >= Intervalo) {
        ultima.restart();
        return false;
    }
    if (!temporizador.isActive())
        temporizador.start(int(std::max<qint64>(1, Intervalo - ultima.elapsed())));
    return true;
}

void RepinturasAgrupadas::Soltar()
{
    if (!janela)
        return;
    ultima.restart();
    aSoltar = true;
    QEvent pedido(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(janela, &pedido);
    aSoltar = false;
}

ControlosBloqueados::ControlosBloqueados(Window& janela, const std::vector<QWidget*>& bloqueados,
                                         const std::vector<QWidget*>& soDurante, QWidget* origem)
    : janela(&janela), origem(origem), repinturas(janela)
{
    for (QWidget* controlo : bloqueados) {
        this->bloqueados.emplace_back(controlo);
        controlo->setEnabled(false);
    }
    for (QWidget* controlo : soDurante) {
        this->soDurante.emplace_back(controlo);
        controlo->setEnabled(true);
    }
}

ControlosBloqueados::~ControlosBloqueados()
{
    for (const QPointer<QWidget>& controlo : bloqueados)
        if (controlo)
            controlo->setEnabled(true);
    for (const QPointer<QWidget>& controlo : soDurante)
        if (controlo)
            controlo->setEnabled(false);
    if (!janela || janela->Interrompida() || !origem)
        return;
    if (QWidget* foco = FocoDevolvido(origem))
        foco->setFocus(Qt::OtherFocusReason);
}

void PermitirControlos(std::initializer_list<QWidget*> controlos, bool permitidos)
{
    for (QWidget* controlo : controlos)
        controlo->setEnabled(permitidos);
}
