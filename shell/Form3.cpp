#include "shell/Form3.h"

#include "shell/kit/Widgets.h"

Form3::Form3()
{
    const PaginaEmPreparacao page = ConstruirPaginaEmPreparacao(*this, QStringLiteral("SINTAXE"), 7260, 11310);
    Nota = page.Nota;
    Command1 = page.Command1;
    connect(Command1, &CommandButton::Click, this, &Form3::Command1_Click);
}

void Form3::Command1_Click()
{
    Fechar();
}
