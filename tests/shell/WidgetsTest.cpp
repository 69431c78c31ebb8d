// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls of the kit that carry behaviour: option buttons, the speed bar, text boxes,
// labels in the symbol face, buttons on the keyboard, and the twips layout.
#include <QSignalSpy>

#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "support/WindowTest.h"

namespace {

// A bare window of 400 by 267 pixels, the host for the controls of most tests here; a test adds
// its own controls after the window is on screen.
class Painel : public Window {
public:
    Painel() { SetClientSizeTwips(6000, 4000); }
};

using Widgets = WindowTest;

// There are 15 twips to a pixel. 7 twips are 0.47 of a pixel and give 0, 8 are 0.53 and give 1,
// and 9500 are 633.33 and give 633.
TEST(Twips, RoundsToTheNearestPixel)
{
    struct Case {
        int twips;
        int pixels;
    };
    for (const Case& c : {Case{0, 0}, Case{7, 0}, Case{8, 1}, Case{15, 1}, Case{615, 41}, Case{9500, 633},
                          Case{15240, 1016}, Case{10650, 710}})
        EXPECT_EQ(Twips(c.twips), c.pixels) << c.twips;
}

TEST_F(Widgets, ControlsGivenTheWindowLieOnItsClientArea)
{
    Painel& window = Forms::Show<Painel>();
    // The rectangle is in twips and is divided by 15: 300, 600, 1275 and 315 become 20, 40, 85 and
    // 21. The button is handed the window but becomes a child of its client area, which as its Qt
    // parent also deletes it.
    auto* button = new CommandButton(&window, QRect(300, 600, 1275, 315), QStringLiteral("Fechar"));
    EXPECT_EQ(button->parentWidget(), window.Client());
    EXPECT_EQ(button->geometry(), QRect(20, 40, 85, 21));
    EXPECT_EQ(window.Client()->size(), QSize(400, 267));
}

TEST_F(Widgets, OptionButtonsSelectOnClickAndUnselectFromCode)
{
    Painel& window = Forms::Show<Painel>();
    auto* left = new OptionButton(&window, QRect(120, 120, 2000, 300), QStringLiteral("Esquerda"));
    auto* right = new OptionButton(&window, QRect(120, 600, 2000, 300), QStringLiteral("Direita"));
    // Qt leaves a child hidden when it is created after its parent was shown, so controls added to
    // a window already on screen need their own show().
    left->show();
    right->show();
    QSignalSpy leftClicks(left, &OptionButton::Click);
    QSignalSpy rightClicks(right, &OptionButton::Click);

    Click(left);
    EXPECT_TRUE(left->Value());
    EXPECT_EQ(leftClicks.count(), 1);

    Click(left); // already selected: stays selected and raises Click again
    EXPECT_TRUE(left->Value());
    EXPECT_EQ(leftClicks.count(), 2);

    Click(right);
    EXPECT_TRUE(right->Value());
    EXPECT_FALSE(left->Value());
    EXPECT_EQ(rightClicks.count(), 1);

    // Clearing the selected button from code leaves the pair with none selected. A plain
    // auto-exclusive Qt button refuses to be unchecked this way, so the kit's button has to allow
    // it.
    right->SetValue(false);
    EXPECT_FALSE(right->Value());
    EXPECT_FALSE(left->Value());
    left->SetValue(true);
    EXPECT_TRUE(left->Value());
    EXPECT_EQ(leftClicks.count(), 2) << "code raises no Click";
    EXPECT_EQ(rightClicks.count(), 1);
}

TEST_F(Widgets, SpeedBarRunsFromTenAtTheLeftToZeroAtTheRight)
{
    Painel& window = Forms::Show<Painel>();
    // The first bound, 10, belongs to the left end and the second, 0, to the right end; the bar
    // starts at 5.
    auto* bar = new SpeedBar(&window, QRect(1020, 360, 3315, 255), 10, 0, 5);
    bar->show();
    QSignalSpy changes(bar, &SpeedBar::Change);
    EXPECT_EQ(bar->Value(), 5);

    struct Case {
        QAbstractSlider::SliderAction action;
        int value;
    };
    // Each action starts from the value the one before it left: 5 goes to 10, 9, 0 and then 1. The
    // value falls as the slider's position rises, and a page step here moves by one, like a single
    // step. All four actions alter the value, hence the four changes counted below.
    for (const Case& c : {Case{QAbstractSlider::SliderToMinimum, 10}, Case{QAbstractSlider::SliderSingleStepAdd, 9},
                          Case{QAbstractSlider::SliderToMaximum, 0}, Case{QAbstractSlider::SliderPageStepSub, 1}}) {
        bar->triggerAction(c.action);
        EXPECT_EQ(bar->Value(), c.value) << c.action;
    }
    EXPECT_EQ(changes.count(), 4);

    // The thumb at the left end of the track is the largest value.
    bar->SetValue(10);
    EXPECT_EQ(bar->sliderPosition(), bar->minimum());
    // The reversal lies in how the value is read from the position, not in how the slider is
    // drawn. With an inverted appearance the largest value would move to the other end.
    EXPECT_FALSE(bar->invertedAppearance());
    bar->setFocus();
    QTest::keyClick(bar, Qt::Key_Right);
    EXPECT_EQ(bar->Value(), 9) << "the right arrow moves towards the right end";
}

TEST_F(Widgets, TextBoxRaisesChangeOnTypingAndFromCode)
{
    Painel& window = Forms::Show<Painel>();
    auto* box = new TextBox(&window, QRect(660, 360, 4635, 285), QStringLiteral("x"), QStringLiteral("Escreva aqui."),
                            QStringLiteral("Expressão analítica da função"));
    box->show();
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Expressão analítica da função"));
    QSignalSpy changes(box, &TextBox::Change);
    box->SetText(QStringLiteral("sen(x)"));
    EXPECT_EQ(changes.count(), 1);
    Type(box, QStringLiteral("x^2"));
    EXPECT_EQ(box->Text(), QStringLiteral("x^2"));
    // The first change comes from SetText. Type then selects the whole text and deletes it with
    // one key, which is one change however long the text was, and the three characters of "x^2"
    // add one each.
    EXPECT_EQ(changes.count(), 1 + 1 + 3) << "one change to empty it, one a key";
}

// In the symbol face "p" is shown as π and "¥" as ∞, while digits and signs stay as they are. The
// name of the face matches in either case. Caption() still returns what the code set, but the
// accessible name follows the shown text, so a screen reader does not read out a bare "p".
TEST_F(Widgets, LabelInTheSymbolFaceShowsPiAndInfinity)
{
    Painel& window = Forms::Show<Painel>();
    struct Case {
        QString face;
        QString caption;
        QString shown;
    };
    for (const Case& c : {Case{QStringLiteral("Symbol"), QStringLiteral("p/2"), QStringLiteral("π/2")},
                          Case{QStringLiteral("symbol"), QStringLiteral("+¥"), QStringLiteral("+∞")},
                          Case{QStringLiteral("Symbol"), QStringLiteral("-3p"), QStringLiteral("-3π")},
                          Case{QStringLiteral("MS Sans Serif"), QStringLiteral("p/2"), QStringLiteral("p/2")}}) {
        // A label on the stack is destroyed at the end of each turn, before its parent, and so
        // leaves the parent's list of children without being deleted twice.
        Label label(window.Client(), QRect(0, 0, 600, 300), c.caption, true);
        // The face is set after the caption, so the label has to translate text it already holds.
        label.SetFontFace(c.face);
        EXPECT_EQ(label.text(), c.shown) << c.face.toStdString() << " " << c.caption.toStdString();
        EXPECT_EQ(label.Caption(), c.caption);
        EXPECT_EQ(label.accessibleName(), c.shown);
    }
}

TEST_F(Widgets, LabelClickAndDoubleClick)
{
    Painel& window = Forms::Show<Painel>();
    auto* label = new Label(&window, QRect(300, 300, 1500, 285), QStringLiteral("1,62"));
    label->show();
    QSignalSpy clicks(label, &Label::Click);
    QSignalSpy doubles(label, &Label::DblClick);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
    // A double click as the platform reports it: a click, then the double click and its release.
    QTest::mouseClick(label, Qt::LeftButton);
    QTest::mouseDClick(label, Qt::LeftButton);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(clicks.count(), 1 + 1) << "a double click raises one Click before its DblClick";
}

TEST_F(Widgets, AutoSizedLabelFollowsItsTextFromItsCorner)
{
    Painel& window = Forms::Show<Painel>();
    // The rectangle gives only the corner, 300 / 15 = 20 pixels each way; its zero size leaves the
    // extent to the text. The label is never shown here and no events run, so the new width must
    // be in place as soon as SetCaption returns.
    auto* label = new Label(&window, QRect(300, 300, 0, 0), QStringLiteral("1"), true);
    const int narrow = label->width();
    label->SetCaption(QStringLiteral("-0.3333333333"));
    EXPECT_GT(label->width(), narrow);
    EXPECT_EQ(label->pos(), QPoint(20, 20));
}

TEST_F(Widgets, FocusedButtonsActOnEnterAndSpace)
{
    Painel& window = Forms::Show<Painel>();
    // With a zero width and height the picture button takes its own size, 41 by 41 pixels.
    auto* picture = new PictureButton(&window, QRect(240, 540, 0, 0), QStringLiteral("Desenhar"), QString(),
                                      QStringLiteral("Desenhar o gráfico"));
    auto* plain = new CommandButton(&window, QRect(1200, 540, 1275, 315), QStringLiteral("Fechar"));
    EXPECT_EQ(picture->size(), QSize(41, 41));
    EXPECT_EQ(picture->accessibleName(), QStringLiteral("Desenhar"));
    EXPECT_EQ(picture->toolTip(), QStringLiteral("Desenhar o gráfico"));
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(picture), static_cast<QAbstractButton*>(plain)}) {
        button->show();
        // Click is declared by the kit's buttons and not by QAbstractButton, so the spy looks it
        // up by name at run time. A new spy for each button starts the count at zero.
        QSignalSpy clicks(button, SIGNAL(Click()));
        button->setFocus();
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
            QTest::keyClick(button, key);
        EXPECT_EQ(clicks.count(), 3) << button->text().toStdString();
    }
}

