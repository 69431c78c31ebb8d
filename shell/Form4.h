#pragma once
// Reference window "FUNÇÕES DEFINIDAS": its page pictures are still being prepared; for now it carries
// a note and the button that closes it.
#include "shell/PaginaEmPreparacao.h"

class Form4 : public PaginaEmPreparacao {
    Q_OBJECT
public:
    Form4();
};
