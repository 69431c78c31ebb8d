#include "shell/Form5.h"

Form5::Form5()
{
    setWindowTitle(QStringLiteral("EXEMPLOS"));
}

Form5::~Form5() = default;

void Form5::Load() {}