// Forms finds a window by its type, so a second window open beside Painel needs a class of its
// own.
class OutroPainel : public Painel { };

TEST_F(Widgets, HourglassStaysWhileAnyWindowWorks)
{
    Painel& a = Forms::Show<Painel>();
    OutroPainel& b = Forms::Show<OutroPainel>();
    struct Step {
        QWidget* window;
        bool on;
        bool shown;
    };
    // The steps build on each other. The window and its client area count as one worker: a single
    // "off" for the first window undoes both of its "on" steps, and the hourglass then stays only
    // for the second. Turning off a window that is already off changes nothing.
    for (const Step& s : {Step{&a, true, true}, Step{a.Client(), true, true}, Step{&b, true, true},
                          Step{&a, false, true}, Step{&b, false, false}, Step{&b, false, false}}) {
        SetHourglass(s.window, s.on);
        EXPECT_EQ(HourglassShown(), s.shown);
    }
    SetHourglass(&b, true);
    b.Fechar();
    // Runs the deferred deletions, so that the check sees the state after the window has really
    // gone.
    Settle();
    EXPECT_FALSE(HourglassShown()) << "a window closed while busy leaves no hourglass";
}

// A form whose reading order, from the top down and from left to right, differs from the order in
// which its controls are created. That makes Qt's default tab order, which follows creation, the
// wrong one for the test.
class Formulário : public Window {
public:
    Formulário()
    {
        SetClientSizeTwips(8000, 4000);
        // Created out of their reading order on purpose.
        Fechar = new CommandButton(this, QRect(120, 3000, 1275, 315), QStringLiteral("Fechar"));
        auto* frame = new Frame(this, QRect(120, 900, 6000, 1800), QStringLiteral("Derivada num ponto"));
        Direita = new OptionButton(frame, QRect(3000, 600, 2000, 300), QStringLiteral("Direita"));
        // This button lies 60 twips (4 pixels) lower than Direita but is expected before it: the
        // two overlap in height, so they count as one row, read from the left. Sorting by the top
        // edge alone would swap them.
        Esquerda = new OptionButton(frame, QRect(120, 660, 2000, 300), QStringLiteral("Esquerda"));
        Abcissa = new TextBox(frame, QRect(120, 240, 2000, 285), {}, {}, QStringLiteral("Abcissa do ponto"));
        Função1
            = new TextBox(this, QRect(120, 120, 4000, 285), {}, {}, QStringLiteral("Expressão analítica da função"));
    }
    // This member hides the Fechar() that the class inherits from Window; calling that one on a
    // Formulário needs the qualified name.
    CommandButton* Fechar = nullptr;
    OptionButton* Direita = nullptr;
    OptionButton* Esquerda = nullptr;
    TextBox* Abcissa = nullptr;
    TextBox* Função1 = nullptr;
};

