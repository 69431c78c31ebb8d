#include "shell/Form6.h"

#include "shell/kit/Widgets.h"

Form6::Form6()
{
    const PaginaEmPreparacao page = ConstruirPaginaEmPreparacao(*this, QStringLiteral("INSTRUÇÕES"), 9200, 11115);
    Nota = page.Nota;
    Command1 = page.Command1;
    connect(Command1, &CommandButton::Click, this, &Form6::Command1_Click);
}

void Form6::Command1_Click()
{
    Fechar();
}
