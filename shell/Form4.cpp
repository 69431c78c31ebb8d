#include "shell/Form4.h"

Form4::Form4()
    : PaginaEmPreparacao(QStringLiteral("FUNÇÕES DEFINIDAS"), 7245, 10965)
{
}