TEST_F(Widgets, TabFollowsTheLayout)
{
    Formulário& window = Forms::Show<Formulário>();
    // The application has a focus widget only while one of its windows is active. Without this
    // wait focusWidget() could be null and the key presses below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Função1->setFocus();
    // The controls inside the frame come between those above and below it, and the frame itself is
    // no stop. The last entry is the starting box, which shows that Tab wraps round.
    const QList<QWidget*> expected{window.Abcissa, window.Esquerda, window.Direita, window.Fechar, window.Função1};
    for (QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << next->accessibleName().toStdString();
    }
}

// A picture hidden gives its pixels back, and shown again it looks as it did: the main window's
// illustration and the lesson's introduction are hidden for most of a lesson.
TEST_F(Widgets, AHiddenPictureHoldsNoPixelsAndComesBackWhole)
{
    Painel& window = Forms::Show<Painel>();
    auto* picture = new Image(&window, QRect(120, 120, 3000, 2000),
                              QStringLiteral(":/assets/main/ilustracao_tangentes.svg"), QStringLiteral("Ilustração"));
    picture->show();
    QApplication::processEvents();
    const QImage before = picture->grab().toImage();
    // Makes sure that the picture was loaded at first; otherwise the later checks for an empty
    // pixmap would prove nothing.
    ASSERT_FALSE(picture->pixmap().isNull());

    picture->hide();
    EXPECT_TRUE(picture->pixmap().isNull());
    // With the window hidden, show() on the picture only marks it to appear with its parent. It
    // gets no show event yet, so its pixels must wait for the window.
    window.hide();
    picture->show();
    EXPECT_TRUE(picture->pixmap().isNull()) << "a picture in a hidden window is drawn when the window shows";

    window.show();
    QApplication::processEvents();
    EXPECT_FALSE(picture->pixmap().isNull());
    // Compares the images pixel by pixel, so a picture redrawn at another size or scale would
    // fail.
    EXPECT_EQ(picture->grab().toImage(), before);
}

} // namespace
