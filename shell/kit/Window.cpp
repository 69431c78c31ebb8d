// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Window.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "shell/kit/Aplicacao.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"

namespace {

// The frame the older screens counted in a window's outer size: a border of 4 pixels each
// side and a title bar of 19 pixels (menu bar extra, when the window has one).
constexpr int FrameWidthTwips = 120;
constexpr int FrameHeightTwips = 405;
constexpr int MenuHeightTwips = 285;

// Focus changes the window system reports a little after a request, for windows the program
// showed before the last one, are stale: they must not activate those windows again.
constexpr qint64 StaleFocusMs = 300;

struct Registry {
    std::map<std::type_index, QPointer<Window>> windows;
    QPointer<Window> lastActive;
    QPointer<Window> requested;
    // The outer frame of a window that gave way to another, and its frame's margins, while the
    // other one is shown (Forms::ShowInPlaceOf).
    std::optional<std::pair<QRect, QMargins>> inPlaceOf;
    QElapsedTimer sinceRequest;
    bool ending = false;
    bool watching = false;
    // Armed by the end of the program: a loop that lets the event pump run but never looks at
    // Interrompida() would keep an invisible program alive; after a grace period it ends anyway.
    QTimer* lastResort = nullptr;
};

constexpr int LastResortMs = 3000;

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

// The program window that holds a focused top-level QWindow, if it is one of ours.
Window* ProgramWindowOf(QWindow* focus)
{
    if (!focus)
        return nullptr;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->windowHandle() == focus)
            return qobject_cast<Window*>(widget);
    }
    return nullptr;
}

