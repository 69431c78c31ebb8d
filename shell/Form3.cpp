#include "shell/Form3.h"

Form3::Form3()
    : PaginaEmPreparacao(QStringLiteral("SINTAXE"), 7260, 11310)
{
}
