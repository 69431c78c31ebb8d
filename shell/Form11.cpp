#include "shell/Form11.h"

Form11::Form11()
    : PaginaEmPreparacao(QStringLiteral("COMENTÁRIOS"), 9200, 11115)
{
}
