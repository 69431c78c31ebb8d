// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A TeX formula read as a screen reader reads it: in one line of Unicode signs and words,
// never TeX. Fractions, roots, powers and indices, limits, Greek letters and the usual
// operators and relations become "lim de (f(x) − f(a))/(x − a) quando x → a⁺", "√(x² + 1)".
#include <QString>

//
// A formula is read whole, whatever it holds: a fault (a group or a bracket left open, a stray
// }, a command it does not know, a command short of its arguments, nothing at all) is noted,
// the reading goes on past it, and it never fails otherwise.
QString TexEmTexto(const QString& tex);

struct TexLido {
    QString texto; // as TexEmTexto gives it
    QString erro; // the first fault of the formula, in words ("falta } a fechar um grupo {"); empty when none
};
TexLido LerTex(const QString& tex);
