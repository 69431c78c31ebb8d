// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menus of the three windows that carry one (the main window, the lesson and the
// workbench), built here once from the list of a window's items, in the order of its bar; the
// window keeps the actions under the names of Navegacao::Menus. Every item has its Alt letter,
// the same in every bar and none twice in one bar or one submenu: Ficheiro (F: Fechar esta
// página F, Abandonar A), Conceito de derivada C, Varelta V, Instruções I, Comentários M,
// Sintaxe S, Funções definidas D. The commands that open another window live here too, so that
// no window needs to know another window's class to open it.
#include <QString>
#include <vector>

class QAction;
class QMenu;
class Window;

namespace Navegacao {

// moc, which reads the headers of the windows, cannot read an enumerator with an accent.
#ifndef Q_MOC_RUN
enum class Item {
    FecharEstaPágina, // in "Ficheiro": hides the window, then closes it
    AbandonarPrograma, // in "Ficheiro": ends the program
    ConceitoDeDerivada, // shows the lesson
    Varelta, // shows the workbench
    Instruções, // the four reference windows
    Comentários,
    Sintaxe,
    FunçõesDefinidas,
};

// A window's menu bar: its items in the order of the bar ("Fechar esta página" and
// "Abandonar" go into the "Ficheiro" submenu, which comes first).
struct Barra {
    std::vector<Item> itens;
    // The caption of the end of the program differs from window to window; its first letter
    // is its Alt letter.
    QString abandonar = QStringLiteral("Abandonar o programa");
    // Whether the window gives way to the lesson or the workbench it opens: it is hidden and
    // closed first, so the next showing starts it afresh, and the window shown instead takes
    // its place on the screen.
    bool dáLugar = false;
    // Whether "Instruções" opens the instructions on their first page (the main window's
    // menu); otherwise on the page InstructionsStartPage holds.
    bool instruçõesNoInício = false;
};

#endif

// The actions of a window's bar, null for the items it has not. A window with a menu bar
// derives from it, so that its items are its own members.
struct Menus {
    QMenu* Ficheiro = nullptr;
    QAction* FecharPágina = nullptr;
    QAction* AbandonarPrograma = nullptr;
    QAction* ConceitoDerivada = nullptr;
    QAction* Varelta = nullptr;
    QAction* Instruções = nullptr;
    QAction* Comentários = nullptr;
    QAction* Sintaxe = nullptr;
    QAction* FunçõesDefinidas = nullptr;
};

#ifndef Q_MOC_RUN
// Builds the whole bar of the window and keeps its actions in `menus`.
void ConstruirBarra(Window& janela, Menus& menus, const Barra& barra);
#endif

} // namespace Navegacao
