// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pacing every animation of the program shares: the wait between two steps, the step that
// draws, waits and erases, the pause that waits inside its own handler until a resume, and the
// blocking of a window's controls while an animation runs (ControlosBloqueados).
//
// Everything runs on the one user-interface thread. An animation draws a step, waits for the
// value of its window's speed bar (milliseconds: 10 at the left end, 0 at the right end), lets
// the event pump run once and erases the step. A click on the pause button is dispatched from
// that pump: its handler waits in a loop of its own (50 ms sleep, one pump) until the resume
// button sets the window's resume flag, and the animation stays suspended underneath. When the
// window is closed or the program is ending meanwhile, the wait answers false and the pause
// loop returns, so the animation unwinds at once and draws nothing on a closed window.
#include <initializer_list>
#include <utility>
#include <vector>

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include "canvas/PlotCanvas.h"
#include "shell/kit/Window.h"

class QWidget;
class SpeedBar;

class Animacao {
public:
    // `retomar` is the window's own resume flag (its `Retomar`), cleared by a pause and set by a
    // resume. `velocidade` is the window's own member that holds its speed bar (its `HScroll1`):
    // every wait reads the bar through it anew, so moving the thumb during an animation changes
    // the pace at once. The window creates the bar in its constructor, before any animation.
    Animacao(Window& janela, bool& retomar, SpeedBar* const& velocidade)
        : janela(janela), retomar(retomar), velocidade(velocidade)
    {
    }
    // Only a member that outlives the animation will do, never a temporary pointer.
    Animacao(Window& janela, bool& retomar, SpeedBar*&& velocidade) = delete;

    // Sleeps for the speed bar's value, then lets the event pump run once. False when the
    // window was closed or the program is ending meanwhile: the animation returns at once.
    bool EsperarPasso();

    // One step of an animation: `desenho` is drawn in not-merge-pen (what it covers is
    // inverted), stays for the wait and is drawn again in invert, which gives back the white
    // background and every pixel already in the pen colour. When the canvas was drawn anew
    // during the wait (see AssinalarRedesenho), the erase is left out: the lines it would invert
    // are gone, and inverting their place would leave dark traces on the fresh drawing. The draw
    // mode stays invert afterwards. False when the animation must return at once.
    template <class Desenho> bool DesenharEsperarApagar(PlotCanvas& tela, Desenho&& desenho)
    {
        const unsigned antes = redesenhos;
        tela.SetDrawMode(DrawMode::NotMergePen);
        desenho();
        if (!EsperarPasso())
            return false;
        tela.SetDrawMode(DrawMode::Invert);
        if (redesenhos == antes)
            desenho();
        return true;
    }

    // Tells the animation that the canvas was cleared and drawn anew (an activation redraws it).
    void AssinalarRedesenho() { ++redesenhos; }

    // True while an animation of this window waits between its steps or in a pause: the only
    // times the event pump runs during an animation, so anything a click or a key starts then
    // finds it running.
    bool EmCurso() const { return esperas > 0; }

    // The pause: shows and enables `continuar`, hides `parar`, clears the resume flag, then
    // sleeps 50 ms and lets the pump run, over and over, until the flag is set, the window is
    // closed or the program ends. It returns only then. A pause asked for while another one
    // waits (a second pause button, a press queued before the first pause hid its button) swaps
    // its faces and returns: the waiting pause waits on the same flag, and a loop nested inside
    // it would only hold the caller longer. A pause asked for from an animation that runs
    // inside a pause (started while the window was paused) waits as usual.
    void Pausa(QWidget* parar, QWidget* continuar);

    // The resume: hides `continuar`, shows `parar` and sets the resume flag; the waiting pause
    // sees it within 50 ms.
    void Retoma(QWidget* parar, QWidget* continuar);

private:
    Window& janela;
    bool& retomar;
    SpeedBar* const& velocidade;
    unsigned redesenhos = 0;
    // A pause loop waits now, with no animation step run from inside it.
    bool pausaEmEspera = false;
    // Waits under way now: a step's or a pause's (EmCurso).
    int esperas = 0;
};

// The repaints of a window held together for the life of an animation. At speed 0 a step
// takes well under a millisecond and each lets the event pump run, which would paint and hand
// the changed area to the display thousands of times a second, more than any screen shows.
// Meanwhile the window is painted at most once every RepinturasAgrupadas::Intervalo ms: a
// repaint asked for sooner waits, with everything asked for after it, until that much time
// has passed since the last one (a timer sees to it even while a pause waits). The drawing into
// the canvases' images stays per step. When the guard goes, what is still held is painted at
// once, so the last step of every animation is shown.
class RepinturasAgrupadas : public QObject {
public:
    static constexpr int Intervalo = 8;

    explicit RepinturasAgrupadas(QWidget& janela);
    ~RepinturasAgrupadas() override;
    RepinturasAgrupadas(const RepinturasAgrupadas&) = delete;
    RepinturasAgrupadas& operator=(const RepinturasAgrupadas&) = delete;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void Soltar();

    QPointer<QWidget> janela;
    QElapsedTimer ultima;
    QTimer temporizador;
    bool aSoltar = false;
};

// The controls of a window held for the life of an animation, as the hourglass is held for a
// drawing: `bloqueados` are disabled now and enabled again when the guard goes, `soDurante`
// (a pause pair that only an animation uses) enabled now and disabled then, on whatever path
// the animation leaves: its end, an early return, the window closed or the program ending
// meanwhile. Then, while the window is still in use, the focus goes back to `origem`, the
// control that started the animation (or, when it cannot take the focus, to the next control
// after it in the Tab order that can), wherever the blocking or the student left it meanwhile.
// Meanwhile the window's repaints are held together (RepinturasAgrupadas).
class ControlosBloqueados {
public:
    ControlosBloqueados(Window& janela, const std::vector<QWidget*>& bloqueados, const std::vector<QWidget*>& soDurante,
                        QWidget* origem);
    ~ControlosBloqueados();
    ControlosBloqueados(const ControlosBloqueados&) = delete;
    ControlosBloqueados& operator=(const ControlosBloqueados&) = delete;

private:
    QPointer<Window> janela;
    std::vector<QPointer<QWidget>> bloqueados;
    std::vector<QPointer<QWidget>> soDurante;
    QPointer<QWidget> origem;
    // Goes after the destructor has given the controls back: what is held is painted with them.
    RepinturasAgrupadas repinturas;
};

// Enables or disables each of the controls.
void PermitirControlos(std::initializer_list<QWidget*> controlos, bool permitidos);