// The controls the Tab key reaches, in the order a reader meets them: containers in rows from
// the top, each row from the left, and the controls of a frame together, in the same order.
void CollectTabStops(QWidget* container, QList<QWidget*>& stops)
{
    QList<QWidget*> children;
    for (QObject* child : container->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && !widget->isWindow() && !qobject_cast<QMenuBar*>(widget))
            children.append(widget);
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const QWidget* a, const QWidget* b) { return a->y() < b->y(); });
    // Controls whose tops lie within a few pixels of the first of a row share that row.
    constexpr int RowTolerance = 8;
    for (qsizetype first = 0; first < children.size();) {
        qsizetype end = first + 1;
        while (end < children.size() && children[end]->y() - children[first]->y() <= RowTolerance)
            ++end;
        std::stable_sort(children.begin() + first, children.begin() + end,
                         [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
        first = end;
    }
    for (QWidget* child : children) {
        if (child->focusPolicy() & Qt::TabFocus)
            stops.append(child);
        else
            CollectTabStops(child, stops);
    }
}

// The commands of a window's menu bar on the screen: the bar's height, from its left end to
// the end of its last command. Empty when the window has no menu.
QRect MenuCommandsOnScreen(const Window& window)
{
    auto* bar = qobject_cast<QMenuBar*>(window.menuWidget());
    if (!bar || !bar->isVisible() || bar->actions().isEmpty())
        return {};
    int right = 0;
    for (QAction* action : bar->actions())
        right = std::max(right, bar->actionGeometry(action).right());
    return QRect(bar->mapToGlobal(QPoint(0, 0)), QSize(right + 1, bar->height()));
}

// The frame a window manager puts around a shown window (none before it is shown).
QMargins FrameMargins(const QWidget& window)
{
    const QRect frame = window.frameGeometry();
    const QRect inner = window.geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// A rectangle moved, as little as possible, to lie within an area; one larger than the area
// keeps the area's top-left corner.
QRect Within(QRect rect, const QRect& area)
{
    rect.moveLeft(std::max(area.left(), std::min(rect.left(), area.right() + 1 - rect.width())));
    rect.moveTop(std::max(area.top(), std::min(rect.top(), area.bottom() + 1 - rect.height())));
    return rect;
}

qint64 OverlapArea(const QRect& a, const QRect& b)
{
    const QRect common = a.intersected(b);
    return common.isEmpty() ? 0 : qint64(common.width()) * common.height();
}

// How far a window opened from another lies from the opener's top-left corner when it cascades.
constexpr int CascadePixels = 32;

// The program's menu bar. Qt marks the item the keyboard selects as selected but not pressed,
// and some styles draw only a pressed item: while the bar has the keyboard's focus (Alt, F10)
// its selected item is drawn pressed, as an open menu's item is.
class MenuBar : public QMenuBar {
public:
    explicit MenuBar(QWidget* window) : QMenuBar(window)
    {
        auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
        connect(f10, &QShortcut::activated, this, [this] { OpenFirstMenu(); });
    }

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override
    {
        QMenuBar::initStyleOption(option, action);
        if ((option->state & QStyle::State_Selected) && hasFocus())
            option->state |= QStyle::State_Sunken;
    }

private:
    void OpenFirstMenu()
    {
        for (QAction* action : actions()) {
            if (!action->isVisible() || !action->isEnabled())
                continue;
            setActiveAction(action);
            if (QMenu* menu = action->menu()) {
                for (QAction* item : menu->actions()) {
                    if (item->isEnabled() && !item->isSeparator()) {
                        menu->setActiveAction(item);
                        break;
                    }
                }
            }
            return;
        }
    }
};

} // namespace

QPoint LugarDaJanela(const QRect& area, QSize tamanho, const QRect& abridora, const QList<QRect>& descobertas)
{
    QRect centred(QPoint(), tamanho);
    centred.moveCenter(area.center());
    if (abridora.isEmpty())
        return Within(centred, area).topLeft();
    const int w = tamanho.width(), h = tamanho.height();
    // The lefts and tops worth trying: against the edges of the area, of the opener and of
    // every place to leave uncovered, on either side, and the cascade and the centre. The
    // covered area changes linearly between two such edges, so its least lies on one of them.
    QList<int> lefts{
        area.left(),   area.right() + 1 - w, abridora.left() - w, abridora.right() + 1, abridora.left() + CascadePixels,
        centred.left()};
    QList<int> tops{area.top(), area.bottom() + 1 - h, abridora.top(), abridora.top() + CascadePixels, centred.top()};
    for (const QRect& r : descobertas) {
        lefts << r.left() - w << r.right() + 1 << r.left() << r.right() + 1 - w;
        tops << r.top() - h << r.bottom() + 1 << r.top() << r.bottom() + 1 - h;
    }
    const QPoint cascade = abridora.topLeft() + QPoint(CascadePixels, CascadePixels);
    struct Score {
        qint64 covered, opener;
        int distance;
        bool operator<(const Score& o) const
        {
            return std::tie(covered, opener, distance) < std::tie(o.covered, o.opener, o.distance);
        }
    };
    QRect best;
    Score bestScore{};
    bool first = true;
    for (int left : lefts) {
        for (int top : tops) {
            const QRect candidate = Within(QRect(QPoint(left, top), tamanho), area);
            Score score{0, OverlapArea(candidate, abridora), (candidate.topLeft() - cascade).manhattanLength()};
            for (const QRect& r : descobertas)
                score.covered += OverlapArea(candidate, r);
            if (first || score < bestScore) {
                best = candidate;
                bestScore = score;
                first = false;
            }
        }
    }
    return best.topLeft();
}

QList<QWidget*> TabStopsByLayout(QWidget* container)
{
    QList<QWidget*> stops;
    CollectTabStops(container, stops);
    return stops;
}

void SetTabOrder(const QList<QWidget*>& stops)
{
    for (qsizetype i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void OrderTabsByLayout(Window& window) { SetTabOrder(TabStopsByLayout(window.Client())); }

Window::Window(QWidget* parent) : QMainWindow(parent)
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowIcon(QIcon(QStringLiteral(":/assets/common/varelta.svg")));
    client = new QWidget(this);
    client->setObjectName(QStringLiteral("Client"));
    client->setAutoFillBackground(true);
    SetBackColour(client, Palette::ControlFace);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    Forms::WatchFocus();
}

Window::~Window() { Forms::Forget(this); }

void Window::SetClientSizeTwips(int width, int height) { client->setFixedSize(Twips(width), Twips(height)); }

void Window::SetWindowSizeTwips(int width, int height)
{
    const int menu = (menuWidget() && !menuBar()->actions().isEmpty()) ? MenuHeightTwips : 0;
    SetClientSizeTwips(width - FrameWidthTwips, height - FrameHeightTwips - menu);
}

void Window::Fechar()
{
    if (discarded)
        return;
    hide();
    discarded = true;
    Forms::Forget(this);
    deleteLater();
    // A closed window's pictures, canvases and pages go back to the system once it is gone;
    // while the program works the allocator keeps freed memory (PrepararAplicacao).
    connect(this, &QObject::destroyed, [] { QTimer::singleShot(0, &DevolverMemoriaLivre); });
}

bool Window::Interrompida() const { return discarded || Forms::ProgramEnding(); }

void Window::closeEvent(QCloseEvent* event)
{
    if (Forms::ProgramEnding()) {
        event->accept();
        return;
    }
    // The window's own close command hides, closes or ends as it always does; the request
    // itself never closes anything.
    event->ignore();
    PedidoDeFecho();
}

void Window::OrdenarTabulacao() { OrderTabsByLayout(*this); }

void Window::showEvent(QShowEvent* event)
{
    PlaceOnFirstShowing();
    QMainWindow::showEvent(event);
}

void Window::PlaceOnFirstShowing()
{
    if (placed)
        return;
    placed = true;
    OrdenarTabulacao();
    adjustSize();
    Window* opener = Forms::ActiveWindow();
    if (opener == this || (opener && !opener->isVisible()))
        opener = nullptr;
    const auto& inPlaceOf = TheRegistry().inPlaceOf;
    QScreen* screen = opener && opener->screen() ? opener->screen() : QGuiApplication::primaryScreen();
    if (!opener && inPlaceOf)
        if (QScreen* there = QGuiApplication::screenAt(inPlaceOf->first.center()))
            screen = there;
    if (!screen)
        return;
    // Placed before it appears, later where the student puts it. The frame is not known yet:
    // the opener's stands for it, the same window manager draws both.
    const QMargins frame = opener ? FrameMargins(*opener) : inPlaceOf ? inPlaceOf->second : QMargins();
    const QSize outer = size().grownBy(frame);
    if (!opener && inPlaceOf) {
        // The window it replaces was placed clear of what lies beneath; it takes that place.
        move(Within(QRect(inPlaceOf->first.topLeft(), outer), screen->availableGeometry()).topLeft());
        return;
    }
    const QPoint corner = LugarDaJanela(screen->availableGeometry(), outer, opener ? opener->frameGeometry() : QRect(),
                                        opener ? opener->ZonasDescobertas() : QList<QRect>());
    move(corner);
}

QMenuBar& Window::BarraDeMenus()
{
    if (auto* bar = dynamic_cast<MenuBar*>(menuWidget()))
        return *bar;
    auto* bar = new MenuBar(this);
    setMenuBar(bar);
    return *bar;
}

QList<QRect> Window::ZonasDescobertas() const
{
    QList<QRect> zonas;
    if (!isVisible())
        return zonas;
    const QRect menu = MenuCommandsOnScreen(*this);
    if (!menu.isEmpty())
        zonas << menu;
    for (const QPointer<QWidget>& controlo : descobertos)
        if (controlo && controlo->isVisibleTo(this))
            zonas << QRect(controlo->mapToGlobal(QPoint(0, 0)), controlo->size());
    return zonas;
}

void Window::DeixarDescobertos(std::initializer_list<QWidget*> controlos)
{
    for (QWidget* controlo : controlos)
        descobertos << controlo;
}

void Window::FecharComEscape(QAbstractButton& comando)
{
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    QPointer<QAbstractButton> botao(&comando);
    connect(escape, &QShortcut::activated, this, [this, botao] {
        if (!Interrompida() && botao && botao->isVisibleTo(this) && botao->isEnabled())
            botao->click();
    });
}

void Window::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    // A hidden window that is shown again becomes active anew.
    Registry& registry = TheRegistry();
    if (registry.lastActive == this)
        registry.lastActive = nullptr;
}

void Forms::WatchFocus()
{
    Registry& registry = TheRegistry();
    if (registry.watching || !qApp)
        return;
    registry.watching = true;
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [](QWindow* focus) {
        // Focus leaving the program (null) or going to a dialog keeps the last program window,
        // so coming back to it is no activation.
        Window* window = ProgramWindowOf(focus);
        if (!window)
            return;
        Registry& registry = TheRegistry();
        if (registry.requested) {
            const bool stale = window != registry.requested && registry.sinceRequest.elapsed() < StaleFocusMs;
            if (window == registry.requested || !stale)
                registry.requested = nullptr;
            if (stale)
                return;
        }
        Forms::Activated(window);
    });
}

