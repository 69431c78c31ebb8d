#include "shell/Form4.h"

#include "shell/kit/Widgets.h"

Form4::Form4()
{
    const PaginaEmPreparacao page = ConstruirPaginaEmPreparacao(*this, QStringLiteral("FUNÇÕES DEFINIDAS"), 7245, 10965);
    Nota = page.Nota;
    Command1 = page.Command1;
    connect(Command1, &CommandButton::Click, this, &Form4::Command1_Click);
}

void Form4::Command1_Click()
{
    Fechar();
}
