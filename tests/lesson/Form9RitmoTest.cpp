// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pace of the lesson's animations, read from the waits they ask of Sleep (recorded, not
// slept); where the focus goes when a page's animation ends; and the pause pressed twice
// through the accessibility interfaces.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QPointer>
#include <QSignalSpy>

#include "LicaoFixture.h"
#include "support/Acessivel.h"
#include "support/CaseNames.h"
#include "support/EsperasGravadas.h"

namespace {

class RitmoDaLicao : public LicaoTeste { };

struct CasoDeRitmo {
    const char* Text;
    int pagina;
    int barra;
    // The thumb moved right after the wait of that index: (index, new value).
    std::vector<std::pair<std::size_t, int>> mudancas;
};

void PrintTo(const CasoDeRitmo& c, std::ostream* os) { *os << c.Text; }

class RitmoDasPaginas : public RitmoDaLicao, public ::testing::WithParamInterface<CasoDeRitmo> { };

TEST_P(RitmoDasPaginas, EveryStepWaitsForTheSpeedBarAsItStandsThen)
{
    const CasoDeRitmo& c = GetParam();
    Form9& w = Licao();
    Avancar(w, c.pagina - 1);
    w.HScroll1->SetValue(c.barra);
    EsperasGravadas esperas([&](std::size_t i) {
        for (const auto& [depois, novo] : c.mudancas)
            if (depois == i)
                w.HScroll1->SetValue(novo);
    });
    Click(w.Seguinte);
    ASSERT_EQ(w.PaginaActiva, c.pagina);
    ASSERT_GT(esperas.Pedidas().size(), 100u);
    std::vector<int> esperado;
    int valor = c.barra;
    for (std::size_t i = 0; i < esperas.Pedidas().size(); ++i) {
        esperado.push_back(valor);
        for (const auto& [depois, novo] : c.mudancas)
            if (depois == i)
                valor = novo;
    }
    EXPECT_EQ(esperas.Pedidas(), esperado);
    EXPECT_TRUE(Navegacao(w));
}

INSTANTIATE_TEST_SUITE_P(Paginas, RitmoDasPaginas,
                         ::testing::Values(CasoDeRitmo{"page 7 at the slow end", 7, 10, {}},
                                           CasoDeRitmo{"page 7 at the start value", 7, 5, {}},
                                           CasoDeRitmo{"page 7 at the fast end", 7, 0, {}},
                                           CasoDeRitmo{"page 19 at the slow end", 19, 10, {}},
                                           CasoDeRitmo{"page 13, thumb moved to both ends", 13, 5, {{20, 10}, {60, 0}}},
                                           CasoDeRitmo{"page 19, thumb moved twice", 19, 0, {{10, 7}, {50, 3}}}),
                         NamedBy<CasoDeRitmo>([](const CasoDeRitmo& c) { return std::string(c.Text); }));

// When a page's animation ends the focus is back on the button that turned the page, not on the
// speed bar or on Parar, so the arrows and Return go on turning pages.
TEST_F(RitmoDaLicao, TheFocusGoesBackToTheButtonThatTurnedThePage)
{
    struct Caso {
        const char* nome;
        int desde;
        bool anterior;
        // Pressed by a screen reader with the focus on the speed bar, or clicked.
        bool premido;
        int pagina;
        bool paraSeguinte;
        // Whether the page animates; pages 22 and 30, the last, draw at once in the sweep state.
        bool anima;
    };
    const Caso casos[] = {
        {"Seguinte onto the sweep of page 7", 6, false, false, 7, true, true},
        {"Seguinte onto the sweep of page 19", 18, false, false, 19, true, true},
        {"Seguinte pressed from the speed bar onto page 8", 7, false, true, 8, true, true},
        {"Seguinte onto the last page", Form9::UltimaPagina() - 1, false, false, Form9::UltimaPagina(), true, false},
        {"Anterior from page 24 onto page 22", 24, true, false, 22, false, false},
        {"Anterior from page 2 onto page 1, where it is disabled", 2, true, false, 1, true, false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Forms::ResetForTests();
        Form9& w = Licao();
        Avancar(w, caso.desde);
        PictureButton* botao = caso.anterior ? w.Anterior : w.Seguinte;
        std::vector<QWidget*> focoDurante;
        EsperasGravadas esperas([&](std::size_t i) {
            if (i == 0)
                focoDurante.push_back(w.focusWidget());
        });
        if (caso.premido) {
            w.HScroll1->setFocus();
            Premir(botao);
            QCoreApplication::processEvents();
        } else {
            Click(botao);
        }
        ASSERT_EQ(w.PaginaActiva, caso.pagina);
        ASSERT_EQ(focoDurante.size(), caso.anima ? 1u : 0u);
        EXPECT_EQ(w.focusWidget(), caso.paraSeguinte ? w.Seguinte : w.Anterior);
    }
}

// Page 19's sweep paused by two presses on Parar in a row, as a screen reader sends them: one
// pause, which a press on Continuar ends; a pause asked for inside it returns at once.
TEST_F(RitmoDaLicao, TwoPressesOnPararPauseOnce)
{
    Form9& w = Licao();
    Avancar(w, 18);
    QPointer<Form9> janela(&w);
    QSignalSpy pausas(w.Parar, &PictureButton::Click);
    bool voltouNaPausa = false;
    std::size_t esperasDaPausa = 0;
    std::size_t passosDepois = 0;
    EsperasGravadas esperas([&](std::size_t i) {
        if (esperas.Pedidas()[i] == 50) {
            ++esperasDaPausa;
            if (esperasDaPausa == 2) {
                janela->Parar_Click();
                voltouNaPausa = true;
            }
            if (esperasDaPausa == 3)
                Premir(janela->Continuar);
            return;
        }
        if (i == 10) {
            Premir(janela->Parar);
            Premir(janela->Parar);
        }
        if (esperasDaPausa > 0)
            ++passosDepois;
    });
    Click(w.Seguinte);
    ASSERT_FALSE(janela.isNull());
    EXPECT_EQ(w.PaginaActiva, 19);
    EXPECT_EQ(pausas.count(), 1) << "the second press found Parar hidden";
    EXPECT_TRUE(voltouNaPausa);
    EXPECT_EQ(esperasDaPausa, 3u);
    EXPECT_GT(passosDepois, 0u) << "the sweep went on after the resume";
    EXPECT_TRUE(Navegacao(w));
    EXPECT_FALSE(w.Parar->isHidden());
    EXPECT_TRUE(w.Continuar->isHidden());
}

} // namespace
