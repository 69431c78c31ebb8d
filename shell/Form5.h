// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The examples window: six example functions, each drawn large with small graphs of its
// first and second derivatives beside it, and a button under each that writes its
// expression into the workbench's expression box. The pictures are drawn here from the
// expressions themselves, with the interpreter and the difference quotients of the
// relation window, so they always show what the expressions give.
#include "shell/kit/Window.h"

class CommandButton;
class Frame;
class Label;
class PlotCanvas;

class Form5 : public Window {
    Q_OBJECT
public:
    Form5();
    ~Form5() override;

    void Load() override;

    Frame* FrameVarelta = nullptr;
    Label* Label2 = nullptr;
    Label* Label1 = nullptr;
    Label* Label7 = nullptr;

    // Large pictures of the examples and the small ones of their derivatives.
    PlotCanvas* Image1 = nullptr;
    PlotCanvas* Image2 = nullptr;
    PlotCanvas* Image3 = nullptr;
    PlotCanvas* Image4 = nullptr;
    PlotCanvas* Image5 = nullptr;
    PlotCanvas* Image6 = nullptr;
    PlotCanvas* Image19 = nullptr;
    PlotCanvas* Image20 = nullptr;
    PlotCanvas* Image21 = nullptr;
    PlotCanvas* Image22 = nullptr;
    PlotCanvas* Image23 = nullptr;
    PlotCanvas* Image24 = nullptr;
    PlotCanvas* Image25 = nullptr;
    PlotCanvas* Image26 = nullptr;
    PlotCanvas* Image27 = nullptr;
    PlotCanvas* Image28 = nullptr;
    PlotCanvas* Image29 = nullptr;
    PlotCanvas* Image30 = nullptr;

    // Transfer buttons.
    CommandButton* Command14 = nullptr;
    CommandButton* Command15 = nullptr;
    CommandButton* Command16 = nullptr;
    CommandButton* Command17 = nullptr;
    CommandButton* Command18 = nullptr;
    CommandButton* Command19 = nullptr;

    CommandButton* Fechar = nullptr;

    void Command14_Click();
    void Command15_Click();
    void Command16_Click();
    void Command17_Click();
    void Command18_Click();
    void Command19_Click();
    void Fechar_Click();

protected:
    // A close request of the window manager does what Fechar does.
    void PedidoDeFecho() override { Fechar_Click(); }

private:
    void Transferir(const char* expressao);
    void DesenharExemplos();
};
