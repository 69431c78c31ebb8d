// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The keyboard in the windows' menus and on the secondary windows: every menu item has its Alt
// letter, the item the keyboard selects is highlighted, F10 opens the first menu, and Escape
// runs the close command of the windows that have a close button, and of no other.
#include <functional>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QSet>

#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form11.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

// Exists is asked first and short-circuits, so Get is reached only for a form that exists; one
// that was closed counts as not shown.
template <class T> bool Shown() { return Forms::Exists<T>() && Forms::Get<T>().isVisible(); }

// One row of the parameter table. The window is held as a function, called inside the test body,
// because the table itself is built during static initialisation, before there is an application
// to own widgets.
struct BarraDeMenus {
    const char* nome;
    std::function<Window&()> mostrar;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// without it a failing parameter is printed as raw bytes.
void PrintTo(const BarraDeMenus& b, std::ostream* os) { *os << b.nome; }

const BarraDeMenus Barras[] = {
    {"Form2", []() -> Window& { return Forms::Show<Form2>(); }},
    {"Form12", []() -> Window& { return Forms::Show<Form12>(); }},
    {"Form9", []() -> Window& { return Forms::Show<Form9>(); }},
};

class Menus : public WindowTest, public ::testing::WithParamInterface<BarraDeMenus> { };

// The Alt letters of a list of menu items, lower case; an item without one gives an empty one.
QStringList Letras(const QList<QAction*>& items)
{
    QStringList letras;
    for (QAction* item : items) {
        // "&Ficheiro" gives the sequence "Alt+F" and so "f". A text with no mark gives an empty
        // sequence and so an empty entry, which keeps the list as long as the menu. toString uses
        // the portable form by default, so "Alt+" is the same in every locale.
        const QKeySequence mnemonica = QKeySequence::mnemonic(item->text());
        letras << mnemonica.toString().remove(QStringLiteral("Alt+")).toLower();
    }
    return letras;
}

// The pixels of an item of the bar as drawn now that differ from the same place as drawn
// with nothing selected.
int PixelsMudados(const QImage& antes, const QImage& depois, const QRect& item)
{
    // The item's rectangle is in logical pixels and each image is scaled by its own ratio: with an
    // image 200 wide standing for 100 logical pixels, x = 10 reads column 20. One sample is taken
    // per logical pixel, so the count never exceeds the item's width times its height, whatever
    // the screen's scale.
    int mudados = 0;
    for (int y = item.top(); y <= item.bottom(); ++y)
        for (int x = item.left(); x <= item.right(); ++x)
            if (antes.pixel(x * antes.width() / antes.deviceIndependentSize().width(),
                            y * antes.height() / antes.deviceIndependentSize().height())
                != depois.pixel(x * depois.width() / depois.deviceIndependentSize().width(),
                                y * depois.height() / depois.deviceIndependentSize().height()))
                ++mudados;
    return mudados;
}

} // namespace

TEST_P(Menus, EveryItemHasItsOwnAltLetterAndTheScreenReaderReadsNoMark)
{
    Window& janela = GetParam().mostrar();
    QMenuBar* barra = janela.menuBar();
    const QStringList topo = Letras(barra->actions());
    // A null QString equals an empty one, so this finds the entries Letras leaves empty.
    EXPECT_FALSE(topo.contains(QString())) << topo.join(u',').toStdString();
    // A repeated letter makes the set smaller than the list: "f", "e", "f" gives 2 against 3.
    EXPECT_EQ(QSet<QString>(topo.begin(), topo.end()).size(), topo.size()) << topo.join(u',').toStdString();
    for (QAction* item : barra->actions()) {
        // Letters need to differ only within one menu, so each submenu is compared on its own.
        // Items that open no menu are skipped, and menus nested deeper are not visited.
        if (QMenu* submenu = item->menu()) {
            const QStringList sub = Letras(submenu->actions());
            EXPECT_FALSE(sub.contains(QString())) << sub.join(u',').toStdString();
            EXPECT_EQ(QSet<QString>(sub.begin(), sub.end()).size(), sub.size()) << sub.join(u',').toStdString();
        }
    }
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(barra);
    ASSERT_NE(bar, nullptr);
    // Stops the test on a mismatch, since the loop below uses the child's index to pick the
    // action.
    ASSERT_EQ(bar->childCount(), barra->actions().size());
    for (int i = 0; i < bar->childCount(); ++i)
        EXPECT_EQ(bar->child(i)->text(QAccessible::Name), Legenda(barra->actions()[i]));
}

