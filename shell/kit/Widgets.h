// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The controls the windows are built from. Every control takes its parent and its place in
// twips (left, top, width, height; see Twips.h), sets its accessible name (its caption or
// text; text boxes and pictures get a short description from the window) and its tooltip,
// and raises Qt signals named after the events the windows handle (Click, Change, DblClick).
// A window passed as parent stands for its client area (Window::Client()).
//
// Keyboard: every control that acts takes the focus with Tab, in the order of the window's
// layout (see OrderTabsByLayout), shows a focus mark while it has it, and a focused button
// acts on Enter or Space. Assistive tools see the controls as Acessibilidade.h tells.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QScrollBar>
#include <QString>
#include <QToolButton>

#include "canvas/Colour.h"

class QKeyEvent;
class QMouseEvent;
class QPaintEvent;

// The widget controls are placed on: the client area when given a window, else the widget.
QWidget* ControlParent(QWidget* parent);

// Colours of any control.
void SetForeColour(QWidget* control, Colour colour);
void SetBackColour(QWidget* control, Colour colour);

// A push button with a small picture above its caption, written beneath in a small serif face
// ("MS Serif" 6 unless told otherwise). An empty width or height gives the usual 615 twips.
class PictureButton : public QToolButton {
    Q_OBJECT
public:
    PictureButton(QWidget* parent, QRect twips, const QString& caption, const QString& picture, const QString& tooltip,
                  double captionPoints = 6);

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);
    void SetPicture(const QString& resource);
    QString Picture() const { return picture; }
    void SetToolTip(const QString& tooltip) { setToolTip(tooltip); }

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The picture is drawn anew at the size the button leaves it, so it stays sharp.
    QPixmap PictureAt(QSize size);
    QString picture;
    QPixmap cached;
};

// A plain text button.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    CommandButton(QWidget* parent, QRect twips, const QString& caption, const QString& tooltip = {});

    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

signals:
    void Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// An option button. Option buttons on the same container exclude one another. A click by the
// student selects it and raises Click, also when it was already selected. Code may select or
// unselect it with SetValue, which raises nothing; unselecting may leave no option selected.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    OptionButton(QWidget* parent, QRect twips, const QString& caption, const QString& tooltip = {});

    bool Value() const { return isChecked(); }
    void SetValue(bool selected);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption);

signals:
    void Click();

protected:
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
};

// A check box; a click by the student toggles it and raises Click; SetValue raises nothing.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    CheckBox(QWidget* parent, QRect twips, const QString& caption, const QString& tooltip = {});

    bool Value() const { return isChecked(); }
    void SetValue(bool checked);

signals:
    void Click();
};

// A single-line text box; Change is raised on every change of its text, typed or set by code.
class TextBox : public QLineEdit {
    Q_OBJECT
public:
    TextBox(QWidget* parent, QRect twips, const QString& text, const QString& tooltip, const QString& accessibleName);

    QString Text() const { return text(); }
    void SetText(const QString& text) { setText(text); }

signals:
    void Change();
};

// A frame with its caption in a colour, face and size of its own (bold unless told
// otherwise). Controls inside are placed relative to the frame's top-left corner.
class Frame : public QFrame {
    Q_OBJECT
public:
    Frame(QWidget* parent, QRect twips, const QString& caption, Colour captionColour = Palette::Black,
          const QString& face = QStringLiteral("MS Sans Serif"), double points = 8.25, bool bold = true);

    QString Caption() const { return caption; }
    void SetCaption(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption;
    Colour captionColour = Palette::Black;
};

// A label. Opaque on the control face colour unless made transparent; black text in
// "MS Sans Serif" 8.25; left-aligned; long texts wrap within its width. With auto size the
// label takes the size of its text, keeping its top-left corner. In a "Symbol" face the
// caption shows p as the Greek pi and ¥ as the infinity sign, which is drawn at the label's
// size, centred on its height; Caption() gives the caption as set. A label the window gives
// an accessible name keeps it whatever it shows; any other is named by what it shows.
class Label : public QLabel {
    Q_OBJECT
public:
    Label(QWidget* parent, QRect twips, const QString& caption, bool autoSize = false);

