// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The life cycle every window shares: one instance a class, Load on first touch, Fechar that
// discards the instance, the ignored close request, activation and the end of the program.
#include <functional>

#include <QPointer>
#include <QTimer>

#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"

namespace {

// A window that notes its events; Marca stands for any state the student changes.
class Sonda : public Window {
public:
    Sonda()
    {
        SetClientSizeTwips(3000, 2000);
        Botão = new CommandButton(this, QRect(120, 120, 1200, 400), QStringLiteral("Esperar"));
        // A click reaches AoClicar through this connection, which lets each test choose what the
        // handler does.
        connect(Botão, &CommandButton::Click, this, &Sonda::Botão_Click);
    }

    // Counts the calls, so a test can tell an instance loaded once from one loaded again.
    void Load() override { ++Cargas; }
    void Activate() override { ++Activações; }

    // A handler that waits in the event pump as an animation does, until it is interrupted.
    void Esperar()
    {
        EmEspera = true;
        // Tested before each turn, so a window already interrupted does not wait at all. The pump
        // may run code that closes this window or ends the program; the object must outlive that,
        // because the loop reads its members again afterwards.
        while (!Interrompida()) {
            Sleep(1);
            DoEvents();
            ++Voltas;
        }
        EmEspera = false;
    }

    CommandButton* Botão = nullptr;
    int Cargas = 0;
    int Activações = 0;
    int Voltas = 0;
    int Marca = 0;
    // True only while Esperar is in its loop; false after a test's wait shows that the handler ran
    // to its end.
    bool EmEspera = false;
    // Must not be destroyed while it runs, which is one more reason for the window to outlive its
    // own handler.
    std::function<void()> AoClicar;

private:
    void Botão_Click()
    {
        // Calling an empty std::function throws, and a test that sets no handler may still click.
        if (AoClicar)
            AoClicar();
    }
};

// Same behaviour under another type, which gives the tests a second window next to Sonda.
class OutraSonda : public Sonda { };

using WindowLifeCycle = WindowTest;

TEST_F(WindowLifeCycle, ShowTwiceKeepsOneInstanceLoadedOnce)
{
    Sonda& first = Forms::Show<Sonda>();
    // A mark that a new instance would not have, as Marca starts at 0.
    first.Marca = 7;
    Sonda& second = Forms::Show<Sonda>();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.Cargas, 1);
    EXPECT_EQ(second.Marca, 7);
    EXPECT_TRUE(second.isVisible());
}

TEST_F(WindowLifeCycle, TouchCreatesAndLoadsWithoutShowing)
{
    // Asking whether a window exists must not create it; Get below does.
    EXPECT_FALSE(Forms::Exists<Sonda>());
    Sonda& window = Forms::Get<Sonda>();
    EXPECT_TRUE(Forms::Exists<Sonda>());
    EXPECT_EQ(window.Cargas, 1);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.Activações, 0);
    // Instances are kept by exact class: a Sonda does not count as an OutraSonda.
    EXPECT_FALSE(Forms::Exists<OutraSonda>());
}

TEST_F(WindowLifeCycle, CloseThenShowStartsAfresh)
{
    Sonda& old = Forms::Show<Sonda>();
    old.Marca = 7;
    // Turns null when the object is destroyed, so it can be asked after the reference has become
    // invalid.
    QPointer<Sonda> watched(&old);
    old.Fechar();
    // Reading the old window is still valid here: Fechar hides and forgets it at once, but the
    // object lives until Settle runs the deferred deletion.
    EXPECT_FALSE(old.isVisible());
    EXPECT_TRUE(old.Interrompida());
    EXPECT_FALSE(Forms::Exists<Sonda>());
    Settle();
    EXPECT_TRUE(watched.isNull());

    Sonda& fresh = Forms::Show<Sonda>();
    EXPECT_EQ(fresh.Marca, 0);
    EXPECT_EQ(fresh.Cargas, 1);
    EXPECT_FALSE(fresh.Interrompida());
}

TEST_F(WindowLifeCycle, ClosingInsideItsOwnHandlerKeepsTheObjectUntilTheHandlerReturns)
{
    Sonda& window = Forms::Show<Sonda>();
    QPointer<Sonda> watched(&window);
    bool aliveAfterPump = false;
    // Captures locals by reference, which holds because Click below runs the handler to its end
    // before returning.
    window.AoClicar = [&] {
        window.Fechar();
        // Pumping events inside the handler must not carry out the pending deletion, or the write
        // to Marca would touch a destroyed object.
        for (int i = 0; i < 3; ++i)
            DoEvents();
        aliveAfterPump = !watched.isNull();
        window.Marca = 1; // the handler still touches its window
    };
    Click(window.Botão);
    EXPECT_TRUE(aliveAfterPump);
    Settle();
    EXPECT_TRUE(watched.isNull());
}

