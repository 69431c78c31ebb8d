#include "lesson/Form9.h"

#include <QMenuBar>

#include "shell/Navegacao.h"
#include "shell/kit/Widgets.h"

Form9::Form9()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15345, 10605);

    QMenuBar& barra = *menuBar();
    Ficheiro = Navegacao::Ficheiro(barra);
    FecharPágina = Navegacao::FecharEstaPágina(*Ficheiro, *this);
    AbandonarPrograma = Navegacao::AbandonarPrograma(*Ficheiro, QStringLiteral("Abandonar o Programa"));
    Varelta = Navegacao::Varelta(barra, this);
    Navegacao::ComandosDeConsulta(barra, false, Instruções, Comentários, Sintaxe, FunçõesDefinidas);

    Label1 = new Label(this, QRect(420, 360, 0, 0), QStringLiteral("CONCEITO DE DERIVADA DE UMA FUNÇÃO NUM PONTO "),
                       true);
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    Label1->SetForeColor(Palette::LightRed);
    Nota = new Label(this, QRect(420, 1500, 14400, 900),
                     QStringLiteral("As páginas da lição sobre o conceito de derivada estão a ser preparadas."));
    Nota->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Nota->SetForeColor(Palette::LightBlue);
}
