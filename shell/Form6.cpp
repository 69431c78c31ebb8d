#include "shell/Form6.h"

Form6::Form6()
    : PaginaEmPreparacao(QStringLiteral("INSTRUÇÕES"), 9200, 11115)
{
}
