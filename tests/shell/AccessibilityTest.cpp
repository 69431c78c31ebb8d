// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kit's controls as assistive tools see them, driven in process through Qt's accessibility
// interfaces (no accessibility bus needed): default actions that do what a click does and
// return at once, option buttons that are radio buttons, value labels that keep their names,
// the speed bar's description, focus marks, and the infinity sign of a label.
#include <functional>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>
#include <QImage>
#include <QSignalSpy>

#include "canvas/Fonts.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"

namespace {

// The tests put kit controls on an empty shown window, then compare what the accessibility
// interface reports with what the control itself holds, or compare pictures of the control in two
// states. Rows of a table carry a factory for the control, so one loop body serves several kinds.
// Actions are answered through the event loop: a test calls doAction, then processEvents, and only
// then looks at the result. Loops that show a new window for each row call Forms::ResetForTests
// first. The last test measures drawn pixels, with InkOf finding the coloured columns of a grabbed
// label.
class Painel : public Window {
public:
    Painel() { SetClientSizeTwips(8000, 5000); }
};

using Accessibility = WindowTest;

QAccessibleInterface* Interface(QWidget* control) { return QAccessible::queryAccessibleInterface(control); }

// One row of the action table. The control comes from a factory because its parent window is shown
// only when the row runs.
struct ActionCase {
    const char* name;
    // Builds the control on the window and counts its Click into the counter.
    std::function<QWidget*(Window&, int&)> make;
    // A pointer to one of Qt's static name functions, called when the row runs, so the text
    // compared is the one Qt itself uses for the action.
    const QString& (*action)();
    // What the click leaves in the control besides its Click.
    std::function<bool(QWidget*)> after;
};

// A template because Click is a signal of the concrete control class and cannot be reached through
// QWidget. The connection keeps a reference to the counter, so the counter must exist for as long
// as a Click may arrive.
template <class Control> QWidget* Counted(Control* control, int& clicks)
{
    QObject::connect(control, &Control::Click, control, [&clicks] { ++clicks; });
    control->show();
    return control;
}

const QRect Place(300, 300, 2400, 400);

TEST_F(Accessibility, TheDefaultActionDoesWhatAClickDoesOnceTheCallHasReturned)
{
    // For controls where the count of clicks is the whole result and no state is left to check.
    const auto any = [](QWidget*) { return true; };
    // The label row relies on Counted having connected its Click: the next test shows that a label
    // with no receiver does not offer Press.
    const ActionCase cases[] = {
        {"picture button, Press",
         [](Window& w, int& n) {
             return Counted(new PictureButton(&w, Place, QStringLiteral("Calcular"), QString(), QString()), n);
         },
         &QAccessibleActionInterface::pressAction, any},
        {"command button, Press",
         [](Window& w, int& n) { return Counted(new CommandButton(&w, Place, QStringLiteral("Fechar")), n); },
         &QAccessibleActionInterface::pressAction, any},
        {"option button, Toggle",
         [](Window& w, int& n) {
             // An option button is tried with both Toggle and Press, and either must leave it
             // selected.
             return Counted(new OptionButton(&w, Place, QStringLiteral("derivada à esquerda")), n);
         },
         &QAccessibleActionInterface::toggleAction, [](QWidget* c) { return static_cast<OptionButton*>(c)->Value(); }},
        {"option button, Press",
         [](Window& w, int& n) {
             return Counted(new OptionButton(&w, Place, QStringLiteral("derivada à direita")), n);
         },
         &QAccessibleActionInterface::pressAction, [](QWidget* c) { return static_cast<OptionButton*>(c)->Value(); }},
        {"check box, Toggle",
         [](Window& w, int& n) { return Counted(new CheckBox(&w, Place, QStringLiteral("Pontos")), n); },
         &QAccessibleActionInterface::toggleAction, [](QWidget* c) { return static_cast<CheckBox*>(c)->Value(); }},
        {"label with a Click, Press",
         [](Window& w, int& n) { return Counted(new Label(&w, Place, QStringLiteral("1,62")), n); },
         &QAccessibleActionInterface::pressAction, any},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::ResetForTests();
        Painel& window = Forms::Show<Painel>();
        // Starts at zero for each row, so the checks below can ask for exact counts.
        int clicks = 0;
        QWidget* control = c.make(window, clicks);
        QAccessibleActionInterface* actions = Interface(control)->actionInterface();
        ASSERT_NE(actions, nullptr);
        // Tells an action that is not offered apart from one that is offered but has no effect.
        EXPECT_TRUE(actions->actionNames().contains((c.action)()));
        actions->doAction((c.action)());
        // A handler run inside doAction would already have counted 1 here. A tool that calls the
        // action must not be held up by a handler that takes long or opens a dialog.
        EXPECT_EQ(clicks, 0) << "the call returns before the click's handler runs";
        // Delivers the pending click; without this the count would stay at 0.
        QCoreApplication::processEvents();
        // Exactly one: a control that emitted Click both for the action and for the click it
        // causes would count 2.
        EXPECT_EQ(clicks, 1);
        EXPECT_TRUE(c.after(control));
    }
}

TEST_F(Accessibility, ADisabledControlOrALabelWithoutClickOffersNoClick)
{
    Painel& window = Forms::Show<Painel>();
    int clicks = 0;
    auto* button = static_cast<PictureButton*>(
        Counted(new PictureButton(&window, Place, QStringLiteral("Desenhar"), QString(), QString()), clicks));
    // The Click stays connected, so only the disabled state can keep the counter at 0.
    button->setEnabled(false);
    Interface(button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The action is answered late, so a count of 0 means something only after the events have run.
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);

    // Made without Counted, so nothing is connected to its Click.
    auto* label = new Label(&window, Place, QStringLiteral("Valor da derivada:"));
    EXPECT_FALSE(
        Interface(label)->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(Accessibility, OptionButtonsAreRadioButtonsThatCodeMayUnselect)
{
    Painel& window = Forms::Show<Painel>();
    auto* option = new OptionButton(&window, Place, QStringLiteral("derivada à esquerda"));
    option->show();
    // The same interface serves the whole test; state() is asked again after each change and must
    // give the current selection.
    QAccessibleInterface* iface = Interface(option);
    EXPECT_EQ(iface->role(), QAccessible::RadioButton);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("derivada à esquerda"));
    EXPECT_TRUE(iface->state().checkable);
    // Selected first, since clearing a button that was never selected would prove nothing.
    Click(option);
    EXPECT_TRUE(iface->state().checked);
    // No other option button takes over the selection here: code clears this one directly, and
    // both Value and the accessible state must follow.
    option->SetValue(false);
    EXPECT_FALSE(option->Value());
    EXPECT_FALSE(iface->state().checked);
}

TEST_F(Accessibility, AValueLabelKeepsItsNameAndShowsItsValue)
{
    Painel& window = Forms::Show<Painel>();
    struct Case {
        // The font decides how the caption is read: in Symbol the character ¥ stands for the
        // infinity sign.
        QString face;
        QString caption;
        QString value;
        // A double when the caption reads as a number, the text itself when it does not, and an
        // invalid QVariant when the caption is empty.
        QVariant number; // the accessible value
    };
    auto* label = new Label(&window, Place, QString());
    // The explicit name is what makes this a label with a value; the unnamed label at the end of
    // the test has no value interface.
    label->setAccessibleName(QStringLiteral("Derivada à direita"));
    // One label goes through all the rows, so each value must replace the one before, and the
    // empty caption must clear it. "1,62" is read with a decimal comma and gives 1.62; "- ¥" in
    // Symbol gives the text "- ∞" and the number minus infinity.
    for (const Case& c : {Case{QStringLiteral("MS Sans Serif"), QStringLiteral("1,62"), QStringLiteral("1,62"), 1.62},
                          Case{QStringLiteral("Symbol"), QStringLiteral("+ ¥"), QStringLiteral("+ ∞"), qInf()},
                          Case{QStringLiteral("Symbol"), QStringLiteral("- ¥"), QStringLiteral("- ∞"), -qInf()},
                          Case{QStringLiteral("MS Sans Serif"), QStringLiteral("Final"), QStringLiteral("Final"),
                               QStringLiteral("Final")},
                          Case{QStringLiteral("MS Sans Serif"), QString(), QString(), QVariant()}}) {
        SCOPED_TRACE(c.caption.toStdString());
        // Set for every row, because the rows change from one face to the other and back on the
        // same label.
        label->SetFontFace(c.face);
        label->SetCaption(c.caption);
        QAccessibleInterface* iface = Interface(label);
        // Checked on the widget as well as on the interface, so a new caption may overwrite
        // neither.
        EXPECT_EQ(label->accessibleName(), QStringLiteral("Derivada à direita"));
        EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Derivada à direita"));
        EXPECT_EQ(iface->text(QAccessible::Value), c.value);
        // Name and value joined, as in "Derivada à direita: 1,62"; with no value the description
        // is empty instead of ending in a bare colon.
        EXPECT_EQ(iface->text(QAccessible::Description),
                  c.value.isEmpty() ? QString() : QStringLiteral("Derivada à direita: ") + c.value);
        ASSERT_NE(iface->valueInterface(), nullptr);
        EXPECT_EQ(iface->valueInterface()->currentValue(), c.number);
    }
    // A label its window did not name is named by what it shows.
    auto* plain = new Label(&window, Place, QStringLiteral("Abcissa do ponto:"));
    // Changed after construction, so the name must follow the current caption and not the first
    // one.
    plain->SetCaption(QStringLiteral("Valor da derivada:"));
    EXPECT_EQ(Interface(plain)->text(QAccessible::Name), QStringLiteral("Valor da derivada:"));
    EXPECT_EQ(Interface(plain)->valueInterface(), nullptr) << "a caption has no value";
}

TEST_F(Accessibility, TheSpeedBarSaysWhichEndIsSlowAndCountsFromIt)
{
    Painel& window = Forms::Show<Painel>();
    auto* bar = new SpeedBar(&window, QRect(1020, 360, 3315, 255), 10, 0, 5);
    bar->show();
    QAccessibleInterface* iface = Interface(bar);
    EXPECT_EQ(iface->text(QAccessible::Description),
              QStringLiteral("Velocidade da animação: 0 é a mais lenta, 10 a mais rápida."));
    QAccessibleValueInterface* value = iface->valueInterface();
    ASSERT_NE(value, nullptr);
    struct Case {
        int wait; // the window's value: milliseconds of wait
        // Runs against the wait: the two add up to 10, so a longer wait reads as a lower speed.
        int accessible;
    };
    for (const Case& c : {Case{10, 0}, Case{5, 5}, Case{0, 10}}) {
        bar->SetValue(c.wait);
        EXPECT_EQ(value->currentValue().toInt(), c.accessible) << c.wait;
    }
    // Created after the loop, so the SetValue calls above are not in its count.
    QSignalSpy changes(bar, &SpeedBar::Change);
    // A speed of 8 must become a wait of 10 - 8 = 2, and Change must be emitted once so that the
    // window hears of it as well.
    value->setCurrentValue(8);
    EXPECT_EQ(bar->Value(), 2);
    EXPECT_EQ(changes.count(), 1);
}

TEST_F(Accessibility, TextBoxTakesTheFocusFromItsAction)
{
    Painel& window = Forms::Show<Painel>();
    // A widget reports hasFocus only while its window is the active one.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* other = new CommandButton(&window, QRect(300, 1200, 1275, 315), QStringLiteral("Fechar"));
    auto* box = new TextBox(&window, Place, QStringLiteral("x"), QString(), QStringLiteral("Abcissa do ponto"));
    other->show();
    box->show();
    // The focus starts on the other control, so the box can only have got it from the action.
    other->setFocus();
    QAccessibleActionInterface* actions = Interface(box)->actionInterface();
    ASSERT_NE(actions, nullptr);
    actions->doAction(QAccessibleActionInterface::setFocusAction());
    QCoreApplication::processEvents();
    EXPECT_TRUE(box->hasFocus());
}

TEST_F(Accessibility, EveryFocusableControlShowsWhenItHasTheFocus)
{
    struct Case {
        const char* name;
        std::function<QWidget*(Window&)> make;
    };
    const Case cases[] = {
        {"picture button",
         [](Window& w) {
             return new PictureButton(&w, QRect(300, 300, 615, 615), QStringLiteral("Cor"), QString(), QString());
         }},
        {"command button", [](Window& w) { return new CommandButton(&w, Place, QStringLiteral("Fechar")); }},
        {"option button", [](Window& w) { return new OptionButton(&w, Place, QStringLiteral("derivada à direita")); }},
        {"check box", [](Window& w) { return new CheckBox(&w, Place, QStringLiteral("Pontos")); }},
        {"text box",
         [](Window& w) { return new TextBox(&w, Place, QStringLiteral("2"), QString(), QStringLiteral("Abcissa")); }},
        {"speed bar", [](Window& w) { return new SpeedBar(&w, QRect(300, 300, 3315, 255), 10, 0, 5); }},
        {"page",
         [](Window& w) { return new PaginaImagem(&w, QRect(300, 300, 4000, 2000), QStringLiteral("sintaxe"), 1, 4); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Forms::ResetForTests();
        Painel& window = Forms::Show<Painel>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        // Created before the control under test: Qt's Tab order follows creation, so one Tab from
        // here reaches that control.
        auto* elsewhere = new CommandButton(&window, QRect(300, 3000, 1275, 315), QStringLiteral("Outro"));
        QWidget* control = c.make(window);
        elsewhere->show();
        control->show();
        elsewhere->setFocus();
        // The student moves with the keyboard: Tab to the control, Shift+Tab away again.
        QTest::keyClick(elsewhere, Qt::Key_Tab);
        // Stops the row if the control was skipped, since the two pictures would then say nothing
        // about focus.
        ASSERT_TRUE(control->hasFocus());
        // Both pictures are taken of the same control with nothing but the focus changed between
        // them, so any difference is its focus mark.
        const QImage with = control->grab().toImage();
        QTest::keyClick(control, Qt::Key_Backtab);
        ASSERT_FALSE(control->hasFocus());
        const QImage without = control->grab().toImage();
        EXPECT_NE(without, with);
    }
}

// The ink of a picture: pixels of the text colour's hue, by columns runs.
struct Ink {
    QRect all;
    QRect last; // the last run of columns with ink, the infinity sign
};

// Scans the columns from left to right and joins neighbouring columns with ink into runs. Ink in
// columns 5 to 9 and 14 to 22 gives an "all" from 5 to 22 and a "last" from 14 to 22. With no ink
// both rectangles stay empty.
Ink InkOf(const QImage& image, QRgb background)
{
    Ink ink;
    // -1 while no run is open.
    int runStart = -1;
    QRect run;
    for (int x = 0; x < image.width(); ++x) {
        QRect column;
        for (int y = 0; y < image.height(); ++y) {
            // The margin of 60 keeps greys out and drops the palest smoothed edges: (255, 128,
            // 128) counts as ink, (255, 200, 200) does not.
            const QRgb p = image.pixel(x, y);
            // Reddish pixels: the text, not the border or the background.
            if (p != background && qRed(p) > qGreen(p) + 60 && qRed(p) > qBlue(p) + 60)
                column |= QRect(x, y, 1, 1);
        }
        if (!column.isEmpty()) {
            if (runStart < 0) {
                runStart = x;
                run = QRect();
            }
            run |= column;
            ink.all |= column;
        } else if (runStart >= 0) {
            // The first blank column closes the run; a later run overwrites it, which leaves the
            // rightmost one.
            ink.last = run;
            runStart = -1;
        }
    }
    // A run that reaches the right edge has no blank column after it to close it.
    if (runStart >= 0)
        ink.last = run;
    return ink;
}

TEST_F(Accessibility, InfinityIsDrawnAtTheLabelsSizeCentredOnItsHeight)
{
    Painel& window = Forms::Show<Painel>();
    // A value label of the workbench: bordered, white, red text, centred.
    auto* label = new Label(&window, QRect(300, 300, 855, 255), QString());
    label->SetBorder(true);
    label->SetBackColour(Palette::White);
    // InkOf recognises only reddish pixels, so the text must be red for the measurements below.
    label->SetForeColour(Palette::LightRed);
    label->SetAlignment(Qt::AlignCenter);
    label->show();
    // The space in the caption leaves blank columns after the plus or minus, so the infinity forms
    // a run of its own.
    for (const QString& caption : {QStringLiteral("+ ¥"), QStringLiteral("- ¥")}) {
        SCOPED_TRACE(caption.toStdString());
        label->SetFontFace(QStringLiteral("Symbol"));
        label->SetCaption(caption);
        const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const Ink ink = InkOf(image, qRgb(255, 255, 255));
        ASSERT_FALSE(ink.last.isEmpty());
        // In widget coordinates, which match the picture's pixels at a device pixel ratio of 1.
        const QRect inner = label->contentsRect();
        // Half heights are kept as fractions: a top of 1 and a height of 15 give 8.5, where whole
        // numbers would shift the middle.
        const double middle = inner.top() + inner.height() / 2.0;
        const double sign = ink.last.top() + ink.last.height() / 2.0;
        EXPECT_NEAR(sign, middle, 1.0) << "the infinity centred on the label's height";
        EXPECT_GE(ink.last.height(), inner.height() * 0.4) << "the infinity at the label's size";
        EXPECT_GT(ink.last.width(), ink.last.height()) << "lying on its side";
        // Uses all the ink, sign included, because the alignment applies to the caption as a
        // whole.
        EXPECT_NEAR(ink.all.center().x(), inner.center().x(), 2.0) << "the whole caption centred";
    }
}

} // namespace
