// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Form2.h"

#include "shell/Navegacao.h"
#include "shell/kit/Widgets.h"

Form2::Form2()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetBackColour(Client(), Palette::White);
    // Twips are 1/1440 of an inch, so at 96 dots per inch one pixel is 15 twips and the client
    // area is 1016 by 710 pixels. The rectangles below use the same unit.
    SetClientSizeTwips(15240, 10650);

    using I = Navegacao::Item;
    // The same object goes in twice because Form2 is both the window and the Navegacao::Menus
    // holding the command actions.
    Navegacao::ConstruirBarra(*this, *this,
                              {.itens = {I::AbandonarPrograma, I::ConceitoDeDerivada, I::Varelta, I::Instruções,
                                         I::Comentários, I::Sintaxe, I::FunçõesDefinidas},
                               .instruçõesNoInício = true});

    Image2 = new Image(this, QRect(480, 480, 6765, 5130), QStringLiteral(":/assets/main/ilustracao_secantes.svg"),
                       QStringLiteral("Ilustração: secantes que se aproximam da tangente"));
    Image1 = new Image(this, QRect(8760, 1020, 4125, 4080), QStringLiteral(":/assets/main/ilustracao_tangentes.svg"),
                       QStringLiteral("Ilustração: uma curva e as suas tangentes"));
    Label1 = new Label(this, QRect(6120, 7380, 4380, 1005), QStringLiteral("VARELTA"), true);
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 36, true);
    Label1->SetForeColour(Palette::LightBlue);
    Label1->SetTransparent(true);
    Image7 = new Image(this, QRect(60, 9720, 3255, 915), QStringLiteral(":/assets/main/creditos.svg"),
                       QStringLiteral("Créditos"));
    Image8 = new Image(this, QRect(12420, 10020, 2700, 720), QStringLiteral(":/assets/main/versao.svg"),
                       QStringLiteral("Versão 1.0, resolução 1024x768"));
}

// Triggers the menu action instead of closing the window directly, so both ways out run the same
// handlers. Sair is a reference to AbandonarPrograma, so that action has to exist before a close
// request arrives.
void Form2::PedidoDeFecho() { Sair->trigger(); }
