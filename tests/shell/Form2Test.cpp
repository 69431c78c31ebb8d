// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window and the lesson's menu: captions in order, and the windows each command opens.
#include <functional>

#include <QMenu>
#include <QMenuBar>

#include "lesson/Form9.h"
#include "shell/Form11.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

// The menu of a window as captions, a submenu's items indented by "- ".
QStringList MenuCaptions(Window& window)
{
    QStringList captions;
    for (QAction* item : window.menuBar()->actions()) {
        captions << Legenda(item);
        // A plain command has no submenu, so menu() gives null and the caption stands alone. The
        // walk goes one level down: a submenu inside a submenu would show as its caption, without
        // its own items.
        if (QMenu* submenu = item->menu())
            for (QAction* sub : submenu->actions())
                captions << QStringLiteral("- ") + Legenda(sub);
    }
    return captions;
}

using MainWindow = WindowTest;

TEST_F(MainWindow, StartsAloneAsAWhiteTitlePage)
{
    Form2& window = Forms::Show<Form2>();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("VARELTA"));
    EXPECT_EQ(window.Client()->size(), QSize(1016, 710));
    EXPECT_EQ(window.Client()->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_FALSE(window.windowIcon().isNull());
    for (Image* picture : {window.Image1, window.Image2, window.Image7, window.Image8})
        EXPECT_FALSE(picture->pixmap().isNull()) << picture->Picture().toStdString();
    EXPECT_EQ(window.Label1->text(), QStringLiteral("VARELTA"));
    EXPECT_EQ(window.Label1->pos(), QPoint(408, 492));
    EXPECT_TRUE(window.Label1->font().bold());
    EXPECT_EQ(window.Label1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    // The title lies on the white page: the corner of its label, outside the letters, is white.
    const QImage page = window.Client()->grab().toImage();
    // At a pixel ratio of 1 the label at (408, 492) puts the sampled pixel at (409, 493). An
    // opaque label background in another colour would show there even though the text itself
    // looked right.
    EXPECT_EQ(page.pixelColor(window.Label1->geometry().topLeft() + QPoint(1, 1)), QColor(Qt::white));
    // The table holds function pointers, so the loop can ask the same question about six window
    // types that share no common value. Exists is used rather than Get because the question is
    // whether the window is there at all.
    for (bool (*exists)() : {&Forms::Exists<Form3>, &Forms::Exists<Form4>, &Forms::Exists<Form6>, &Forms::Exists<Form9>,
                             &Forms::Exists<Form11>, &Forms::Exists<Form12>})
        EXPECT_FALSE(exists());
}

TEST_F(MainWindow, EveryControlOfTheShellWindowsHasAnAccessibleName)
{
    // The list type is spelled out because the braces hold pointers to six different classes, from
    // which the loop could not deduce one element type. Naming Window* converts them all to the
    // base.
    for (Window* window :
         std::initializer_list<Window*>{&Forms::Get<Form2>(), &Forms::Get<Form3>(), &Forms::Get<Form4>(),
                                        &Forms::Get<Form6>(), &Forms::Get<Form9>(), &Forms::Get<Form11>()})
        EXPECT_EQ(UnnamedControls(window), QStringList()) << window->metaObject()->className();
}

TEST_F(MainWindow, MenuInTheOrderOfItsTable)
{
    // The lists are compared whole, so a missing, extra, moved or wrongly nested entry fails the
    // test. Ficheiro is the one entry here with a submenu.
    const QStringList expected{QStringLiteral("Ficheiro"),
                               QStringLiteral("- Abandonar o programa"),
                               QStringLiteral("Conceito de derivada"),
                               QStringLiteral("Varelta"),
                               QStringLiteral("Instruções"),
                               QStringLiteral("Comentários"),
                               QStringLiteral("Sintaxe"),
                               QStringLiteral("Funções definidas")};
    EXPECT_EQ(MenuCaptions(Forms::Get<Form2>()), expected);
}

TEST_F(MainWindow, LessonMenuInTheOrderOfItsTable)
{
    // Differs from the main window's menu: there is no entry for the lesson itself, Ficheiro gains
    // a command that closes the page, and "Programa" has a capital. The comparison is
    // case-sensitive, so the two captions must not be merged into one constant.
    const QStringList expected{
        QStringLiteral("Ficheiro"), QStringLiteral("- Fechar esta página"), QStringLiteral("- Abandonar o Programa"),
        QStringLiteral("Varelta"),  QStringLiteral("Instruções"),           QStringLiteral("Comentários"),
        QStringLiteral("Sintaxe"),  QStringLiteral("Funções definidas")};
    EXPECT_EQ(MenuCaptions(Forms::Get<Form9>()), expected);
}

struct Command {
    // Becomes the last part of the test's name. GoogleTest accepts ASCII letters and digits there
    // but no accents, hence "Instrucoes" for the member Instruções.
    const char* name;
    // Takes the window as an argument because the parameters are built when the suite is set up,
    // before the test body has a window whose action could be stored.
    std::function<QAction*(Form2&)> item;
    // Takes no argument, so a plain function such as Shown<Form3> fits as it stands. It is called
    // after the command has been chosen.
    std::function<bool()> opened;
};

// WindowTest already brings the GoogleTest base class, so the parameter comes through
// WithParamInterface. TestWithParam would bring that base in a second time.
class MainWindowCommand : public WindowTest, public ::testing::WithParamInterface<Command> { };

TEST_P(MainWindowCommand, OpensItsWindow)
{
    Form2& window = Forms::Show<Form2>();
    Choose(GetParam().item(window));
    EXPECT_TRUE(GetParam().opened());
    EXPECT_TRUE(window.isVisible()) << "the main window stays open";
    EXPECT_FALSE(Forms::ProgramEnding());
}

// Exists is asked first and && stops there when it is false, so Get is reached only for a window
// that is present. A window that exists but is hidden does not count as shown.
template <class T> bool Shown() { return Forms::Exists<T>() && Forms::Get<T>().isVisible(); }

// The name function at the end turns a row into a test such as
// Menu/MainWindowCommand.OpensItsWindow/Sintaxe. Names must differ between rows, so a new row
// needs a name of its own.
INSTANTIATE_TEST_SUITE_P(
    Menu, MainWindowCommand,
    ::testing::Values(Command{"ConceitoDerivada", [](Form2& w) { return w.ConceitoDerivada; }, &Shown<Form9>},
                      Command{"Varelta", [](Form2& w) { return w.Varelta; }, &Shown<Form12>},
                      Command{"Instrucoes", [](Form2& w) { return w.Instruções; }, &Shown<Form6>},
                      Command{"Comentarios", [](Form2& w) { return w.Comentários; }, &Shown<Form11>},
                      Command{"Sintaxe", [](Form2& w) { return w.Sintaxe; }, &Shown<Form3>},
                      Command{"FuncoesDefinidas", [](Form2& w) { return w.FunçõesDefinidas; }, &Shown<Form4>}),
    [](const ::testing::TestParamInfo<Command>& info) { return std::string(info.param.name); });

TEST_F(MainWindow, MenuCommandsFromTheKeyboard)
{
    // Alt selects the menu bar, the arrows move along it, Enter chooses.
    Form2& window = Forms::Show<Form2>();
    // The keys below depend on keyboard focus, so the test stops here if the window does not
    // become active, rather than failing later for an unrelated reason.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(&window, Qt::Key_Alt);
    // Alt lands on the first entry, Ficheiro. One step to the right is "Conceito de derivada", a
    // command without a submenu, so Enter opens Form9 directly. An entry inserted between the two
    // would change which window opens.
    QTest::keyClick(window.menuBar(), Qt::Key_Right);
    QTest::keyClick(window.menuBar(), Qt::Key_Return);
    EXPECT_TRUE(Shown<Form9>());
}

TEST_F(MainWindow, InstructionsStartOnPageOne)
{
    Form2& window = Forms::Show<Form2>();
    // Any value other than 1 would do: starting from 12 proves that the command itself writes the
    // 1 expected below.
    InstructionsStartPage = 12;
    Choose(window.Instruções);
    EXPECT_EQ(InstructionsStartPage, 1);
    EXPECT_TRUE(Shown<Form6>());
}

TEST_F(MainWindow, ChoosingAReferenceTwiceKeepsOneWindow)
{
    Form2& window = Forms::Show<Form2>();
    Choose(window.Sintaxe);
    Form3* first = &Forms::Get<Form3>();
    Choose(window.Sintaxe);
    // The addresses are compared, so a second choice that discarded the window and built another
    // elsewhere would fail, even though a Form3 would still be showing.
    EXPECT_EQ(&Forms::Get<Form3>(), first);
}

TEST_F(MainWindow, AbandonarEndsTheProgramWithReferenceWindowsOpen)
{
    Form2& window = Forms::Show<Form2>();
    Choose(window.Sintaxe);
    Choose(window.Comentários);
    Choose(window.AbandonarPrograma);
    EXPECT_TRUE(Forms::ProgramEnding());
    // Goes through all the top-level widgets of the application, not just the three windows opened
    // here, so a leftover popup or dialog would fail the test too. The title in the message tells
    // which one stayed.
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

TEST_F(MainWindow, ReferenceWindowCloseButtonDiscardsIt)
{
    Forms::Show<Form2>();
    Form11& comments = Forms::Show<Form11>();
    Click(comments.Command1);
    // Checked straight after the click, before Settle: the window must stop counting as existing
    // at once. From here on the reference comments must not be used.
    EXPECT_FALSE(Forms::Exists<Form11>());
    Settle();
    EXPECT_TRUE(Forms::Get<Form2>().isVisible());
}

TEST_F(MainWindow, LessonVareltaReplacesTheLessonByTheWorkbench)
{
    Forms::Show<Form2>();
    Form9& lesson = Forms::Show<Form9>();
    Choose(lesson.Varelta);
    // Choosing Varelta closes the lesson that owns the chosen command, so the reference lesson is
    // finished with here. The lesson opened further down is taken into a new reference.
    EXPECT_FALSE(Forms::Exists<Form9>());
    EXPECT_TRUE(Shown<Form12>());
    Settle();
    Form9& again = Forms::Show<Form9>();
    EXPECT_NE(Forms::ActiveWindow(), nullptr);
    EXPECT_TRUE(again.isVisible());
}

TEST_F(MainWindow, LessonCommands)
{
    struct Case {
        // Appears in failure messages and not in a test name, so it may carry accents and spaces,
        // unlike the names in Command.
        const char* name;
        std::function<QAction*(Form9&)> item;
        // A free condition rather than a window type, since the cases end differently: four open a
        // window, one removes the lesson and one ends the program.
        std::function<bool()> expected;
    };
    const Case cases[] = {
        {"Instruções", [](Form9& w) { return w.Instruções; }, &Shown<Form6>},
        {"Comentários", [](Form9& w) { return w.Comentários; }, &Shown<Form11>},
        {"Sintaxe", [](Form9& w) { return w.Sintaxe; }, &Shown<Form3>},
        {"Funções definidas", [](Form9& w) { return w.FunçõesDefinidas; }, &Shown<Form4>},
        {"Fechar esta página", [](Form9& w) { return w.FecharPágina; }, [] { return !Forms::Exists<Form9>(); }},
        {"Abandonar o Programa", [](Form9& w) { return w.AbandonarPrograma; }, &Forms::ProgramEnding},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so the windows and the ending state left by one case
        // would otherwise carry over into the next.
        Forms::ResetForTests();
        Forms::Show<Form2>();
        InstructionsStartPage = 5; // the lesson does not reset the instructions' page
        // The lesson is shown and used within this one expression and no reference to it is kept,
        // because two of the cases close it.
        Choose(c.item(Forms::Show<Form9>()));
        EXPECT_TRUE(c.expected()) << c.name;
        EXPECT_EQ(InstructionsStartPage, 5) << c.name;
    }
}

} // namespace
