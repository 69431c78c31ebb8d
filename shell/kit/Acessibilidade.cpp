// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Acessibilidade.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <limits>

#include "shell/kit/LigacaoDaPagina.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Widgets.h"

namespace {

// Runs after the accessibility call that asked for it has returned; nothing happens when the
// control went away, was hidden or was disabled meanwhile. So two presses in a row on a pause
// button run one pause: the first hides the button, and the second finds it gone.
template <class Controlo, class Accao> void Depois(Controlo* controlo, Accao accao)
{
    // A delay of 0 runs the action on a later turn of the event loop. The control is the context
    // object, so Qt drops the call if the control is destroyed first; visibility and enabled state
    // are tested when the action runs, not when it was asked for.
    QTimer::singleShot(0, controlo, [controlo, accao] {
        if (controlo->isVisible() && controlo->isEnabled())
            accao(controlo);
    });
}

// A button of the kit: its default action is the student's click.
class BotaoAcessivel : public QAccessibleWidget {
public:
    BotaoAcessivel(QAbstractButton* botao, QAccessible::Role papel) : QAccessibleWidget(botao, papel) { }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        const QAbstractButton* botao = Botao();
        // Only a checkable button reports a checked state, so a plain command button is not
        // announced as "not checked".
        if (botao->isCheckable()) {
            estado.checkable = true;
            estado.checked = botao->isChecked();
        }
        estado.pressed = botao->isDown();
        return estado;
    }

    QString text(QAccessible::Text tipo) const override
    {
        // A name set by the window wins; without one, the caption serves, less the spaces around
        // it.
        if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Botao()->text().trimmed();
        return QAccessibleWidget::text(tipo);
    }

    QStringList actionNames() const override
    {
        QStringList nomes;
        // A checkable button offers the toggle action ahead of the press action; the base class
        // adds its own, such as taking the focus.
        if (Botao()->isCheckable())
            nomes << toggleAction();
        nomes << pressAction();
        return nomes + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& nome) override
    {
        // Press and toggle lead to the same click(), so the button's own click handling decides
        // the new state. Other actions go to the base class. The click is deferred by Depois, so
        // this returns before its effects are seen.
        if (nome != pressAction() && nome != toggleAction()) {
            QAccessibleWidget::doAction(nome);
            return;
        }
        if (Botao()->isEnabled())
            Depois(Botao(), [](QAbstractButton* botao) { botao->click(); });
    }

    // An empty list reports no key for any action of the button.
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    // The cast holds because Fabrica creates this class only for the button classes it has matched
    // by name.
    QAbstractButton* Botao() const { return static_cast<QAbstractButton*>(widget()); }
};

// The one observer of the process, an empty function until ObserveAccessibility sets it. It is
// returned by reference so that the same variable can be both tested and replaced; callers test it
// before calling, since calling an empty std::function throws.
std::function<void(QAccessibleEvent&)>& Observador()
{
    static std::function<void(QAccessibleEvent&)> observador;
    return observador;
}

// What a label shows as a number: "1,62" or "1.62", "+ ∞", "- ∞"; not a number otherwise.
QVariant ValorNumerico(QString texto)
{
    texto.remove(QLatin1Char(' '));
    if (texto == QStringLiteral("+∞") || texto == QStringLiteral("∞"))
        return std::numeric_limits<double>::infinity();
    if (texto == QStringLiteral("-∞"))
        return -std::numeric_limits<double>::infinity();
    texto.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double valor = texto.toDouble(&ok);
    return ok ? QVariant(valor) : QVariant();
}

