#include "shell/kit/Animacao.h"

#include <QWidget>

#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

namespace {

constexpr int EsperaDaPausa = 50;

} // namespace

bool Animacao::EsperarPasso()
{
    if (velocidade)
        Sleep(velocidade->Value());
    DoEvents();
    return !janela.Interrompida();
}

void Animacao::Pausa(QWidget* parar, QWidget* continuar)
{
    continuar->show();
    continuar->setEnabled(true);
    parar->hide();
    retomar = false;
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

void PermitirControlos(std::initializer_list<QWidget*> controlos, bool permitidos)
{
    for (QWidget* controlo : controlos)
        controlo->setEnabled(permitidos);
}
