#include "shell/kit/Animacao.h"

#include <QWidget>

#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"

namespace {

constexpr int EsperaDaPausa = 50;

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
    const Espera espera(emEspera);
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
    const Espera espera(emEspera);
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
