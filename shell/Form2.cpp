#include "shell/Form2.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "lesson/Form9.h"
#include "shell/Form11.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "workbench/Form12.h"

Form2::Form2()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetBackColour(Client(), Palette::White);
    SetClientSizeTwips(15240, 10650);

    Ficheiro = menuBar()->addMenu(QStringLiteral("Ficheiro"));
    Sair = Ficheiro->addAction(QStringLiteral("Abandonar o programa"));
    ConceitoDerivada = menuBar()->addAction(QStringLiteral("Conceito de derivada"));
    Varelta = menuBar()->addAction(QStringLiteral("Varelta"));
    Instruções = menuBar()->addAction(QStringLiteral("Instruções"));
    Comentários = menuBar()->addAction(QStringLiteral("Comentários"));
    Sintaxe = menuBar()->addAction(QStringLiteral("Sintaxe"));
    FunçõesDefinidas = menuBar()->addAction(QStringLiteral("Funções definidas"));
    connect(Sair, &QAction::triggered, this, &Form2::Sair_Click);
    connect(ConceitoDerivada, &QAction::triggered, this, &Form2::ConceitoDerivada_Click);
    connect(Varelta, &QAction::triggered, this, &Form2::Varelta_Click);
    connect(Instruções, &QAction::triggered, this, &Form2::Instruções_Click);
    connect(Comentários, &QAction::triggered, this, &Form2::Comentários_Click);
    connect(Sintaxe, &QAction::triggered, this, &Form2::Sintaxe_Click);
    connect(FunçõesDefinidas, &QAction::triggered, this, &Form2::FunçõesDefinidas_Click);

    Image2 = new Image(this, QRect(480, 480, 6765, 5130), QStringLiteral(":/assets/main/ilustracao_secantes.svg"),
                       QStringLiteral("Ilustração: secantes que se aproximam da tangente"));
    Image1 = new Image(this, QRect(8760, 1020, 4125, 4080), QStringLiteral(":/assets/main/ilustracao_tangentes.svg"),
                       QStringLiteral("Ilustração: uma curva e as suas tangentes"));
    Label1 = new Label(this, QRect(6120, 7380, 4380, 1005), QStringLiteral("VARELTA"), true);
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 36, true);
    Label1->SetForeColor(Palette::LightBlue);
    Label1->SetTransparent(true);
    Image7 = new Image(this, QRect(60, 9720, 3255, 915), QStringLiteral(":/assets/main/creditos.svg"),
                       QStringLiteral("Créditos"));
    Image8 = new Image(this, QRect(12420, 10020, 2700, 720), QStringLiteral(":/assets/main/versao.svg"),
                       QStringLiteral("Versão 1.0, resolução 1024x768"));
}

void Form2::Sair_Click()
{
    Forms::EndProgram();
}

void Form2::ConceitoDerivada_Click()
{
    Forms::Show<Form9>();
}

void Form2::Varelta_Click()
{
    Forms::Show<Form12>();
}

void Form2::Instruções_Click()
{
    InstructionsStartPage = 1;
    Forms::Show<Form6>();
}

void Form2::Comentários_Click()
{
    Forms::Show<Form11>();
}

void Form2::Sintaxe_Click()
{
    Forms::Show<Form3>();
}

void Form2::FunçõesDefinidas_Click()
{
    Forms::Show<Form4>();
}
