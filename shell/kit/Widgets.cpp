// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Widgets.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QImageReader>
#include <QKeyEvent>
#include <QList>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QSvgRenderer>

#include "canvas/Fonts.h"
#include "canvas/ScreenFollower.h"
#include "shell/kit/Acessibilidade.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Window.h"

namespace {

constexpr int PictureButtonTwips = 615;

// A picture this large (in bytes of pixels) gives its memory back to the system when hidden.
constexpr qint64 LargePicture = 1 << 20;

bool IsActivationKey(const QKeyEvent* event)
{
    return !event->isAutoRepeat() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter);
}

// A picture from the resources at the given size in pixels; SVG is drawn at that size,
// other formats keep their own pixels (scaled only when a size is asked for).
QPixmap LoadPicture(const QString& resource, QSize size)
{
    if (resource.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(resource);
        if (!renderer.isValid())
            return {};
        if (size.isEmpty())
            size = renderer.defaultSize();
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        return pixmap;
    }
    QPixmap pixmap(resource);
    if (!pixmap.isNull() && !size.isEmpty() && pixmap.size() != size)
        pixmap = pixmap.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}

// The picture's own size, for the proportions of a picture drawn at another size.
QSize NaturalSize(const QString& resource)
{
    if (resource.isEmpty())
        return {};
    if (resource.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return QSvgRenderer(resource).defaultSize();
    return QImageReader(resource).size();
}

void Place(QWidget* control, const QRect& twips) { PlaceTwips(control, twips); }

// What the text-carrying controls share: their place, the default face, keyboard focus and
// their tooltip.
void PrepareControl(QWidget* control, const QRect& twips, const QString& tooltip)
{
    InstallAccessibility();
    Place(control, twips);
    control->setFont(FontFor(QStringLiteral("MS Sans Serif"), 8.25, false));
    control->setFocusPolicy(Qt::StrongFocus);
    control->setToolTip(tooltip);
}

// Return and Enter press a focused button as a click does; false for any other key.
bool ClickOnActivationKey(QAbstractButton* button, const QKeyEvent* event)
{
    if (!IsActivationKey(event))
        return false;
    button->click();
    return true;
}

} // namespace

QWidget* ControlParent(QWidget* parent)
{
    if (auto* window = qobject_cast<Window*>(parent))
        return window->Client();
    return parent;
}

void SetForeColour(QWidget* control, Colour colour)
{
    QPalette palette = control->palette();
    const QColor c = ToQColor(colour);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    control->setPalette(palette);
}

void SetBackColour(QWidget* control, Colour colour)
{
    // Only the role the control paints its own background with: the palette passes on to the
    // children, and a window's colour must not become the colour of its text boxes and buttons.
    QPalette palette = control->palette();
    const QColor c = ToQColor(colour);
    if (qobject_cast<QLineEdit*>(control))
        palette.setColor(QPalette::Base, c);
    else if (qobject_cast<QAbstractButton*>(control))
        palette.setColor(QPalette::Button, c);
    else
        palette.setColor(QPalette::Window, c);
    control->setPalette(palette);
}

// PictureButton ------------------------------------------------------------------------

PictureButton::PictureButton(QWidget* parent, QRect twips, const QString& caption, const QString& picture,
                             const QString& tooltip, double captionPoints)
    : QToolButton(ControlParent(parent))
{
    if (twips.width() <= 0)
        twips.setWidth(PictureButtonTwips);
    if (twips.height() <= 0)
        twips.setHeight(PictureButtonTwips);
    InstallAccessibility();
    Place(this, twips);
    setFocusPolicy(Qt::StrongFocus);
    setFont(FontFor(QStringLiteral("MS Serif"), captionPoints, false));
    SetPicture(picture);
    SetCaption(caption);
    setToolTip(tooltip);
    connect(this, &QAbstractButton::clicked, this, &PictureButton::Click);
}

void PictureButton::SetCaption(const QString& caption)
{
    setText(caption);
    setAccessibleName(caption.trimmed());
}

void PictureButton::SetPicture(const QString& resource)
{
    picture = resource;
    cached = QPixmap();
    update();
}

QPixmap PictureButton::PictureAt(QSize size)
{
    if (picture.isEmpty() || size.isEmpty())
        return {};
    if (cached.isNull() || cached.size() != size)
        cached = LoadPicture(picture, size);
    return cached;
}

void PictureButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.features = QStyleOptionButton::None;
    option.state |= (isDown() || isChecked()) ? QStyle::State_Sunken : QStyle::State_Raised;
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    // The caption sits at the foot of the button; the picture takes the square left above it,
    // keeping its proportions.
    QRect content = rect().adjusted(3, 2, -3, -2);
    if (isDown())
        content.translate(1, 1);
    const QFontMetrics metrics(font());
    const int captionHeight = text().isEmpty() ? 0 : metrics.height();
    const QRect captionRect(content.left() - 2, content.bottom() - captionHeight + 1, content.width() + 4,
                            captionHeight);
    const QRect pictureArea(content.left(), content.top(), content.width(), content.height() - captionHeight);
    QSize natural = NaturalSize(picture);
    if (!natural.isEmpty()) {
        natural.scale(pictureArea.size(), Qt::KeepAspectRatio);
        const qreal ratio = devicePixelRatioF();
        QPixmap pixmap = PictureAt(natural * ratio);
        pixmap.setDevicePixelRatio(ratio);
        if (!isEnabled())
            pixmap = style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        QRect target(QPoint(), natural);
        target.moveCenter(pictureArea.center());
        painter.drawPixmap(target.topLeft(), pixmap);
    }
    painter.drawItemText(captionRect, Qt::AlignHCenter | Qt::AlignBottom, palette(), isEnabled(), text(),
                         QPalette::ButtonText);
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    if (!ClickOnActivationKey(this, event))
        QToolButton::keyPressEvent(event);
}

// CommandButton ------------------------------------------------------------------------

