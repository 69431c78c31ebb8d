#pragma once
// The pacing every animation of the program shares: the wait between two steps, the step that
// draws, waits and erases, the pause that waits inside its own handler until a resume, and the
// blocking of a window's controls while an animation runs.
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

#include "canvas/PlotCanvas.h"

class QWidget;
class SpeedBar;
class Window;

class Animacao {
public:
    // `retomar` is the window's own resume flag (its `Retomar`), cleared by a pause and set by a
    // resume.
    Animacao(Window& janela, bool& retomar) : janela(janela), retomar(retomar) { }

    // The speed bar whose value every wait reads anew, so moving its thumb during an animation
    // changes the pace at once. Without one the wait does not sleep.
    void SetVelocidade(const SpeedBar* barra) { velocidade = barra; }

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
    bool EmCurso() const { return emEspera > 0; }

    // The pause: shows and enables `continuar`, hides `parar`, clears the resume flag, then
    // sleeps 50 ms and lets the pump run, over and over, until the flag is set, the window is
    // closed or the program ends. It returns only then.
    void Pausa(QWidget* parar, QWidget* continuar);

    // The resume: hides `continuar`, shows `parar` and sets the resume flag; the waiting pause
    // sees it within 50 ms.
    void Retoma(QWidget* parar, QWidget* continuar);

private:
    Window& janela;
    bool& retomar;
    const SpeedBar* velocidade = nullptr;
    unsigned redesenhos = 0;
    int emEspera = 0;
};

// Enables or disables each of the controls (the controls an animation blocks while it runs).
void PermitirControlos(std::initializer_list<QWidget*> controlos, bool permitidos);

template <class Lista> void PermitirControlos(const Lista& controlos, bool permitidos)
{
    for (QWidget* controlo : controlos)
        controlo->setEnabled(permitidos);
}