TEST_F(WindowLifeCycle, NoControlBoxAndTheCloseRequestIsIgnored)
{
    Sonda& window = Forms::Show<Sonda>();
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType button : {Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                  Qt::WindowSystemMenuHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    // close() returns false when the window ignores the close event.
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(Forms::Exists<Sonda>());
}

TEST_F(WindowLifeCycle, ActivateOnShowingAndOnMovingBetweenWindows)
{
    Sonda& a = Forms::Show<Sonda>();
    EXPECT_EQ(a.Activações, 1);
    Forms::Show<Sonda>();
    EXPECT_EQ(a.Activações, 1) << "showing the active window again is no activation";

    OutraSonda& b = Forms::Show<OutraSonda>();
    EXPECT_EQ(b.Activações, 1);
    Forms::Show<Sonda>();
    EXPECT_EQ(a.Activações, 2);

    // The window was the last one activated, so this separates being shown again from being
    // already active.
    a.hide();
    Forms::Show<Sonda>();
    EXPECT_EQ(a.Activações, 3) << "a hidden window shown again is activated again";
}

TEST_F(WindowLifeCycle, ActivateFollowsTheFocusBetweenProgramWindowsOnly)
{
    Sonda& a = Forms::Show<Sonda>();
    OutraSonda& b = Forms::Show<OutraSonda>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    // Read once the second window is active, so that activations from the setting up do not count.
    const int before = a.Activações;

    a.activateWindow();
    // Activation arrives through the event loop, so the count is read only after waiting for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(a.Activações, before + 1);
    EXPECT_EQ(Forms::ActiveWindow(), &a);

    // Leaving the program and coming back to the same window raises nothing.
    QWidget elsewhere;
    // A plain QWidget, not one of the kit's windows, plays the part of another program.
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    a.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    EXPECT_EQ(a.Activações, before + 1);
}

TEST_F(WindowLifeCycle, EndProgramWhileAWaitLoopRuns)
{
    Sonda& a = Forms::Show<Sonda>();
    OutraSonda& b = Forms::Show<OutraSonda>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
    // Baseline for the end of the test: nothing done after the program ends may add an activation.
    const int activations = a.Activações + b.Activações;
    // Fires inside the DoEvents of the wait loop below, the only place where events run meanwhile.
    QTimer::singleShot(20, [] { Forms::EndProgram(); });
    a.Esperar(); // returns only because the program ends
    EXPECT_TRUE(Forms::ProgramEnding());
    EXPECT_FALSE(a.EmEspera);
    EXPECT_GT(a.Voltas, 0);
    EXPECT_FALSE(a.isVisible());
    EXPECT_FALSE(b.isVisible());
    EXPECT_TRUE(b.Interrompida());

    // On the way out nothing shows and no handler runs.
    Forms::Show<Sonda>();
    ShowMessage(&a, QStringLiteral("nunca"), MessageIcon::Information, QStringLiteral("Limites"));
    ColourDialog dialog(Palette::LightBlue);
    // Returns false, as when no colour is chosen, instead of waiting for an answer.
    EXPECT_FALSE(dialog.ShowColour(&a));
    EXPECT_FALSE(a.isVisible());
    EXPECT_TRUE(DialogSeam::Messages().empty());
    EXPECT_EQ(a.Activações + b.Activações, activations);
    // Comes last because the deferred deletions run here and both windows are read above.
    Settle();
}

TEST_F(WindowLifeCycle, EndProgramFromAHandlerWhileAnotherHandlerWaits)
{
    // A pause loop runs in one window's handler; the end comes from another window's button.
    Sonda& a = Forms::Show<Sonda>();
    OutraSonda& b = Forms::Show<OutraSonda>();
    b.AoClicar = [] { Forms::EndProgram(); };
    // Fires in the first window's loop, so the second handler runs nested in the first. Once it
    // has ended the program, the first loop must see the interruption and return, or the click
    // below never does.
    QTimer::singleShot(10, &b, [&b] { Click(b.Botão); });
    a.AoClicar = [&a] { a.Esperar(); };
    Click(a.Botão);
    EXPECT_TRUE(Forms::ProgramEnding());
    EXPECT_FALSE(a.EmEspera);
}

TEST_F(WindowLifeCycle, EndProgramLeavesTheEventLoopWhileAHandlerWaits)
{
    Sonda& a = Forms::Show<Sonda>();
    a.AoClicar = [&a] { a.Esperar(); };
    // Waits for exec() to start, so the handler runs inside the main event loop as it does in the
    // program.
    QTimer::singleShot(0, &a, [&a] { Click(a.Botão); });
    QTimer::singleShot(30, [] { Forms::EndProgram(); });
    QTimer guard; // a failure ends the loop with another code instead of hanging
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    // EndProgram is called from the pump inside the handler, yet it has to end this outer loop
    // too, with code 0; the guard would give 1.
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_TRUE(Forms::ProgramEnding());
    EXPECT_FALSE(a.EmEspera);
    EXPECT_GT(a.Voltas, 0);
}

TEST_F(WindowLifeCycle, ClosingAWindowInterruptsItsOwnLoop)
{
    Sonda& a = Forms::Show<Sonda>();
    QPointer<Sonda> watched(&a);
    // Unlike the end of the program, this interrupts one window: its loop returns while
    // ProgramEnding stays false.
    QTimer::singleShot(10, [&a] { a.Fechar(); });
    a.AoClicar = [&a] { a.Esperar(); };
    Click(a.Botão);
    // Stops the test before the next line could read a destroyed window.
    ASSERT_FALSE(watched.isNull());
    EXPECT_FALSE(a.EmEspera);
    EXPECT_FALSE(Forms::ProgramEnding());
    Settle();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