Window* Forms::Find(std::type_index type)
{
    Registry& registry = TheRegistry();
    auto found = registry.windows.find(type);
    if (found == registry.windows.end())
        return nullptr;
    if (!found->second || found->second->discarded) {
        registry.windows.erase(found);
        return nullptr;
    }
    return found->second.data();
}

void Forms::Adopt(std::type_index type, Window* window)
{
    TheRegistry().windows[type] = window;
    window->Load();
}

void Forms::ShowWindow(Window& window)
{
    if (ProgramEnding() || window.discarded)
        return;
    window.PlaceOnFirstShowing();
    // A window the student minimised through the window manager comes back; a hidden window
    // must not be shown minimised either.
    if (window.windowState() & Qt::WindowMinimized)
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.show();
    window.raise();
    window.activateWindow();
    Registry& registry = TheRegistry();
    registry.requested = &window;
    registry.sinceRequest.start();
    Activated(&window);
}

void Forms::GiveWay(Window* replaced)
{
    Registry& registry = TheRegistry();
    registry.inPlaceOf.reset();
    if (!replaced)
        return;
    if (replaced->isVisible())
        registry.inPlaceOf = std::make_pair(replaced->frameGeometry(), FrameMargins(*replaced));
    replaced->hide();
    replaced->Fechar();
}

