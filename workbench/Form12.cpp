#include "workbench/Form12.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

Form12::Form12()
{
    setWindowTitle(QStringLiteral("VARELTA"));
    SetClientSizeTwips(15240, 10650);
    CriarMenu();
}

Form12::~Form12() = default;

void Form12::CriarMenu()
{
    QMenuBar* barra = menuBar();
    Ficheiro = barra->addMenu(QStringLiteral("Ficheiro"));
    FecharPágina = Ficheiro->addAction(QStringLiteral("Fechar esta página"));
    AbandonarPrograma = Ficheiro->addAction(QStringLiteral("Abandonar o programa"));
    ConceitoDerivada = barra->addAction(QStringLiteral("Conceito de derivada"));
    Instruções = barra->addAction(QStringLiteral("Instruções"));
    Comentários = barra->addAction(QStringLiteral("Comentários"));
    Sintaxe = barra->addAction(QStringLiteral("Sintaxe"));
    FunçõesDefinidas = barra->addAction(QStringLiteral("Funções definidas"));
}

void Form12::Load() {}
void Form12::Activate() {}
void Form12::Função1_Change() {}
void Form12::DesenharGráfico_Click() {}
void Form12::ApagarGráfico_Click() {}
void Form12::CorGráfico_Click() {}
void Form12::CorFundo_Click() {}
void Form12::EixosRad_Click() {}
void Form12::Exemplos_Click() {}
void Form12::Relacionar_Click() {}
void Form12::Abcissa_Change() {}
void Form12::DerivadaEsquerda_Click() {}
void Form12::DerivadaDireita_Click() {}
void Form12::Label2_Click() {}
void Form12::Label3_Click() {}
void Form12::Label6_Click() {}
void Form12::Parar_Click() {}
void Form12::Continuar_Click() {}
void Form12::Calcular_Click() {}
void Form12::Parar1_Click() {}
void Form12::Continuar1_Click() {}
void Form12::FecharPágina_Click() {}
void Form12::AbandonarPrograma_Click() {}
void Form12::ConceitoDerivada_Click() {}
void Form12::Instruções_Click() {}
void Form12::Comentários_Click() {}
void Form12::Sintaxe_Click() {}
void Form12::FunçõesDefinidas_Click() {}
