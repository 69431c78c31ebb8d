// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a screen reader and other assistive tools see of the kit's controls, where Qt's own
// view of a widget would mislead them:
//   - the buttons (picture, command, option, check box): the accessible default action does
//     what a click does, raising the control's Click; it runs once the accessibility call has
//     returned, so a handler that animates, waits in a pause or opens a dialog never holds the
//     caller. The option buttons, which code may unselect, are still radio buttons to them.
//   - the labels: their accessible name stays the one the window gave (a value label keeps
//     "Derivada à esquerda" whatever it shows); what they show is their value, and the two
//     together their description ("Derivada à esquerda: 1,62"). A label with a Click handler
//     offers it as its action.
// The other controls (text boxes, speed bars, frames, pictures) keep Qt's view.

// Makes the kit's controls known to Qt's accessibility; the controls call it themselves, once
// is enough and further calls do nothing.
void InstalarAcessibilidade();
