#pragma once
// A window whose pages are still being prepared: a short note and the button "Fechar" that
// closes the window. The base of the reference windows that do not have their pages yet.
#include <QString>

#include "shell/kit/Window.h"

class CommandButton;
class Label;

class PaginaEmPreparacao : public Window {
    Q_OBJECT
public:
    Label* Nota = nullptr;
    CommandButton* Command1 = nullptr;

protected:
    // Sets the caption and the outer size of the window and builds the note and the button.
    PaginaEmPreparacao(const QString& caption, int widthTwips, int heightTwips);

private:
    void Command1_Click();
};
