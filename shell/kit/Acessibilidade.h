// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
#include <functional>

#include <QStringList>

class QAccessibleEvent;
class QWidget;

// What a screen reader and other assistive tools see of the kit's controls, where Qt's own
// view of a widget would mislead them:
//   - the buttons (picture, command, option, check box): the accessible default action does
//     what a click does, raising the control's Click; it runs once the accessibility call has
//     returned, so a handler that animates, waits in a pause or opens a dialog never holds the
//     caller. The option buttons, which code may unselect, are still radio buttons to them.
//   - the labels: their accessible name stays the one the window gave (a value label keeps
//     "Derivada à esquerda" whatever it shows); what they show is their value, and the two
//     together their description ("Derivada à esquerda: 1,62"). A label the window named
//     gives what it shows as its accessible value, a number where it shows one. A label with
//     a Click handler offers it as its action.
//   - the frames: groupings named by their caption.
//   - the page pictures (PaginaImagem): read-only documents named by their page ("Página 3 de
//     4") whose text a screen reader reads by line and by word; the caret moves as the reader
//     moves through the page.
// The other controls (text boxes, speed bars, pictures) keep Qt's view.

// Makes the kit's controls known to Qt's accessibility; the controls call it themselves, once
// is enough and further calls do nothing.
void InstallAccessibility();

// Makes a screen reader say a text now, whatever has the focus: the value a construction ends
// with, the page a viewer has turned to. The text goes out as a notification of the window
// of `origem`; nothing happens while no assistive tool listens.
void Announce(QWidget* origem, const QString& texto);

// Every accessibility event of the kit's own (a label's new value, a page's caret, an
// announcement) goes out through here to the assistive tools that listen, and to the observer
// a test may set (empty: none), which sees them also when no assistive tool listens.
void SendAccessibilityEvent(QAccessibleEvent& evento);
void ObserveAccessibility(std::function<void(QAccessibleEvent&)> observador);

// The description of what a plot area shows, for a screen reader, from the parts drawn on it in
// order ("gráfico de x*(1-cos(x))", "zeros assinalados"): `parte`, when not empty and not the
// last part again, goes at the end of `partes`; the description is the parts joined by "; ",
// its first letter a capital ("Gráfico de x*(1-cos(x)); zeros assinalados"), or "Eixos, sem
// gráfico" while there is none.
QString DescribeDrawing(QStringList& partes, const QString& parte);
