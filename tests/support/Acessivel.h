// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What assistive tools are told and see, for the tests: the kit's accessibility events recorded
// while a recorder lives (no assistive tool needs to listen), a window's accessible tree, and a
// control's default action done as an assistive tool does it.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>

#include "shell/kit/Acessibilidade.h"

// A control's default action, as a screen reader does it.
inline void Premir(QWidget* controlo)
{
    QAccessible::queryAccessibleInterface(controlo)->actionInterface()->doAction(
        QAccessibleActionInterface::pressAction());
}

class EventosAcessiveis {
public:
    struct Evento {
        QAccessible::Event tipo;
        QPointer<QObject> objecto;
        QString nome; // the object's accessible name when the event was sent
    };

    EventosAcessiveis()
    {
        ObserveAccessibility([this](QAccessibleEvent& e) {
            QAccessibleInterface* i = e.accessibleInterface();
            eventos.append({e.type(), e.object(), i ? i->text(QAccessible::Name) : QString()});
        });
    }
    ~EventosAcessiveis() { ObserveAccessibility({}); }
    EventosAcessiveis(const EventosAcessiveis&) = delete;
    EventosAcessiveis& operator=(const EventosAcessiveis&) = delete;

    // What a screen reader was made to say, whatever had the focus.
    QStringList Anuncios() const
    {
        QStringList r;
        for (const Evento& e : eventos)
            if (e.tipo == QAccessible::ObjectShow)
                r << e.nome;
        return r;
    }

    // The events of one type sent for an object.
    qsizetype De(const QObject* objecto, QAccessible::Event tipo) const
    {
        qsizetype n = 0;
        for (const Evento& e : eventos)
            n += e.objecto == objecto && e.tipo == tipo;
        return n;
    }

    void Esquecer() { eventos.clear(); }

    QList<Evento> eventos;
};

// Every object of an accessible tree below its root, depth first, with its path of names.
inline void PercorrerArvore(QAccessibleInterface* raiz,
                            const std::function<void(QAccessibleInterface*, const QString&)>& visitar,
                            const QString& caminho = {})
{
    for (int i = 0; i < raiz->childCount(); ++i) {
        QAccessibleInterface* filho = raiz->child(i);
        if (!filho)
            continue;
        const QString aqui = caminho + QStringLiteral("/") + filho->text(QAccessible::Name);
        visitar(filho, aqui);
        PercorrerArvore(filho, visitar, aqui);
    }
}