void Forms::Activated(Window* window)
{
    Registry& registry = TheRegistry();
    if (registry.ending || !window || window->discarded || !window->isVisible())
        return;
    if (registry.lastActive == window)
        return;
    registry.lastActive = window;
    window->Activate();
}

void Forms::Forget(Window* window)
{
    Registry& registry = TheRegistry();
    for (auto it = registry.windows.begin(); it != registry.windows.end();) {
        if (it->second == window || !it->second)
            it = registry.windows.erase(it);
        else
            ++it;
    }
    if (registry.lastActive == window)
        registry.lastActive = nullptr;
}

Window* Forms::ActiveWindow() { return TheRegistry().lastActive.data(); }

void Forms::EndProgram()
{
    Registry& registry = TheRegistry();
    if (registry.ending)
        return;
    registry.ending = true;
    // Hide everything first, so nothing more is seen whatever the unwinding handlers do.
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
    // Leave the event loop (and any nested one) when the handlers on the stack have returned.
    if (QThread::currentThread()->loopLevel() > 0) {
        QCoreApplication::exit(0);
        if (!registry.lastResort) {
            registry.lastResort = new QTimer(qApp);
            registry.lastResort->setSingleShot(true);
            QObject::connect(registry.lastResort, &QTimer::timeout, [] { std::_Exit(0); });
        }
        registry.lastResort->start(LastResortMs);
    }
}

bool Forms::ProgramEnding() { return TheRegistry().ending; }

void Forms::Shutdown()
{
    Registry& registry = TheRegistry();
    if (registry.lastResort)
        registry.lastResort->stop();
    std::vector<QPointer<Window>> windows;
    for (auto& [type, window] : registry.windows)
        windows.push_back(window);
    registry.windows.clear();
    registry.lastActive = nullptr;
    for (QPointer<Window>& window : windows) {
        if (window) {
            window->discarded = true;
            delete window.data();
        }
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Forms::ResetForTests()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        widget->hide();
    Shutdown();
    TheRegistry().ending = false;
    ResetModule1();
}
