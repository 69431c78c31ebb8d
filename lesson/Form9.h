#pragma once
// The lesson window on the concept of the derivative at a point. Its pages are still being
// prepared: for now it carries the lesson's title, a note and the lesson's menu.
#include "shell/kit/Window.h"

class Label;
class QAction;
class QMenu;

class Form9 : public Window {
    Q_OBJECT
public:
    Form9();

    Label* Label1 = nullptr;
    Label* Nota = nullptr;

    QMenu* Ficheiro = nullptr;
    QAction* FecharPágina = nullptr;
    QAction* AbandonarPrograma = nullptr;
    QAction* Varelta = nullptr;
    QAction* Instruções = nullptr;
    QAction* Comentários = nullptr;
    QAction* Sintaxe = nullptr;
    QAction* FunçõesDefinidas = nullptr;
};