CommandButton::CommandButton(QWidget* parent, QRect twips, const QString& caption, const QString& tooltip)
    : QPushButton(ControlParent(parent))
{
    PrepareControl(this, twips, tooltip);
    setAutoDefault(false);
    SetCaption(caption);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::SetCaption(const QString& caption)
{
    setText(caption);
    setAccessibleName(caption.trimmed());
}

void CommandButton::keyPressEvent(QKeyEvent* event)
{
    if (!ClickOnActivationKey(this, event))
        QPushButton::keyPressEvent(event);
}

// OptionButton -------------------------------------------------------------------------

OptionButton::OptionButton(QWidget* parent, QRect twips, const QString& caption, const QString& tooltip)
    : QRadioButton(ControlParent(parent))
{
    // Exclusion is done here, not by Qt: Qt's exclusive buttons refuse to be unselected.
    setAutoExclusive(false);
    PrepareControl(this, twips, tooltip);
    SetCaption(caption);
    connect(this, &QAbstractButton::clicked, this, &OptionButton::Click);
}

void OptionButton::SetCaption(const QString& caption)
{
    setText(caption);
    setAccessibleName(caption.trimmed());
}

void OptionButton::SetValue(bool selected)
{
    if (selected) {
        nextCheckState();
        return;
    }
    setChecked(false);
}

bool OptionButton::hitButton(const QPoint& pos) const
{
    // The whole control answers the mouse, not only its circle and caption.
    return rect().contains(pos);
}

void OptionButton::nextCheckState()
{
    // Selecting always selects, and unselects the other options of the same container.
    if (QWidget* container = parentWidget()) {
        for (OptionButton* other : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
            if (other != this)
                other->setChecked(false);
        }
    }
    setChecked(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event)
{
    if (!ClickOnActivationKey(this, event))
        QRadioButton::keyPressEvent(event);
}

// CheckBox -----------------------------------------------------------------------------

CheckBox::CheckBox(QWidget* parent, QRect twips, const QString& caption, const QString& tooltip)
    : QCheckBox(ControlParent(parent))
{
    PrepareControl(this, twips, tooltip);
    setText(caption);
    setAccessibleName(caption.trimmed());
    connect(this, &QAbstractButton::clicked, this, &CheckBox::Click);
}

void CheckBox::SetValue(bool checked) { setChecked(checked); }

// TextBox ------------------------------------------------------------------------------

TextBox::TextBox(QWidget* parent, QRect twips, const QString& text, const QString& tooltip,
                 const QString& accessibleName)
    : QLineEdit(ControlParent(parent))
{
    PrepareControl(this, twips, tooltip);
    setAccessibleName(accessibleName);
    setText(text);
    connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

// Frame --------------------------------------------------------------------------------

Frame::Frame(QWidget* parent, QRect twips, const QString& text, Colour colour, const QString& face, double points,
             bool bold)
    : QFrame(ControlParent(parent)), captionColour(colour)
{
    InstallAccessibility();
    Place(this, twips);
    setFont(FontFor(face, points, bold));
    SetCaption(text);
}

void Frame::SetCaption(const QString& text)
{
    caption = text;
    setAccessibleName(text.trimmed());
    update();
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int textTop = 0;
    const int lineY = caption.isEmpty() ? 0 : metrics.height() / 2;
    // An etched outline: a dark line with a light one beside it.
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
    if (caption.isEmpty())
        return;
    const int left = Twips(120);
    const QRect text(left, textTop, metrics.horizontalAdvance(caption) + 4, metrics.height());
    painter.fillRect(text, palette().color(QPalette::Window));
    painter.setPen(ToQColor(captionColour));
    painter.setFont(font());
    painter.drawText(text.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, caption);
}

// Label --------------------------------------------------------------------------------

Label::Label(QWidget* parent, QRect twips, const QString& text, bool autoSizing)
    : QLabel(ControlParent(parent)), caption(text), autoSize(autoSizing)
{
    InstallAccessibility();
    Place(this, twips);
    setAutoFillBackground(true);
    ::SetBackColour(this, Palette::ControlFace);
    setWordWrap(!autoSize);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setTextFormat(Qt::PlainText);
    Refresh();
}

void Label::SetCaption(const QString& text)
{
    caption = text;
    Refresh();
}

void Label::SetInterimCaption(const QString& text)
{
    caption = text;
    Refresh(false);
}

void Label::AnnounceValue()
{
    toldValue = text();
    if (toldValue.trimmed().isEmpty())
        return;
    TellValueChanged();
    if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(this)) {
        const QString said = iface->text(QAccessible::Description);
        Announce(this, said.isEmpty() ? iface->text(QAccessible::Name) : said);
    }
}

// The value, and with it the description ("Derivada à direita: 1,62"), changed.
void Label::TellValueChanged()
{
    QAccessibleEvent value(this, QAccessible::ValueChanged);
    SendAccessibilityEvent(value);
    QAccessibleEvent description(this, QAccessible::DescriptionChanged);
    SendAccessibilityEvent(description);
}

void Label::SetBorder(bool border)
{
    // A one-pixel sunken border whose light edge is grey, not white, so that a label with a
    // white background still shows all four sides and keeps its full height for the text.
    setFrameStyle(border ? (QFrame::Panel | QFrame::Sunken) : QFrame::NoFrame);
    setLineWidth(1);
    QPalette edges = palette();
    edges.setColor(QPalette::Light, QColor(160, 160, 160));
    setPalette(edges);
    Refresh();
}

void Label::SetAlignment(Qt::Alignment alignment)
{
    setAlignment((alignment & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
}

void Label::SetTransparent(bool transparent)
{
    setAutoFillBackground(!transparent);
    update();
}

void Label::SetForeColour(Colour colour) { ::SetForeColour(this, colour); }

void Label::SetBackColour(Colour colour) { ::SetBackColour(this, colour); }

void Label::SetFont(const QString& newFace, double newPoints, bool newBold)
{
    face = newFace;
    points = newPoints;
    bold = newBold;
    Refresh(false);
}

void Label::SetFontFace(const QString& newFace) { SetFont(newFace, points, bold); }

void Label::SetFontSize(double newPoints) { SetFont(face, newPoints, bold); }

void Label::SetFontBold(bool newBold) { SetFont(face, points, newBold); }

void Label::Refresh(bool tellAssistiveTools)
{
    setFont(FontFor(face, points, bold));
    const QString shown = IsSymbolFace(face) ? SymbolText(caption) : caption;
    setText(shown);
    // A name the window gave is not the label's to change; the shown text is then its value.
    const bool namedByWindow = accessibleName() != nameFromText;
    nameFromText = shown.trimmed();
    if (!namedByWindow) {
        setAccessibleName(nameFromText);
    } else if (tellAssistiveTools && shown != toldValue) {
        TellValueChanged();
    }
    if (tellAssistiveTools)
        toldValue = shown;
    if (autoSize)
        resize(sizeHint());
}

bool Label::HasClick() const { return isSignalConnected(QMetaMethod::fromSignal(&Label::Click)); }

void Label::paintEvent(QPaintEvent* event)
{
    const QString shown = text();
    const qsizetype infinity = shown.indexOf(QChar(0x221E));
    if (infinity < 0) {
        QLabel::paintEvent(event);
        return;
    }
    QFrame::paintEvent(event);
    DesenharComInfinito(shown, infinity);
}

void Label::DesenharComInfinito(const QString& shown, qsizetype infinity)
{
    // The face's own infinity is small and sits on the baseline: it is drawn at the label's
    // size instead, about half its inner height, and like the sign beside it centred on that
    // height. The sign and any other text are written in the program's usual face.
    QPainter painter(this);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, foregroundRole()));
    const QRectF area = contentsRect();
    const QFont usual = FontFor(QStringLiteral("MS Sans Serif"), points, bold);
    QFont large = usual;
    {
        QFont probe = usual;
        probe.setPixelSize(100);
        const double probeHeight = QFontMetricsF(probe).tightBoundingRect(QString(QChar(0x221E))).height();
        const double wanted = std::max(5.0, area.height() * 0.5);
        large.setPixelSize(std::max(1, int(std::lround(100 * wanted / std::max(1.0, probeHeight)))));
    }
    struct Piece {
        QString text;
        QFont font;
    };
    const Piece pieces[]
        = {{shown.left(infinity), usual}, {QString(QChar(0x221E)), large}, {shown.mid(infinity + 1), usual}};
    double width = 0;
    for (const Piece& piece : pieces)
        width += QFontMetricsF(piece.font).horizontalAdvance(piece.text);
    double x = area.left();
    if (alignment() & Qt::AlignHCenter)
        x = area.center().x() - width / 2;
    else if (alignment() & Qt::AlignRight)
        x = area.right() - width;
    for (const Piece& piece : pieces) {
        const QFontMetricsF metrics(piece.font);
        const QString ink = piece.text.trimmed();
        if (!ink.isEmpty()) {
            const QRectF bounds = metrics.tightBoundingRect(ink);
            const double lead = metrics.horizontalAdvance(piece.text.left(piece.text.indexOf(ink)));
            const double baseline = area.center().y() - (bounds.top() + bounds.height() / 2);
            painter.setFont(piece.font);
            painter.drawText(QPointF(x + lead, baseline), ink);
        }
        x += metrics.horizontalAdvance(piece.text);
    }
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // A double click is one Click then one DblClick: its second release raises nothing.
    const bool secondOfDouble = std::exchange(doubleClicked, false);
    if (event->button() == Qt::LeftButton && !secondOfDouble && rect().contains(event->position().toPoint()))
        emit Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent* event)
{
    QLabel::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton) {
        doubleClicked = true;
        emit DblClick();
    }
}

// Image --------------------------------------------------------------------------------

Image::Image(QWidget* parent, QRect twips, const QString& picture, const QString& accessibleName)
    : QLabel(ControlParent(parent))
{
    Place(this, twips);
    setAutoFillBackground(false);
    setAccessibleName(accessibleName);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const bool ownSize = twips.width() <= 0 || twips.height() <= 0;
    resource = picture;
    const QPixmap pixmap = ImagePicture(picture, ownSize ? QSize() : size());
    setPixmap(pixmap);
    if (ownSize)
        resize(pixmap.deviceIndependentSize().toSize());
    new ScreenFollower(this, [this] { FollowScreen(); });
}

QPixmap Image::ImagePicture(const QString& picture, QSize size) const
{
    // A drawing is drawn at the size of its place, one pixel of the picture a device pixel,
    // so that it stays sharp on a scaled screen; a bitmap keeps its own pixels.
    if (!picture.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return QPixmap(picture);
    if (size.isEmpty())
        size = NaturalSize(picture);
    const qreal ratio = devicePixelRatioF();
    QPixmap pixmap = LoadPicture(picture, (QSizeF(size) * ratio).toSize());
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}

void Image::FollowScreen()
{
    if (!pixmap().isNull() && pixmap().devicePixelRatio() != devicePixelRatioF()
        && resource.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        setPixmap(ImagePicture(resource, size()));
}

void Image::SetPicture(const QString& picture)
{
    resource = picture;
    setPixmap(ImagePicture(picture, size()));
}

void Image::showEvent(QShowEvent* event)
{
    if (pixmap().isNull() && !resource.isEmpty())
        setPixmap(ImagePicture(resource, size()));
    QLabel::showEvent(event);
}

void Image::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    const qint64 bytes = pixmap().isNull() ? 0 : qint64(pixmap().width()) * pixmap().height() * 4;
    setPixmap(QPixmap());
    // A large picture's pages go back to the system at once, before whatever is drawn next in
    // its place (the lesson's first drawing after its introduction) makes the heap grow beside
    // them.
    if (bytes >= LargePicture)
        DevolverMemoriaLivre();
}

// Shape --------------------------------------------------------------------------------

Shape::Shape(QWidget* parent, QRect twips, Colour colour, int width)
    : QWidget(ControlParent(parent)), border(colour), borderWidth(width)
{
    Place(this, twips);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    lower();
}

void Shape::paintEvent(QPaintEvent*)
{
    // The border lies inside the shape's rectangle.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor c = ToQColor(border);
    const int w = std::max(1, borderWidth);
    painter.fillRect(0, 0, width(), w, c);
    painter.fillRect(0, height() - w, width(), w, c);
    painter.fillRect(0, 0, w, height(), c);
    painter.fillRect(width() - w, 0, w, height(), c);
}

// SpeedBar -----------------------------------------------------------------------------

// Qt's scroll bar runs from its minimum at the left end to its maximum at the right end; the
// value shown to the window is measured from the left end, in the direction of the right end.
SpeedBar::SpeedBar(QWidget* parent, QRect twips, int left, int right, int value)
    : QScrollBar(Qt::Horizontal, ControlParent(parent)), leftEnd(left), rightEnd(right)
{
    Place(this, twips);
    setRange(0, std::abs(rightEnd - leftEnd));
    setSingleStep(1);
    setPageStep(1);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Velocidade dos movimentos"));
    // The delays decrease towards the fast end; the accessible value counts from the left end.
    setAccessibleDescription((leftEnd >= rightEnd
                                  ? QStringLiteral("Velocidade da animação: 0 é a mais lenta, %1 a mais rápida.")
                                  : QStringLiteral("Velocidade da animação: 0 é a mais rápida, %1 a mais lenta."))
                                 .arg(maximum()));
    SetValue(value);
    connect(this, &QAbstractSlider::valueChanged, this, &SpeedBar::Change);
}

int SpeedBar::Value() const { return leftEnd <= rightEnd ? leftEnd + value() : leftEnd - value(); }

void SpeedBar::SetValue(int v) { setValue(leftEnd <= rightEnd ? v - leftEnd : leftEnd - v); }

void SpeedBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // The platform's scroll bar shows no focus; a dotted frame inside its edge does.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void SpeedBar::keyPressEvent(QKeyEvent* event)
{
    // The arrow keys move the thumb the way they point, Home and End go to the ends.
    switch (event->key()) {
    case Qt::Key_Left: triggerAction(SliderSingleStepSub); break;
    case Qt::Key_Right: triggerAction(SliderSingleStepAdd); break;
    case Qt::Key_Home: triggerAction(SliderToMinimum); break;
    case Qt::Key_End: triggerAction(SliderToMaximum); break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
}

// Hourglass ----------------------------------------------------------------------------

namespace {

// The windows that asked for the hourglass. While any does, the pointer is the hourglass over
// the whole program, text boxes and canvases included, as a busy program shows it.
QList<QWidget*>& BusyWindows()
{
    static QList<QWidget*> windows;
    return windows;
}

void SetBusy(QWidget* window, bool on)
{
    QList<QWidget*>& windows = BusyWindows();
    const bool wasBusy = !windows.isEmpty();
    windows.removeAll(window);
    if (on)
        windows.append(window);
    const bool busy = !windows.isEmpty();
    if (busy && !wasBusy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else if (!busy && wasBusy)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

void SetHourglass(QWidget* window, bool on)
{
    if (!window)
        return;
    window = window->window();
    // A window that goes away while busy must not leave the hourglass behind.
    static const char* const watched = "varelta-hourglass-watched";
    if (on && !window->property(watched).toBool()) {
        window->setProperty(watched, true);
        QObject::connect(window, &QObject::destroyed, [window] { SetBusy(window, false); });
    }
    SetBusy(window, on);
}

bool HourglassShown()
{
    return QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
}

Hourglass::Hourglass(QWidget* w) : window(w) { SetHourglass(window, true); }

Hourglass::~Hourglass() { SetHourglass(window, false); }
