#pragma once
// Reference window "INSTRUÇÕES": its page pictures are still being prepared; for now it carries
// a note and the button that closes it.
#include "shell/PaginaEmPreparacao.h"

class Form6 : public PaginaEmPreparacao {
    Q_OBJECT
public:
    Form6();
};
