#include <QApplication>
#include <QMainWindow>

#include "shell/kit/Aplicacao.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PrepararAplicacao(app);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("VARELTA"));
    w.show();
    return app.exec();
}
