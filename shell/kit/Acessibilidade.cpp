// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Acessibilidade.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>

#include "shell/kit/LigacaoDaPagina.h"
#include "shell/kit/Widgets.h"

namespace {

// Runs after the accessibility call that asked for it has returned; nothing happens when the
// control went away, was hidden or was disabled meanwhile. So two presses in a row on a pause
// button run one pause: the first hides the button, and the second finds it gone.
template <class Controlo, class Accao> void Depois(Controlo* controlo, Accao accao)
{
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
        if (botao->isCheckable()) {
            estado.checkable = true;
            estado.checked = botao->isChecked();
        }
        estado.pressed = botao->isDown();
        return estado;
    }

    QString text(QAccessible::Text tipo) const override
    {
        if (tipo == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Botao()->text().trimmed();
        return QAccessibleWidget::text(tipo);
    }

    QStringList actionNames() const override
    {
        QStringList nomes;
        if (Botao()->isCheckable())
            nomes << toggleAction();
        nomes << pressAction();
        return nomes + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& nome) override
    {
        if (nome != pressAction() && nome != toggleAction()) {
            QAccessibleWidget::doAction(nome);
            return;
        }
        if (Botao()->isEnabled())
            Depois(Botao(), [](QAbstractButton* botao) { botao->click(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QAbstractButton* Botao() const { return static_cast<QAbstractButton*>(widget()); }
};

// A label: named by its window (or by what it shows), valued by what it shows.
class RotuloAcessivel : public QAccessibleWidget {
public:
    explicit RotuloAcessivel(Label* rotulo) : QAccessibleWidget(rotulo, QAccessible::StaticText) { }

    QString text(QAccessible::Text tipo) const override
    {
        const QString mostrado = Rotulo()->text().trimmed();
        const QString nome = widget()->accessibleName();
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
        if (Rotulo()->TemClique())
            nomes << pressAction();
        return nomes + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& nome) override
    {
        if (nome != pressAction()) {
            QAccessibleWidget::doAction(nome);
            return;
        }
        if (Rotulo()->TemClique() && Rotulo()->isEnabled())
            Depois(Rotulo(), [](Label* rotulo) { emit rotulo->Click(); });
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    Label* Rotulo() const { return static_cast<Label*>(widget()); }
};

bool E(const QString& classe, const QMetaObject& meta) { return classe == QLatin1String(meta.className()); }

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
    return nullptr;
}

} // namespace

void InstalarAcessibilidade()
{
    static bool instalada = false;
    if (instalada)
        return;
    instalada = true;
    QAccessible::installFactory(Fabrica);
}
