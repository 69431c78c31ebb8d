#pragma once
// Reference window "SINTAXE": its page pictures are still being prepared; for now it carries
// a note and the button that closes it.
#include "shell/PaginaEmPreparacao.h"

class Form3 : public PaginaEmPreparacao {
    Q_OBJECT
public:
    Form3();
};
