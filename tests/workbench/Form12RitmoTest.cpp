// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace of the workbench's animations, read from the waits they ask of Sleep (recorded, not
// slept): every step waits for the speed bar's value as it stands at that step. Then where the
// focus goes when an animation ends, and the pause pressed twice through the accessibility
// interfaces.
#include "BancadaFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSignalSpy>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "support/Acessivel.h"
#include "support/CaseNames.h"
#include "support/EsperasGravadas.h"

namespace {

enum class Animacao { Esquerda, Direita, Varrimento };

void Iniciar(Form12& f, Animacao animacao)
{
    switch (animacao) {
    case Animacao::Esquerda: QTest::mouseClick(f.DerivadaEsquerda, Qt::LeftButton); break;
    case Animacao::Direita: QTest::mouseClick(f.DerivadaDireita, Qt::LeftButton); break;
    case Animacao::Varrimento: QTest::mouseClick(f.Calcular, Qt::LeftButton); break;
    }
}

struct CasoDeRitmo {
    const char* Text;
    Animacao animacao;
    int barra;
    // The thumb moved right after the wait of that index: (index, new value).
    std::vector<std::pair<std::size_t, int>> mudancas;
    // The sweep is stopped by closing the window right after the wait of that index.
    std::size_t fecharApos;
    // The waits the animation asks for when it runs to its end; 0 for a sweep cut short.
    std::size_t passos;
};

void PrintTo(const CasoDeRitmo& c, std::ostream* os) { *os << c.Text; }

// What the steps ask for: the bar's value at each step, the changes taking effect at the next.
std::vector<int> Esperado(const CasoDeRitmo& c, std::size_t n)
{
    std::vector<int> esperado;
    int valor = c.barra;
    for (std::size_t i = 0; i < n; ++i) {
        esperado.push_back(valor);
        for (const auto& [depois, novo] : c.mudancas)
            if (depois == i)
                valor = novo;
    }
    return esperado;
}

class RitmoDaBancada : public Bancada, public ::testing::WithParamInterface<CasoDeRitmo> { };

TEST_P(RitmoDaBancada, EveryStepWaitsForTheSpeedBarAsItStandsThen)
{
    const CasoDeRitmo& c = GetParam();
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    Escrever(f->Abcissa, QStringLiteral("2"));
    f->HScroll1->SetValue(c.barra);
    QPointer<Form12> janela(f);
    EsperasGravadas esperas([&](std::size_t i) {
        for (const auto& [depois, novo] : c.mudancas)
            if (depois == i)
                janela->HScroll1->SetValue(novo);
        if (c.fecharApos && i == c.fecharApos)
            janela->FecharPágina->trigger();
    });
    Iniciar(*f, c.animacao);
    ASSERT_FALSE(janela.isNull());
    const std::size_t n = c.passos ? c.passos : c.fecharApos + 1;
    EXPECT_EQ(esperas.Pedidas(), Esperado(c, n));
    EXPECT_TRUE(Mensagens().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Passos, RitmoDaBancada,
    ::testing::Values(
        CasoDeRitmo{"right construction at the slow end", Animacao::Direita, 10, {}, 0, 301},
        CasoDeRitmo{"right construction at the start value", Animacao::Direita, 5, {}, 0, 301},
        CasoDeRitmo{"right construction at the fast end", Animacao::Direita, 0, {}, 0, 301},
        CasoDeRitmo{"left construction at the slow end", Animacao::Esquerda, 10, {}, 0, 300},
        CasoDeRitmo{"right construction, thumb moved twice", Animacao::Direita, 5, {{99, 0}, {199, 10}}, 0, 301},
        CasoDeRitmo{"left construction, thumb moved at every step", Animacao::Esquerda, 10,
                    [] {
                        std::vector<std::pair<std::size_t, int>> v;
                        for (std::size_t i = 0; i < 300; ++i)
                            v.emplace_back(i, static_cast<int>(10 - i % 11));
                        return v;
                    }(),
                    0, 300},
        CasoDeRitmo{"sweep at the slow end", Animacao::Varrimento, 10, {}, 500, 0},
        CasoDeRitmo{"sweep at the start value", Animacao::Varrimento, 5, {}, 500, 0},
        CasoDeRitmo{"sweep at the fast end", Animacao::Varrimento, 0, {}, 500, 0},
        CasoDeRitmo{"sweep, thumb moved to both ends", Animacao::Varrimento, 5, {{100, 10}, {300, 0}}, 500, 0}),
    NamedBy<CasoDeRitmo>([](const CasoDeRitmo& c) { return std::string(c.Text); }));

// The focus after an animation: back on the control that started it, wherever the blocking or
// the student moved it meanwhile.
TEST_F(Bancada, TheFocusGoesBackToTheControlThatStartedTheAnimation)
{
    using Controlo = std::function<QWidget*(Form12&)>;
    struct Caso {
        const char* nome;
        Animacao animacao;
        // Started by a screen reader's press, which leaves the focus where it was, or by the
        // mouse, which gives the control the focus.
        bool premido;
        // Where the student puts the focus during the animation, if anywhere.
        Controlo durante;
        Controlo origem;
    };
    const Controlo esquerda = [](Form12& j) { return j.DerivadaEsquerda; };
    const Controlo direita = [](Form12& j) { return j.DerivadaDireita; };
    const Controlo calcular = [](Form12& j) { return j.Calcular; };
    const Caso casos[] = {
        {"left, clicked", Animacao::Esquerda, false, {}, esquerda},
        {"right, clicked, focus on Parar meanwhile", Animacao::Direita, false, [](Form12& j) { return j.Parar; },
         direita},
        {"right, pressed, focus in the expression before", Animacao::Direita, true, {}, direita},
        {"sweep, clicked, focus on the speed bar meanwhile", Animacao::Varrimento, false,
         [](Form12& j) { return j.HScroll1; }, calcular},
        {"sweep, pressed, focus on Parar1 meanwhile", Animacao::Varrimento, true, [](Form12& j) { return j.Parar1; },
         calcular},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Reabrir();
        Desenhar(QStringLiteral("x*(1-cos(x))/2"));
        Escrever(f->Abcissa, QStringLiteral("2"));
        f->Função1->setFocus();
        QWidget* origem = caso.origem(*f);
        std::vector<QWidget*> focoDurante;
        EsperasGravadas esperas([&](std::size_t i) {
            if (i == 0)
                focoDurante.push_back(f->focusWidget());
            if (i == 10 && caso.durante)
                caso.durante(*f)->setFocus();
        });
        if (caso.premido) {
            Premir(origem);
            QCoreApplication::processEvents();
        } else {
            QTest::mouseClick(origem, Qt::LeftButton);
        }
        ASSERT_FALSE(esperas.Pedidas().empty());
        ASSERT_EQ(focoDurante.size(), 1u);
        EXPECT_NE(focoDurante[0], origem) << "the blocking took the focus from it";
        EXPECT_TRUE(origem->isEnabled());
        EXPECT_EQ(f->focusWidget(), origem);
    }
}

// Two presses on a pause button in a row, through the accessibility interfaces, as a screen
// reader sends them: the first pauses and hides the button, the second finds it hidden and does
// nothing. A press on the other pair's pause button meanwhile swaps that pair's faces and
// returns at once: the pause already waiting goes on waiting, and a resume ends it.
TEST_F(Bancada, APauseIsPressedOnceAndNeverStartsInsideAnother)
{
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    QPointer<Form12> janela(f);
    QSignalSpy pausas(f->Parar1, &PictureButton::Click);
    bool outraPausaVoltou = false;
    bool voltouAntesDaRetoma = false;
    QObject::connect(f->Parar, &PictureButton::Click, f, [&] { outraPausaVoltou = true; });
    std::size_t esperasDaPausa = 0;
    std::size_t passosDepois = 0;
    EsperasGravadas esperas([&](std::size_t i) {
        if (esperas.Pedidas()[i] == 50) {
            // Inside the pause.
            ++esperasDaPausa;
            if (esperasDaPausa == 1)
                Premir(janela->Parar);
            if (esperasDaPausa == 3) {
                voltouAntesDaRetoma = outraPausaVoltou;
                Premir(janela->Continuar1);
            }
            return;
        }
        if (i == 10) {
            Premir(janela->Parar1);
            Premir(janela->Parar1);
        }
        if (esperasDaPausa > 0 && ++passosDepois == 100)
            janela->FecharPágina->trigger();
    });
    QTest::mouseClick(f->Calcular, Qt::LeftButton);
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(pausas.count(), 1) << "the second press found Parar1 hidden";
    EXPECT_TRUE(voltouAntesDaRetoma) << "the pause of the other pair did not wait inside the first";
    EXPECT_EQ(esperasDaPausa, 3u);
    EXPECT_EQ(passosDepois, 100u) << "the sweep went on after the resume";
    EXPECT_TRUE(std::count(esperas.Pedidas().begin(), esperas.Pedidas().end(), 0) > 100);
}

} // namespace
