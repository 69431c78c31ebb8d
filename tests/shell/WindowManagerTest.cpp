// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows under a window manager that draws buttons the program did not ask for: its close
// request runs each window's own close command, a minimised window comes back when it is
// shown, and a window opened from another keeps clear of the opener's menu.
#include <functional>

#include <QAction>
#include <QMenuBar>
#include <QScreen>

#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form11.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form5.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

using WindowManager = WindowTest;

struct CloseRequestCase {
    const char* name;
    std::function<Window&()> show;
    // What the window's own close command leaves: the program ending, the instance gone, or
    // the instance kept and hidden.
    std::function<bool()> closedAsItsCommandCloses;
};

TEST_F(WindowManager, ACloseRequestDoesWhatTheWindowsOwnCloseCommandDoes)
{
    const CloseRequestCase cases[] = {
        {"Form2 ends the program", []() -> Window& { return Forms::Show<Form2>(); },
         [] { return Forms::ProgramEnding(); }},
        {"Form12 closes this page", []() -> Window& { return Forms::Show<Form12>(); },
         [] { return !Forms::Exists<Form12>() && !Forms::ProgramEnding(); }},
        {"Form5 closes and forgets its origin",
         []() -> Window& {
             ExamplesOrigin = 3;
             return Forms::Show<Form5>();
         },
         [] { return !Forms::Exists<Form5>() && ExamplesOrigin == 0; }},
        {"Form13 only hides", []() -> Window& { return Forms::Show<Form13>(); },
         [] { return Forms::Exists<Form13>() && !Forms::Get<Form13>().isVisible(); }},
        {"Form9 closes this page", []() -> Window& { return Forms::Show<Form9>(); },
         [] { return !Forms::Exists<Form9>() && !Forms::ProgramEnding(); }},
        {"Form3 closes as Fechar does", []() -> Window& { return Forms::Show<Form3>(); },
         [] { return !Forms::Exists<Form3>(); }},
        {"Form11 closes as Fechar does", []() -> Window& { return Forms::Show<Form11>(); },
         [] { return !Forms::Exists<Form11>(); }},
    };
    for (const CloseRequestCase& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::ResetForTests();
        Window& window = c.show();
        ASSERT_TRUE(window.isVisible());
        // What the window manager's close button sends; Qt's own close() delivers the same event.
        EXPECT_FALSE(window.close()) << "the request itself closes nothing";
        EXPECT_TRUE(c.closedAsItsCommandCloses());
        Settle();
    }
}

TEST_F(WindowManager, ShowingAMinimisedWindowRestoresIt)
{
    Form2& main = Forms::Show<Form2>();
    Form12& bench = Forms::Show<Form12>();
    bench.setWindowState(bench.windowState() | Qt::WindowMinimized);
    ASSERT_TRUE(bench.windowState() & Qt::WindowMinimized);

    Choose(main.Varelta);
    EXPECT_EQ(&Forms::Get<Form12>(), &bench) << "the same workbench, not a new one";
    EXPECT_FALSE(bench.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(bench.isVisible());

    // Minimised, then hidden by its own command: shown again, it is not shown minimised.
    Form13& relation = Forms::Show<Form13>();
    relation.setWindowState(relation.windowState() | Qt::WindowMinimized);
    relation.Sair_Click();
    Forms::Show<Form13>();
    EXPECT_FALSE(relation.windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(relation.isVisible());
}

// A window with a menu bar of a few commands, as the main window and the workbench have.
class Abridora : public Window {
public:
    Abridora()
    {
        SetClientSizeTwips(6000, 3000);
        for (const char* caption : {"Ficheiro", "Conceito de derivada", "Instruções", "Sintaxe"})
            menuBar()->addAction(QString::fromUtf8(caption));
    }
};

class Aberta : public Window {
public:
    Aberta() { SetClientSizeTwips(3000, 2000); }
};

class Grande : public Window {
public:
    // Nearly as tall as the offscreen screen (800 x 800 pixels): it cannot lie below a menu
    // at the top of the screen.
    Grande() { SetClientSizeTwips(6000, 11700); }
};

// The commands of a window's menu bar, on the screen.
QRect MenuCommands(Window& window)
{
    QMenuBar* bar = window.menuBar();
    QRect used;
    for (QAction* action : bar->actions())
        used |= bar->actionGeometry(action);
    return QRect(bar->mapToGlobal(used.topLeft()), used.size());
}

TEST_F(WindowManager, ANewWindowKeepsClearOfTheMenuOfTheWindowThatOpenedIt)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    struct Case {
        const char* name;
        QPoint openerAt; // the opener's menu where a centred window would cover it
        std::function<Window&()> open;
    };
    const Case cases[] = {
        {"below the menu", QPoint(screen.center().x() - 200, screen.center().y() - 10),
         []() -> Window& { return Forms::Show<Aberta>(); }},
        {"too tall for below: beside the commands", QPoint(screen.left(), screen.top()),
         []() -> Window& { return Forms::Show<Grande>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::ResetForTests();
        Abridora& opener = Forms::Show<Abridora>();
        opener.move(c.openerAt);
        QCoreApplication::processEvents();
        const QRect menu = MenuCommands(opener);
        ASSERT_FALSE(menu.isEmpty());
        Window& opened = c.open();
        QCoreApplication::processEvents();
        EXPECT_FALSE(opened.frameGeometry().intersects(menu))
            << "menu " << menu.x() << "," << menu.y() << " " << menu.width() << "x" << menu.height() << "; window "
            << opened.frameGeometry().x() << "," << opened.frameGeometry().y();
        EXPECT_TRUE(screen.contains(opened.frameGeometry()));
    }
}

TEST_F(WindowManager, AWindowOpenedAloneIsCentredOnTheScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    Aberta& window = Forms::Show<Aberta>();
    QCoreApplication::processEvents();
    // The frame is not known before the first showing: a few pixels off at most.
    EXPECT_LE((window.frameGeometry().center() - screen.center()).manhattanLength(), 6)
        << window.frameGeometry().x() << "," << window.frameGeometry().y() << " " << window.frameGeometry().width()
        << "x" << window.frameGeometry().height() << " on " << screen.width() << "x" << screen.height();
}

} // namespace
