#include <QApplication>

#include "shell/Form2.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Escala.h"
#include "shell/kit/Window.h"

int main(int argc, char** argv)
{
    // Before the application object: Qt fixes the scale of the windows when it is made.
    EscolherEscalaAntesDaAplicacao(argc, argv);
    Aplicacao app(argc, argv);
    PrepararAplicacao(app);
    Forms::Show<Form2>();
    const int result = app.exec();
    Forms::Shutdown();
    return result;
}
