// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The window life cycle shared by every window of the program (Form2 ... Form13).
//
// Every window class has at most one instance, owned by the registry Forms. It is created
// the first time it is shown or touched (Forms::Show / Forms::Get), and its Load handler runs
// right then. Fechar() hides and discards it: the next Show creates a fresh instance from its
// design. Windows are top-level and modeless and ask for no close, minimise or maximise
// buttons. A window manager that draws them anyway is answered too: a close request runs the
// window's own close command (PedidoDeFecho), and showing a minimised window restores it.
// Forms::EndProgram() ends the program at once from any handler, also while an animation or
// a pause loop runs inside another handler; such loops check Interrompida() after every
// DoEvents() and return.
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <initializer_list>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

class QAbstractButton;
class QCloseEvent;
class QHideEvent;
class QMenuBar;
class QShowEvent;

class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The client area below the menu bar, the parent of every control of the window. The
    // controls of the kit, given the window itself as parent, place themselves here.
    QWidget* Client() const { return client; }

    // Fixes the size of the client area below the menu bar; the window follows it.
    void SetClientSizeTwips(int width, int height);

    // Fixes the outer size of the window as the older screens counted it (borders, title and
    // menu bar included); the client area gets what is left of it.
    void SetWindowSizeTwips(int width, int height);

    // The window's menu bar, made on the first call (a window without menu never calls it). The
    // item the keyboard selects (Alt, then the arrows) is highlighted as the pointer's is, and
    // F10 opens the first menu with its first command selected.
    QMenuBar& BarraDeMenus();

    // The places on the screen that a window opened from this one leaves uncovered when the
    // screen has room: the commands of the menu bar and the controls the window named with
    // DeixarDescobertos. Empty while the window is hidden.
    QList<QRect> ZonasDescobertas() const;

    // The window's caption, as set by setWindowTitle.
    QString Caption() const { return windowTitle(); }

    // Runs once, right after the instance is created and registered.
    virtual void Load() { }

    // Runs whenever the window becomes the active window of the program: when it is shown by
    // Forms::Show and when the student moves to it from another window of the program; not
    // when the student comes back to it from another application.
    virtual void Activate() { }

    // Hides the window and discards the instance; the next Forms::Show creates a new one. The
    // object itself is deleted later, when the event loop regains control, so a handler of
    // this window on the stack can still return safely. A window with a control named Fechar
    // calls it as Window::Fechar().
    void Fechar();

    // True once this instance was discarded or the program is ending: a loop that lets the
    // event pump run checks it after every DoEvents() and returns at once.
    bool Interrompida() const;

protected:
    // The window manager asks the window to close (its title bar's close button, a keyboard
    // shortcut of the desktop). A window runs here what its own close command does; by default
    // the request is ignored. Never called while the program is ending.
    virtual void PedidoDeFecho() { }

    // Names the controls (or the frames that hold them) that a window opened from this one must
    // not cover, beside the menu bar: the animation and navigation controls.
    void DeixarDescobertos(std::initializer_list<QWidget*> controlos);

    // Escape does what `comando` does, the window's own close command: it clicks the button
    // while the button is shown and enabled (a window that blocks its controls during an
    // animation blocks Escape with them). Windows without such a button have no Escape.
    void FecharComEscape(QAbstractButton& comando);

    // Sets the Tab order of the controls when the window is first shown; by default the order
    // of the layout (OrderTabsByLayout). A window whose reading order differs sets its own.
    virtual void OrdenarTabulacao();

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    friend class Forms;
    // The first showing: the Tab order, then the place on the screen (LugarDaJanela): a window
    // opened while another window of the program is active keeps clear of that window's
    // ZonasDescobertas; one shown in place of a window that gave way takes its place.
    void PlaceOnFirstShowing();
    QWidget* client = nullptr;
    QList<QPointer<QWidget>> descobertos;
    bool discarded = false;
    bool placed = false;
};

// Where a window of outer size `tamanho` goes on the screen's available `area` when it is opened
// from a window whose outer frame is `abridora` (empty: opened alone): the top-left corner of its
// frame. It stays within the area (at its top-left corner when larger). Alone it is centred.
// Opened from another it covers none of `descobertas` (the opener's menu commands and
// controls) when some place allows it, and among those places it covers the least of the
// opener, then lies nearest to a cascade below the opener's menu bar; when every place covers
// some of them, it goes where the covered area is least.
QPoint LugarDaJanela(const QRect& area, QSize tamanho, const QRect& abridora, const QList<QRect>& descobertas);

// Sets the Tab order of a window's controls to follow its layout: rows from the top, each from
// the left, the controls of a frame together. Every window does it when first shown; a window
// that adds controls later may call it again.
void OrderTabsByLayout(Window& window);

// The controls within a container that Tab reaches, in the order of its layout, and the Tab
// order set along a list of controls: the pieces of a window's own order.
QList<QWidget*> TabStopsByLayout(QWidget* container);
void SetTabOrder(const QList<QWidget*>& stops);

// The registry of the program's windows: one instance a class.
class Forms {
public:
    // The instance of T, created (and its Load run) on first touch.
    template <class T> static T& Get()
    {
        static_assert(std::is_base_of_v<Window, T>, "a window of the program derives from Window");
        if (Window* existing = Find(typeid(T)))
            return static_cast<T&>(*existing);
        T* created = new T();
        Adopt(typeid(T), created);
        return *created;
    }

    // Get, then make the window visible, restore it if it was minimised, raise it and make it
    // the active window. Showing a window that is already visible changes nothing in it. While
    // the program is ending nothing is shown.
    template <class T> static T& Show()
    {
        T& window = Get<T>();
        ShowWindow(window);
        return window;
    }

    // Hides and closes `replaced`, then shows T (a window that gives way to another). A T that
    // this showing creates takes the place on the screen that `replaced` had.
    template <class T> static T& ShowInPlaceOf(Window& replaced)
    {
        GiveWay(&replaced);
        T& window = Show<T>();
        GiveWay(nullptr);
        return window;
    }

    // Whether an instance of T exists now (shown or hidden).
    template <class T> static bool Exists() { return Find(typeid(T)) != nullptr; }

    // Ends the program: every window disappears at once, no window handler runs, loops see
    // Interrompida() and unwind, and the event loop quits so main returns.
    static void EndProgram();

    // True from EndProgram on.
    static bool ProgramEnding();

    // The window the student last worked in (the last one that became active), or null.
    static Window* ActiveWindow();

    // Deletes every window at once and forgets the ending (used between tests). Also puts
    // Module1's variables back to their start values.
    static void ResetForTests();

    // Deletes every window once the event loop has returned (main calls it).
    static void Shutdown();

private:
    friend class Window;
    static Window* Find(std::type_index type);
    static void Adopt(std::type_index type, Window* window);
    static void ShowWindow(Window& window);
    static void GiveWay(Window* replaced);
    static void Forget(Window* window);
    static void Activated(Window* window);
    static void WatchFocus();
};
