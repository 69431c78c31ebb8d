// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kit's animation step on a small window of its own: the blocking of the controls, which
// ends on every path out of an animation and gives the focus back, and the pause, which never
// waits inside another pause but does suspend an animation started while paused.
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QTimer>

#include "shell/kit/Animacao.h"
#include "shell/kit/Widgets.h"
#include "support/EsperasGravadas.h"
#include "support/WindowTest.h"

namespace {

class Painel : public Window {
public:
    Painel()
    {
        SetClientSizeTwips(8000, 3000);
        Iniciar = Botao(300, "Iniciar");
        Outro = Botao(1200, "Outro");
        Seguinte = Botao(2100, "Seguinte");
        Parar = Botao(3000, "Parar");
        Continuar = Botao(3900, "Continuar");
        Parar2 = Botao(4800, "Parar");
        Continuar2 = Botao(5700, "Continuar");
        HScroll1 = new SpeedBar(this, QRect(300, 1500, 3000, 255), 10, 0, 5);
        HScroll1->setAccessibleName(QStringLiteral("Velocidade"));
    }

    PictureButton* Iniciar = nullptr;
    PictureButton* Outro = nullptr;
    PictureButton* Seguinte = nullptr;
    PictureButton* Parar = nullptr;
    PictureButton* Continuar = nullptr;
    PictureButton* Parar2 = nullptr;
    PictureButton* Continuar2 = nullptr;
    SpeedBar* HScroll1 = nullptr;
    bool Retomar = false;
    Animacao Passos{*this, Retomar, HScroll1};

private:
    PictureButton* Botao(int esquerda, const char* legenda)
    {
        return new PictureButton(this, QRect(esquerda, 300, 615, 615), QString::fromUtf8(legenda), QString(),
                                 QString());
    }
};

using Animacoes = WindowTest;

TEST_F(Animacoes, TheBlockingEndsOnEveryPathOutOfTheAnimation)
{
    enum class Saida { Fim, RetornoAntecipado, Excepcao, JanelaFechada, OrigemEscondida };
    struct Caso {
        const char* nome;
        Saida saida;
        // Where the focus is afterwards, by the name of the control; empty: left alone.
        const char* foco;
    };
    const Caso casos[] = {
        {"to its end", Saida::Fim, "Iniciar"},
        {"an early return", Saida::RetornoAntecipado, "Iniciar"},
        {"an exception", Saida::Excepcao, "Iniciar"},
        {"the window closed meanwhile", Saida::JanelaFechada, ""},
        {"its control hidden meanwhile: the next in the Tab order", Saida::OrigemEscondida, "Outro"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Forms::ResetForTests();
        Painel& p = Forms::Show<Painel>();
        SetTabOrder({p.Iniciar, p.Outro, p.Seguinte, p.Parar, p.HScroll1});
        p.Parar->setEnabled(false);
        p.Iniciar->setFocus();
        QWidget* focoDurante = nullptr;
        const auto animacao = [&] {
            const ControlosBloqueados bloqueio(p, {p.Iniciar, p.Outro, p.Seguinte}, {p.Parar}, p.Iniciar);
            focoDurante = p.focusWidget();
            EXPECT_FALSE(p.Outro->isEnabled());
            EXPECT_TRUE(p.Parar->isEnabled());
            p.HScroll1->setFocus();
            switch (caso.saida) {
            case Saida::Fim: break;
            case Saida::RetornoAntecipado: return;
            case Saida::Excepcao: throw std::runtime_error("falha");
            case Saida::JanelaFechada: p.Fechar(); break;
            case Saida::OrigemEscondida: p.Iniciar->hide(); break;
            }
            EXPECT_FALSE(p.Iniciar->isEnabled()) << "held until the guard goes";
        };
        if (caso.saida == Saida::Excepcao)
            EXPECT_THROW(animacao(), std::runtime_error);
        else
            animacao();
        EXPECT_NE(focoDurante, p.Iniciar) << "a disabled control loses the focus";
        for (QWidget* c : {p.Outro, p.Seguinte})
            EXPECT_TRUE(c->isEnabled());
        EXPECT_FALSE(p.Parar->isEnabled());
        if (std::string(caso.foco).empty())
            EXPECT_EQ(p.focusWidget(), p.HScroll1);
        else
            EXPECT_EQ(p.focusWidget()->accessibleName(), QString::fromUtf8(caso.foco));
    }
}

// A pause asked for while a pause waits changes its faces and returns at once; a pause asked for
// from a step of an animation that runs inside a pause (started while the window was paused)
// suspends that animation until a resume, which ends both.
TEST_F(Animacoes, APauseNeverWaitsInsideAPauseButAnAnimationInsideOneCanBePaused)
{
    Painel& p = Forms::Show<Painel>();
    p.HScroll1->SetValue(3);
    std::vector<std::string> diario;
    std::size_t esperasDaPausa = 0;
    std::size_t esperasDosPassos = 0;
    EsperasGravadas esperas([&](std::size_t i) {
        const int ms = esperas.Pedidas()[i];
        diario.push_back(std::to_string(ms));
        if (ms != 50) {
            // The click on a pause button arrives from the step's event pump.
            if (++esperasDosPassos == 1)
                QTimer::singleShot(0, &p, [&] { p.Passos.Pausa(p.Parar2, p.Continuar2); });
            return;
        }
        ++esperasDaPausa;
        if (esperasDaPausa == 1) {
            p.Passos.Pausa(p.Parar2, p.Continuar2);
            diario.push_back("second pause returned");
            EXPECT_TRUE(p.Parar2->isHidden());
            EXPECT_FALSE(p.Continuar2->isHidden());
        }
        if (esperasDaPausa == 2) {
            // An animation started from the waiting pause.
            for (int passo = 0; passo < 3; ++passo) {
                EXPECT_TRUE(p.Passos.EsperarPasso());
                diario.push_back("step");
            }
        }
        if (esperasDaPausa == 3)
            p.Passos.Retoma(p.Parar2, p.Continuar2);
    });
    p.Passos.Pausa(p.Parar, p.Continuar);
    diario.push_back("first pause returned");
    EXPECT_EQ(diario,
              (std::vector<std::string>{"50", "second pause returned", "50", "3", "50", "step", "3", "step", "3",
                                        "step", "first pause returned"}));
}

} // namespace
