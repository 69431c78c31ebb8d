#include "shell/kit/Aplicacao.h"

#include <QApplication>

void PrepararAplicacao(QApplication& app)
{
    app.setApplicationName(QStringLiteral("VARELTA"));
}