TEST_P(Menus, TheItemTheKeyboardSelectsIsHighlighted)
{
    Window& janela = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QMenuBar* barra = janela.menuBar();
    // The reference picture has to be taken before Alt is pressed, while no item is selected.
    const QImage nada = barra->grab().toImage();
    // Alt pressed and released alone selects the first item without opening its menu; Right then
    // moves the selection to the second.
    QTest::keyClick(&janela, Qt::Key_Alt);
    ASSERT_EQ(barra->activeAction(), barra->actions().first());
    QTest::keyClick(barra, Qt::Key_Right);
    QAction* segundo = barra->actions()[1];
    ASSERT_EQ(barra->activeAction(), segundo);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "selected, not opened";
    const QImage selecionado = barra->grab().toImage();
    // actionGeometry is in the bar's own coordinates, the same as those of the grabbed pictures.
    // For an item of 60 by 20, more than 600 of the 1200 samples must differ.
    const QRect item = barra->actionGeometry(segundo);
    // Highlighted: most of the item's place is drawn otherwise than without the selection.
    EXPECT_GT(PixelsMudados(nada, selecionado, item), item.width() * item.height() / 2);
    QTest::keyClick(barra, Qt::Key_Escape);
}

TEST_P(Menus, F10OpensTheFirstMenuWithItsFirstCommandSelected)
{
    Window& janela = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QMenuBar* barra = janela.menuBar();
    QTest::keyClick(&janela, Qt::Key_F10);
    QAction* ficheiro = barra->actions().first();
    EXPECT_EQ(barra->activeAction(), ficheiro);
    // Has to stop the test when it fails, because the lines below dereference the menu.
    ASSERT_NE(ficheiro->menu(), nullptr);
    EXPECT_TRUE(ficheiro->menu()->isVisible());
    EXPECT_EQ(ficheiro->menu()->activeAction(), ficheiro->menu()->actions().first());
    // Two presses, one for each level: the first closes the open menu, the second ends the
    // selection left on the bar.
    QTest::keyClick(ficheiro->menu(), Qt::Key_Escape);
    QTest::keyClick(barra, Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(TresBarras, Menus, ::testing::ValuesIn(Barras),
                         [](const ::testing::TestParamInfo<BarraDeMenus>& info) {
                             return std::string(info.param.nome);
                         });

namespace {

// feito is evaluated after the key and Settle, so it describes the state the command leaves
// behind.
struct LetraCase {
    const char* name;
    std::function<Window&()> mostrar;
    Qt::Key letra;
    std::function<bool()> feito;
};

class AltLetra : public WindowTest, public ::testing::WithParamInterface<LetraCase> { };

} // namespace

TEST_P(AltLetra, ChoosesItsCommand)
{
    Window& janela = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    QTest::keyClick(&janela, GetParam().letra, Qt::AltModifier);
    Settle();
    EXPECT_TRUE(GetParam().feito());
}

// Form9's Alt+V asks for more than Form2's: Form12 must be shown and Form9 must also be gone, so
// the command replaces one window with the other.
INSTANTIATE_TEST_SUITE_P(
    Menus, AltLetra,
    ::testing::Values(
        LetraCase{"Form2_C_lesson", []() -> Window& { return Forms::Show<Form2>(); }, Qt::Key_C, &Shown<Form9>},
        LetraCase{"Form2_V_workbench", []() -> Window& { return Forms::Show<Form2>(); }, Qt::Key_V, &Shown<Form12>},
        LetraCase{"Form2_I_instructions", []() -> Window& { return Forms::Show<Form2>(); }, Qt::Key_I, &Shown<Form6>},
        LetraCase{"Form12_M_comments", []() -> Window& { return Forms::Show<Form12>(); }, Qt::Key_M, &Shown<Form11>},
        LetraCase{"Form12_S_syntax", []() -> Window& { return Forms::Show<Form12>(); }, Qt::Key_S, &Shown<Form3>},
        LetraCase{"Form9_D_functions", []() -> Window& { return Forms::Show<Form9>(); }, Qt::Key_D, &Shown<Form4>},
        LetraCase{"Form9_V_workbench", []() -> Window& { return Forms::Show<Form9>(); }, Qt::Key_V,
                  [] { return Shown<Form12>() && !Forms::Exists<Form9>(); }}),
    NamedBy<LetraCase>([](const LetraCase& c) { return std::string_view(c.name); }));

TEST_F(WindowTest, AltFThenTheSubmenusLetterChoosesTheCommand)
{
    Form12& bancada = Forms::Show<Form12>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bancada));
    QTest::keyClick(&bancada, Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(bancada.Ficheiro->isVisible());
    // The second F goes to the open menu without Alt. The same letter serves both levels, as the
    // bar and the submenu each have their own set.
    QTest::keyClick(bancada.Ficheiro, Qt::Key_F);
    Settle();
    // Asked by type through Forms and not through bancada, whose window is expected to be gone by
    // now.
    EXPECT_FALSE(Forms::Exists<Form12>()) << "Fechar esta página";
    EXPECT_FALSE(Forms::ProgramEnding());
}

namespace {

struct EscapeCase {
    const char* name;
    std::function<Window&()> mostrar;
    // What Escape leaves: the window's close command done, or nothing done.
    std::function<bool()> esperado;
};

class Escape : public WindowTest, public ::testing::WithParamInterface<EscapeCase> { };

} // namespace

TEST_P(Escape, RunsTheCloseCommandOfSecondaryWindowsOnly)
{
    Window& janela = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    // The key goes where a real keyboard would send it, so it must get past the focused control to
    // reach the window. With nothing focused the window itself receives it.
    QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : &janela;
    QTest::keyClick(foco, Qt::Key_Escape);
    Settle();
    EXPECT_TRUE(GetParam().esperado());
    EXPECT_FALSE(Forms::ProgramEnding());
}

// Three outcomes are told apart: the form no longer exists, it exists but is hidden, or it is
// still shown.
INSTANTIATE_TEST_SUITE_P(
    Janelas, Escape,
    ::testing::Values(
        EscapeCase{"Form3_closes", []() -> Window& { return Forms::Show<Form3>(); },
                   [] { return !Forms::Exists<Form3>(); }},
        EscapeCase{"Form4_closes", []() -> Window& { return Forms::Show<Form4>(); },
                   [] { return !Forms::Exists<Form4>(); }},
        EscapeCase{"Form6_closes", []() -> Window& { return Forms::Show<Form6>(); },
                   [] { return !Forms::Exists<Form6>(); }},
        EscapeCase{"Form11_closes_from_Fechar",
                   []() -> Window& {
                       Form11& f = Forms::Show<Form11>();
                       // Puts the focus on a button, so Escape has to work from there too.
                       f.Command1->setFocus();
                       return f;
                   },
                   [] { return !Forms::Exists<Form11>(); }},
        EscapeCase{"Form5_Fechar_forgets_its_origin",
                   []() -> Window& {
                       // Starts from a value other than 0, so that finding 0 afterwards proves the
                       // close command ran and reset it.
                       ExamplesOrigin = 3;
                       return Forms::Show<Form5>();
                   },
                   [] { return !Forms::Exists<Form5>() && ExamplesOrigin == 0; }},
        EscapeCase{"Form13_Sair_hides_from_the_expression_box",
                   []() -> Window& {
                       Form13& f = Forms::Show<Form13>();
                       // Escape is sent to this box. The check then needs both halves, as Exists
                       // alone would also hold if nothing had happened.
                       f.Função1->setFocus();
                       return f;
                   },
                   [] { return Forms::Exists<Form13>() && !Forms::Get<Form13>().isVisible(); }},
        EscapeCase{"Form13_with_Sair_blocked_stays",
                   []() -> Window& {
                       Form13& f = Forms::Show<Form13>();
                       // With its close button disabled the window must ignore Escape, so the case
                       // expects the form still visible.
                       f.Sair->setEnabled(false);
                       return f;
                   },
                   &Shown<Form13>},
        EscapeCase{"Form2_main_window_stays", []() -> Window& { return Forms::Show<Form2>(); }, &Shown<Form2>},
        EscapeCase{"Form12_workbench_stays", []() -> Window& { return Forms::Show<Form12>(); }, &Shown<Form12>},
        EscapeCase{"Form9_lesson_stays", []() -> Window& { return Forms::Show<Form9>(); }, &Shown<Form9>}),
    NamedBy<EscapeCase>([](const EscapeCase& c) { return std::string_view(c.name); }));
