// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/Navegacao.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "lesson/Form9.h"
#include "shell/Form11.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Window.h"
#include "workbench/Form12.h"

namespace {

// Hides and closes the window that gives way, then shows the other one in its place.
template <class Outra> QAction* Troca(QMenuBar& barra, const QString& legenda, Window* substituída)
{
    QAction* accao = barra.addAction(legenda);
    QObject::connect(accao, &QAction::triggered, &barra, [substituída] {
        if (substituída)
            Forms::ShowInPlaceOf<Outra>(*substituída);
        else
            Forms::Show<Outra>();
    });
    return accao;
}

template <class Janela> QAction* Abrir(QMenuBar& barra, const QString& legenda)
{
    QAction* accao = barra.addAction(legenda);
    QObject::connect(accao, &QAction::triggered, &barra, [] { Forms::Show<Janela>(); });
    return accao;
}

} // namespace

namespace Navegacao {

QMenu* Ficheiro(QMenuBar& barra) { return barra.addMenu(QStringLiteral("&Ficheiro")); }

QAction* FecharEstaPágina(QMenu& ficheiro, Window& janela)
{
    QAction* accao = ficheiro.addAction(QStringLiteral("&Fechar esta página"));
    Window* alvo = &janela;
    QObject::connect(accao, &QAction::triggered, &janela, [alvo] {
        alvo->hide();
        alvo->Fechar();
    });
    return accao;
}

QAction* AbandonarPrograma(QMenu& ficheiro, const QString& legenda)
{
    QAction* accao = ficheiro.addAction(QStringLiteral("&") + legenda);
    QObject::connect(accao, &QAction::triggered, &ficheiro, [] { Forms::EndProgram(); });
    return accao;
}

QAction* ConceitoDeDerivada(QMenuBar& barra, Window* substituída)
{
    return Troca<Form9>(barra, QStringLiteral("&Conceito de derivada"), substituída);
}

QAction* Varelta(QMenuBar& barra, Window* substituída)
{
    return Troca<Form12>(barra, QStringLiteral("&Varelta"), substituída);
}

void ComandosDeConsulta(QMenuBar& barra, bool instruçõesNoInício, QAction*& instruções, QAction*& comentários,
                        QAction*& sintaxe, QAction*& funçõesDefinidas)
{
    instruções = barra.addAction(QStringLiteral("&Instruções"));
    QObject::connect(instruções, &QAction::triggered, &barra, [instruçõesNoInício] {
        if (instruçõesNoInício)
            InstructionsStartPage = 1;
        Forms::Show<Form6>();
    });
    comentários = Abrir<Form11>(barra, QStringLiteral("Co&mentários"));
    sintaxe = Abrir<Form3>(barra, QStringLiteral("&Sintaxe"));
    funçõesDefinidas = Abrir<Form4>(barra, QStringLiteral("Funções &definidas"));
}

} // namespace Navegacao
