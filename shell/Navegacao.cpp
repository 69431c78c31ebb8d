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
    // The bar is the context object, so the connection ends with the bar. The lambda keeps
    // `substituída` as a plain pointer: null means the other window is only shown, non-null means
    // it takes that window's place.
    QObject::connect(accao, &QAction::triggered, &barra, [substituída] {
        if (substituída)
            Forms::ShowInPlaceOf<Outra>(*substituída);
        else
            Forms::Show<Outra>();
    });
    return accao;
}

// Unlike Troca, this leaves the current window as it is: the lambda captures nothing and only
// shows Janela.
template <class Janela> QAction* Abrir(QMenuBar& barra, const QString& legenda)
{
    QAction* accao = barra.addAction(legenda);
    QObject::connect(accao, &QAction::triggered, &barra, [] { Forms::Show<Janela>(); });
    return accao;
}

QMenu* Ficheiro(QMenuBar& barra) { return barra.addMenu(QStringLiteral("&Ficheiro")); }

QAction* FecharEstaPágina(QMenu& ficheiro, Window& janela)
{
    QAction* accao = ficheiro.addAction(QStringLiteral("&Fechar esta página"));
    Window* alvo = &janela;
    // With the window itself as context, the lambda cannot run after the window is destroyed, so
    // `alvo` is valid whenever it is used.
    QObject::connect(accao, &QAction::triggered, &janela, [alvo] {
        alvo->hide();
        alvo->Fechar();
    });
    return accao;
}

QAction* AbandonarPrograma(QMenu& ficheiro, const QString& legenda)
{
    // The "&" goes in front of the whole caption, which makes its first letter the Alt letter:
    // "Abandonar o programa" becomes "&Abandonar o programa", with A.
    QAction* accao = ficheiro.addAction(QStringLiteral("&") + legenda);
    QObject::connect(accao, &QAction::triggered, &ficheiro, [] { Forms::EndProgram(); });
    return accao;
}

QAction* Instruções(QMenuBar& barra, bool noInício)
{
    QAction* accao = barra.addAction(QStringLiteral("&Instruções"));
    // `noInício` is copied into the lambda when the bar is built. The start page must be set
    // before Form6 is shown, because Visualizador::Load reads InstructionsStartPage to choose the
    // first page.
    QObject::connect(accao, &QAction::triggered, &barra, [noInício] {
        if (noInício)
            InstructionsStartPage = 1;
        Forms::Show<Form6>();
    });
    return accao;
}

} // namespace

namespace Navegacao {

// Each item is added as the loop meets it, so the order of the list is the order on the bar. The
// matching member of `menus` is set at the same time; members of items not listed keep their null.
void ConstruirBarra(Window& janela, Menus& menus, const Barra& itens)
{
    QMenuBar& barra = janela.BarraDeMenus();
    Window* substituída = itens.dáLugar ? &janela : nullptr;
    // Creates the submenu on its first use and returns the same one afterwards. It lands on the
    // bar where its first item stands in the list: {Varelta, AbandonarPrograma} would put
    // "Ficheiro" after "Varelta", and a list with neither of its two items gets no submenu.
    const auto ficheiro = [&]() -> QMenu& {
        if (!menus.Ficheiro)
            menus.Ficheiro = Ficheiro(barra);
        return *menus.Ficheiro;
    };
    for (const Item item : itens.itens) {
        switch (item) {
        case Item::FecharEstaPágina: menus.FecharPágina = FecharEstaPágina(ficheiro(), janela); break;
        case Item::AbandonarPrograma: menus.AbandonarPrograma = AbandonarPrograma(ficheiro(), itens.abandonar); break;
        case Item::ConceitoDeDerivada:
            menus.ConceitoDerivada = Troca<Form9>(barra, QStringLiteral("&Conceito de derivada"), substituída);
            break;
        case Item::Varelta: menus.Varelta = Troca<Form12>(barra, QStringLiteral("&Varelta"), substituída); break;
        case Item::Instruções: menus.Instruções = Instruções(barra, itens.instruçõesNoInício); break;
        case Item::Comentários: menus.Comentários = Abrir<Form11>(barra, QStringLiteral("Co&mentários")); break;
        case Item::Sintaxe: menus.Sintaxe = Abrir<Form3>(barra, QStringLiteral("&Sintaxe")); break;
        case Item::FunçõesDefinidas:
            menus.FunçõesDefinidas = Abrir<Form4>(barra, QStringLiteral("Funções &definidas"));
            break;
        }
    }
}

} // namespace Navegacao
