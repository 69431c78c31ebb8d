#include "lesson/Form9.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "shell/Form11.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/Widgets.h"
#include "workbench/Form12.h"

Form9::Form9()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15345, 10605);

    Ficheiro = menuBar()->addMenu(QStringLiteral("Ficheiro"));
    FecharPágina = Ficheiro->addAction(QStringLiteral("Fechar esta página"));
    AbandonarPrograma = Ficheiro->addAction(QStringLiteral("Abandonar o Programa"));
    Varelta = menuBar()->addAction(QStringLiteral("Varelta"));
    Instruções = menuBar()->addAction(QStringLiteral("Instruções"));
    Comentários = menuBar()->addAction(QStringLiteral("Comentários"));
    Sintaxe = menuBar()->addAction(QStringLiteral("Sintaxe"));
    FunçõesDefinidas = menuBar()->addAction(QStringLiteral("Funções definidas"));
    connect(FecharPágina, &QAction::triggered, this, &Form9::FecharPágina_Click);
    connect(AbandonarPrograma, &QAction::triggered, this, &Form9::AbandonarPrograma_Click);
    connect(Varelta, &QAction::triggered, this, &Form9::Varelta_Click);
    connect(Instruções, &QAction::triggered, this, &Form9::Instruções_Click);
    connect(Comentários, &QAction::triggered, this, &Form9::Comentários_Click);
    connect(Sintaxe, &QAction::triggered, this, &Form9::Sintaxe_Click);
    connect(FunçõesDefinidas, &QAction::triggered, this, &Form9::FunçõesDefinidas_Click);

    Label1 = new Label(this, QRect(420, 360, 0, 0), QStringLiteral("CONCEITO DE DERIVADA DE UMA FUNÇÃO NUM PONTO "),
                       true);
    Label1->SetFont(QStringLiteral("Comic Sans MS"), 14.25, true);
    Label1->SetForeColor(Palette::LightRed);
    Nota = new Label(this, QRect(420, 1500, 14400, 900),
                     QStringLiteral("As páginas da lição sobre o conceito de derivada estão a ser preparadas."));
    Nota->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Nota->SetForeColor(Palette::LightBlue);
}

void Form9::FecharPágina_Click()
{
    hide();
    Fechar();
}

void Form9::AbandonarPrograma_Click()
{
    Forms::EndProgram();
}

void Form9::Varelta_Click()
{
    hide();
    Fechar();
    Forms::Show<Form12>();
}

void Form9::Instruções_Click()
{
    Forms::Show<Form6>();
}

void Form9::Comentários_Click()
{
    Forms::Show<Form11>();
}

void Form9::Sintaxe_Click()
{
    Forms::Show<Form3>();
}

void Form9::FunçõesDefinidas_Click()
{
    Forms::Show<Form4>();
}