    QString Caption() const { return caption; }
    void SetCaption(const QString& text);
    // Shows a value that is about to change again (the slope of each secant while a
    // construction runs) without telling assistive tools; AnnounceValue then tells them the
    // value the label ends with, once, and makes a screen reader say it ("Derivada à direita:
    // 1,62") whatever has the focus.
    void SetInterimCaption(const QString& text);
    void AnnounceValue();

    void SetBorder(bool border);
    void SetAlignment(Qt::Alignment alignment);
    void SetTransparent(bool transparent);
    void SetForeColour(Colour colour);
    void SetBackColour(Colour colour);
    void SetFont(const QString& face, double points, bool bold);
    void SetFontFace(const QString& face);
    void SetFontSize(double points);
    void SetFontBold(bool bold);
    QString FontFace() const { return face; }

    // Whether the window handles a click on the label.
    bool HasClick() const;

signals:
    void Click();
    void DblClick();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Refresh(bool tellAssistiveTools = true);
    void TellValueChanged();
    void DesenharComInfinito(const QString& shown, qsizetype infinity);
    QString caption;
    // The accessible name the label last gave itself from its text.
    QString nameFromText;
    // The value assistive tools were last told of.
    QString toldValue;
    QString face = QStringLiteral("MS Sans Serif");
    double points = 8.25;
    bool bold = false;
    bool autoSize = false;
    bool doubleClicked = false;
};

// A picture, transparent where the picture is. A drawing (SVG) is drawn at the size of its
// place (an empty width or height: at its own size), in the screen's device pixels; a bitmap
// keeps its own pixels.
class Image : public QLabel {
    Q_OBJECT
public:
    Image(QWidget* parent, QRect twips, const QString& resource, const QString& accessibleName = {});

    void SetPicture(const QString& resource);
    QString Picture() const { return resource; }

protected:
    // A hidden picture holds no pixels: it is drawn again from its resource when shown.
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // On a screen of another device pixel ratio a drawing is drawn anew at that ratio.
    void FollowScreen();
    QPixmap ImagePicture(const QString& picture, QSize size) const;
    QString resource;
};

// A rectangle outline, a decoration that lies beneath the controls and takes no input.
class Shape : public QWidget {
    Q_OBJECT
public:
    Shape(QWidget* parent, QRect twips, Colour border = Palette::LightRed, int borderWidth = 2);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Colour border = Palette::LightRed;
    int borderWidth = 2;
};

// A horizontal scroll bar whose left end and right end values the window chooses; the left
// end may be the larger (10 at the left end, 0 at the right end for the speed bars). Arrows
// and clicks in the track move by 1. Change is raised on every change of Value(). Assistive
// tools read its position from 0 at the left end, the slow one, to its far end, the fast one,
// and its description says so.
class SpeedBar : public QScrollBar {
    Q_OBJECT
public:
    SpeedBar(QWidget* parent, QRect twips, int leftEnd = 10, int rightEnd = 0, int value = 5);

    int Value() const;
    void SetValue(int value);
    int LeftEnd() const { return leftEnd; }
    int RightEnd() const { return rightEnd; }

signals:
    void Change();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int leftEnd = 10;
    int rightEnd = 0;
};

// The hourglass pointer while a window works, on or off. Shown at once over the whole program,
// without letting the event pump run; it goes when no window asks for it any more (a window
// that is deleted stops asking).
void SetHourglass(QWidget* window, bool on);

// Whether the hourglass is shown now.
bool HourglassShown();

// The hourglass over a window for the life of the object.
class Hourglass {
public:
    explicit Hourglass(QWidget* window);
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    QWidget* window;
};