// A label: named by its window (or by what it shows), valued by what it shows.
class RotuloAcessivel : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit RotuloAcessivel(Label* rotulo) : QAccessibleWidget(rotulo, QAccessible::StaticText) { }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // The value interface is offered only when the window gave the label a name that differs
        // from its text; otherwise name and value would say the same thing twice. The cast to the
        // interface type before the conversion to void* is needed: with two base classes, the
        // address of the second differs from `this`.
        if (tipo == QAccessible::ValueInterface && NomeadoPelaJanela())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    // The value of a label the window named: the number it shows, or its text when it shows
    // no number ("Final"); nothing while it is empty. The student cannot set it.
    QVariant currentValue() const override
    {
        // "1,62" gives the number 1.62, "Final" gives the text itself, and an empty label an
        // invalid QVariant.
        const QString mostrado = Rotulo()->text().trimmed();
        if (mostrado.isEmpty())
            return {};
        const QVariant numero = ValorNumerico(mostrado);
        return numero.isValid() ? numero : QVariant(mostrado);
    }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    QString text(QAccessible::Text tipo) const override
    {
        const QString mostrado = Rotulo()->text().trimmed();
        const QString nome = widget()->accessibleName();
        // The name falls back on the shown text, while the value is that text in every case. The
        // description joins the two, for example "Declive: 1,62" for a label named "Declive", but
        // only when the base class has no description and both parts exist and differ.
        switch (tipo) {
        case QAccessible::Name: return nome.isEmpty() ? mostrado : nome;
        case QAccessible::Value: return mostrado;
        case QAccessible::Description: {
            const QString propria = QAccessibleWidget::text(tipo);
            if (!propria.isEmpty() || nome.isEmpty() || mostrado.isEmpty() || nome == mostrado)
                return propria;
            return nome + QStringLiteral(": ") + mostrado;
        }
        default: return QAccessibleWidget::text(tipo);
        }
    }

    QStringList actionNames() const override
    {
        QStringList nomes;
        // Only a label with a click handler offers the press action, so plain labels do not appear
        // as something to press.
        if (Rotulo()->HasClick())
            nomes << pressAction();
        return nomes + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& nome) override
    {
        if (nome != pressAction()) {
            QAccessibleWidget::doAction(nome);
            return;
        }
        // The signal is emitted directly, which runs what a click on the label is connected to.
        // The enabled state is tested here and again in Depois, as it may change before the
        // deferred call.
        if (Rotulo()->HasClick() && Rotulo()->isEnabled())
            Depois(Rotulo(), [](Label* rotulo) { emit rotulo->Click(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Label* Rotulo() const { return static_cast<Label*>(widget()); }
    bool NomeadoPelaJanela() const
    {
        // The text is compared trimmed, as text() gives it, so spaces around the caption do not
        // count as a difference.
        const QString nome = widget()->accessibleName();
        return !nome.isEmpty() && nome != Rotulo()->text().trimmed();
    }
};

// A frame groups the controls inside it under its caption.
class MolduraAcessivel : public QAccessibleWidget {
public:
    explicit MolduraAcessivel(QWidget* moldura) : QAccessibleWidget(moldura, QAccessible::Grouping) { }
};

// A plot area is a picture of what is drawn on it; its window describes it.
class GraficoAcessivel : public QAccessibleWidget {
public:
    explicit GraficoAcessivel(QWidget* grafico) : QAccessibleWidget(grafico, QAccessible::Graphic) { }
};

// A page: a read-only document of lines of text, the caret where the reader is.
class PaginaAcessivel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PaginaAcessivel(PaginaImagem* pagina) : QAccessibleWidget(pagina, QAccessible::Document) { }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // As with the label, the cast to the interface type must come before the conversion to
        // void*, because the text interface is the second base class.
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }

    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = true;
        estado.multiLine = true;
        estado.selectableText = true;
        return estado;
    }

    QString text(QAccessible::Text tipo) const override
    {
        // A page has no value: its content is read through the text interface, by position.
        if (tipo == QAccessible::Value)
            return {};
        return QAccessibleWidget::text(tipo);
    }

    // A page has a caret but no selection: the range is reported as the empty 0 to 0, and requests
    // to add, change or remove one are ignored.
    void selection(int, int* inicio, int* fim) const override { *inicio = *fim = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override { }
    void removeSelection(int) override { }
    void setSelection(int, int, int) override { }
    int cursorPosition() const override { return Pagina()->Cursor(); }
    void setCursorPosition(int posicao) override { Pagina()->SetCursor(posicao); }
    QString text(int inicio, int fim) const override
    {
        // Positions come from outside and are brought into the text. In a text of 10 characters,
        // (4, -1) means 4 to 10, since a negative end stands for the end of the text, and (7, 3)
        // gives an empty string because the end is not let before the start.
        const QString& t = Pagina()->Texto();
        inicio = std::clamp(inicio, 0, int(t.size()));
        fim = fim < 0 ? int(t.size()) : std::clamp(fim, inicio, int(t.size()));
        return t.mid(inicio, fim - inicio);
    }
    int characterCount() const override { return int(Pagina()->Texto().size()); }

    // A line runs to the start of the next one, its line break included, as screen readers
    // expect; the other units are Qt's.
    QString textAtOffset(int posicao, QAccessible::TextBoundaryType tipo, int* inicio, int* fim) const override
    {
        if (tipo != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAtOffset(posicao, tipo, inicio, fim);
        // In "ab\ncd", position 1 gives "ab\n" with the range 0 to 3. Position 5, the very end, is
        // moved back to 4 and gives "cd", 3 to 5; the limit to the text's size keeps the end at 5,
        // as that line has no break. After a final line break the position is not moved, so the
        // empty last line is found.
        const QString& t = Pagina()->Texto();
        posicao = std::clamp(posicao, 0, int(t.size()));
        // At the very end, the last line.
        if (posicao == t.size() && posicao > 0 && t.at(posicao - 1) != QLatin1Char('\n'))
            --posicao;
        *inicio = InicioDaLinha(t, posicao);
        // The line with its line break, when it has one.
        *fim = std::min(FimDaLinha(t, posicao) + 1, int(t.size()));
        return t.mid(*inicio, *fim - *inicio);
    }
    QString textBeforeOffset(int posicao, QAccessible::TextBoundaryType tipo, int* inicio, int* fim) const override
    {
        if (tipo != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textBeforeOffset(posicao, tipo, inicio, fim);
        // Finds the start of the current line, then asks for the line that holds the character
        // just before it, the line break of the previous one. In "ab\ncd", position 4 has its line
        // start at 3, and position 2 gives "ab\n".
        textAtOffset(posicao, tipo, inicio, fim);
        // The first line has nothing before it: the answer is the empty range 0 to 0, and stepping
        // back to -1 is avoided.
        if (*inicio == 0) {
            *fim = 0;
            return {};
        }
        return textAtOffset(*inicio - 1, tipo, inicio, fim);
    }
    QString textAfterOffset(int posicao, QAccessible::TextBoundaryType tipo, int* inicio, int* fim) const override
    {
        if (tipo != QAccessible::LineBoundary)
            return QAccessibleTextInterface::textAfterOffset(posicao, tipo, inicio, fim);
        // The end of the current line is the start of the next, since the line break is included:
        // in "ab\ncd", position 1 gives the end 3, and position 3 gives "cd". When that end is the
        // end of the text, the answer is an empty range there.
        textAtOffset(posicao, tipo, inicio, fim);
        if (*fim >= characterCount()) {
            *inicio = *fim = characterCount();
            return {};
        }
        return textAtOffset(*fim, tipo, inicio, fim);
    }

    // No places on the screen are reported: an empty rectangle for a character, and -1, no
    // position, for a point.
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override { }
    // One run of the same attributes, the whole page.
    QString attributes(int, int* inicio, int* fim) const override
    {
        *inicio = 0;
        *fim = characterCount();
        return {};
    }

private:
    PaginaImagem* Pagina() const { return static_cast<PaginaImagem*>(widget()); }
};

// The notification a window's announcements go out through: an empty spot of the window,
// shown for each announcement.
class Aviso : public QWidget {
    Q_OBJECT
public:
    explicit Aviso(QWidget* janela) : QWidget(janela)
    {
        // The spot is one pixel, lets the mouse through and takes no focus, so its being shown
        // does not get in the way of the window's controls.
        setObjectName(QStringLiteral("Aviso"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }

    void Dizer(const QString& texto)
    {
        // The order matters. An earlier announcement may have left the spot shown, and showing a
        // visible widget changes nothing, so it is hidden first. The text is set while it is
        // hidden, so that the name is already the new one when the showing is notified.
        hide();
        setAccessibleName(texto);
        show();
        lower();
        // The event Qt sends for show() does not pass through the observer, so the observer is
        // given one of its own.
        if (Observador()) {
            QAccessibleEvent mostrado(this, QAccessible::ObjectShow);
            Observador()(mostrado);
        }
    }
};

class AvisoAcessivel : public QAccessibleWidget {
public:
    explicit AvisoAcessivel(QWidget* aviso) : QAccessibleWidget(aviso, QAccessible::Notification) { }
};

// Compares the whole class name; derived classes are dealt with by the way Qt calls Fabrica.
bool E(const QString& classe, const QMetaObject& meta) { return classe == QLatin1String(meta.className()); }

// Qt calls this with the object's class name and, while it gets null, with the names of its base
// classes in turn, so a class derived from Label still reaches the Label branch. Null at the end
// leaves the object to Qt's own interfaces. The interface returned belongs to Qt. Each cast relies
// on the name matched just before it.
QAccessibleInterface* Fabrica(const QString& classe, QObject* objecto)
{
    if (!objecto || !objecto->isWidgetType())
        return nullptr;
    if (E(classe, OptionButton::staticMetaObject))
        return new BotaoAcessivel(static_cast<QAbstractButton*>(objecto), QAccessible::RadioButton);
    if (E(classe, CheckBox::staticMetaObject))
        return new BotaoAcessivel(static_cast<QAbstractButton*>(objecto), QAccessible::CheckBox);
    if (E(classe, PictureButton::staticMetaObject) || E(classe, CommandButton::staticMetaObject))
        return new BotaoAcessivel(static_cast<QAbstractButton*>(objecto), QAccessible::Button);
    if (E(classe, LigacaoDaPagina::staticMetaObject))
        return new BotaoAcessivel(static_cast<QAbstractButton*>(objecto), QAccessible::Link);
    if (E(classe, Label::staticMetaObject))
        return new RotuloAcessivel(static_cast<Label*>(objecto));
    if (E(classe, Frame::staticMetaObject))
        return new MolduraAcessivel(static_cast<QWidget*>(objecto));
    // This class is matched by a literal name instead of its meta-object, so renaming PlotCanvas
    // would lose the Graphic role without an error from the compiler.
    if (classe == QLatin1String("PlotCanvas"))
        return new GraficoAcessivel(static_cast<QWidget*>(objecto));
    if (E(classe, PaginaImagem::staticMetaObject))
        return new PaginaAcessivel(static_cast<PaginaImagem*>(objecto));
    if (E(classe, Aviso::staticMetaObject))
        return new AvisoAcessivel(static_cast<QWidget*>(objecto));
    return nullptr;
}

} // namespace

void InstallAccessibility()
{
    // Announce calls this every time, so the flag keeps the factory from being installed more than
    // once.
    static bool instalada = false;
    if (instalada)
        return;
    instalada = true;
    QAccessible::installFactory(Fabrica);
}

void Announce(QWidget* origem, const QString& texto)
{
    // Nothing is created or shown while neither an accessibility client nor an observer is
    // listening, so announcements cost almost nothing then.
    if (!origem || texto.isEmpty() || (!QAccessible::isActive() && !Observador()))
        return;
    InstallAccessibility();
    QWidget* janela = origem->window();
    // In a main window the spot is placed in the central widget, if there is one; otherwise
    // directly in the top-level window.
    if (auto* principal = qobject_cast<QMainWindow*>(janela); principal && principal->centralWidget())
        janela = principal->centralWidget();
    // One spot per window is made at the first announcement and used again after that. The search
    // covers direct children only, which is where it is created; its parent owns it and deletes
    // it.
    auto* aviso = janela->findChild<Aviso*>(QString(), Qt::FindDirectChildrenOnly);
    if (!aviso)
        aviso = new Aviso(janela);
    aviso->Dizer(texto);
}

void SendAccessibilityEvent(QAccessibleEvent& evento)
{
    // The observer sees the event before Qt does, and it is the same object, so a change made by
    // the observer would reach Qt as well.
    if (Observador())
        Observador()(evento);
    QAccessible::updateAccessibility(&evento);
}

// There is one observer at a time: a new one replaces the last, and an empty function ends the
// observing.
void ObserveAccessibility(std::function<void(QAccessibleEvent&)> observador) { Observador() = std::move(observador); }

QString DescribeDrawing(QStringList& partes, const QString& parte)
{
    // `partes` belongs to the caller and grows from call to call. Only a repeat of the last part
    // is dropped: "a", "a", "b", "a" leaves "a; b; a". An empty `parte` adds nothing and returns
    // the description of what is already there.
    if (!parte.isEmpty() && (partes.isEmpty() || partes.last() != parte))
        partes << parte;
    // With no parts the result is "Eixos, sem gráfico". The capital is put on the joined text
    // only, so the parts in the list keep their spelling for the comparison above.
    QString descricao = partes.isEmpty() ? QStringLiteral("eixos, sem gráfico") : partes.join(QStringLiteral("; "));
    descricao[0] = descricao[0].toUpper();
    return descricao;
}

#include "Acessibilidade.moc"
