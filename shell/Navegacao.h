// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The menus of the three windows that carry one (the main window, the lesson and the
// workbench), built here once: each window asks for the items it has, in the order of its
// bar, and keeps the actions under its own names. Every item has its Alt letter, the same in
// every bar and none twice in one bar or one submenu: Ficheiro (F: Fechar esta página F,
// Abandonar A), Conceito de derivada C, Varelta V, Instruções I, Comentários M, Sintaxe S,
// Funções definidas D. The commands that open another window live
// here too, so that no window needs to know another window's class to open it.
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class Window;

namespace Navegacao {

// "Ficheiro", the submenu every menu bar starts with.
QMenu* Ficheiro(QMenuBar& barra);

// "Fechar esta página": hides the window, then closes it.
QAction* FecharEstaPágina(QMenu& ficheiro, Window& janela);

// Ends the program; the caption differs from window to window ("Abandonar o programa",
// "Abandonar o Programa"); its first letter is its Alt letter.
QAction* AbandonarPrograma(QMenu& ficheiro, const QString& legenda);

// "Conceito de derivada" and "Varelta": show the lesson or the workbench. With `substituída`
// the window of the bar gives way: it is hidden and closed first, so the next showing starts
// it afresh, and the window shown instead takes its place on the screen.
QAction* ConceitoDeDerivada(QMenuBar& barra, Window* substituída = nullptr);
QAction* Varelta(QMenuBar& barra, Window* substituída = nullptr);

// The four commands that open the reference windows, "Instruções", "Comentários", "Sintaxe"
// and "Funções definidas", added in this order; each action is handed back in its argument.
// With `instruçõesNoInício` (the main window's menu) "Instruções" opens the instructions on
// their first page; from the other windows it opens them on the page InstructionsStartPage
// holds.
void ComandosDeConsulta(QMenuBar& barra, bool instruçõesNoInício, QAction*& instruções, QAction*& comentários,
                        QAction*& sintaxe, QAction*& funçõesDefinidas);

} // namespace Navegacao
