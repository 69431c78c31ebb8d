// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The main window: the title page of the program, with its pictures and the menu that opens
// the lesson, the workbench and the reference windows. It stays open for the whole run.
#include "shell/Navegacao.h"
#include "shell/kit/Window.h"

class Image;
class Label;

class Form2 : public Window, public Navegacao::Menus {
    Q_OBJECT
public:
    Form2();

    Image* Image2 = nullptr;
    Image* Image1 = nullptr;
    Label* Label1 = nullptr;
    Image* Image7 = nullptr;
    Image* Image8 = nullptr;

    // The main window's own name for its "Abandonar o programa" command.
    QAction*& Sair = AbandonarPrograma;

protected:
    // A close request of the window manager ends the program, as "Abandonar o programa" does.
    void PedidoDeFecho() override;
};
