#pragma once
// Reference window "COMENTÁRIOS": its page pictures are still being prepared; for now it carries
// a note and the button that closes it.
#include "shell/PaginaEmPreparacao.h"
#include "shell/kit/Window.h"

class Form11 : public Window {
    Q_OBJECT
public:
    Form11();

    Label* Nota = nullptr;
    CommandButton* Command1 = nullptr;

private:
    void Command1_Click();
};
