#include "relation/Form13.h"

#include "shell/kit/Widgets.h"

Form13::Form13()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15165, 11100);
    Função1 = new TextBox(this, QRect(3780, 1320, 3795, 285), QStringLiteral("x*(1-cos(x))"),
                          QStringLiteral("Escreva aqui a expressão analítica da função."),
                          QStringLiteral("Expressão analítica da função"));
}

Form13::~Form13() = default;

void Form13::Load() {}

void Form13::Activate() {}
