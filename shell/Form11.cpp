#include "shell/Form11.h"

#include "shell/kit/Widgets.h"

Form11::Form11()
{
    const PaginaEmPreparacao page = ConstruirPaginaEmPreparacao(*this, QStringLiteral("COMENTÁRIOS"), 9200, 11115);
    Nota = page.Nota;
    Command1 = page.Command1;
    connect(Command1, &CommandButton::Click, this, &Form11::Command1_Click);
}

void Form11::Command1_Click()
{
    Fechar();
}
