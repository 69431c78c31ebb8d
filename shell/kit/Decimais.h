// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Decimals typed with a comma. The expression language reads "." as the decimal point; a ","
// only separates the arguments of a function. Anywhere else it ends the value silently: the
// group or the whole text yields what stands before it, so "0,5x^2" draws y = 0 and an
// abscissa "1,5" is 1. A student in Portugal writes decimals that way, so the windows refuse
// such a text with one message instead of drawing the wrong function.
#include <QString>

class QWidget;

// True when the text holds a "," that no function's parentheses enclose, as the interpreter's
// scan reads the text (equation::CommaOutsideArguments).
bool VirgulaDecimal(const QString& texto);

// The refusal: when the text holds such a comma, the information message "Nos números
// decimais use o ponto e não a vírgula (por exemplo 0.5)." titled `titulo`, and true.
bool RecusarVirgulaDecimal(QWidget* janela, const QString& texto, const QString& titulo);
