// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The faces the windows name, mapped onto the faces shipped with the program, and sizes
// in points turned into pixel sizes at 96 dots per inch, so that a drawing looks the same
// whatever the screen's resolution.
//   "MS Sans Serif", "Arial"  -> Liberation Sans
//   "MS Serif"                 -> Liberation Serif
//   "Comic Sans MS"            -> Comic Neue
//   "symbol" (any case)        -> Liberation Serif, with SymbolText applied to what it shows
// Any other face is passed on as named.
#include <QFont>
#include <QString>

// A font of the face, size and weight; the pixel size is round(points * 96 / 72), at least 1.
QFont FontFor(const QString& face, double points, bool bold);

// The pixel size FontFor gives for a size in points.
int PixelSizeFor(double points);

// True for the face in which letters stand for Greek letters and signs ("symbol", "Symbol").
bool IsSymbolFace(const QString& face);

// What a text in the symbol face shows: "p" becomes the Greek pi and "¥" the infinity sign;
// everything else stays.
QString SymbolText(const QString& text);

// Registers the substitutions above with Qt so that widgets naming the old faces get the
// shipped ones too. Called once by PrepararAplicacao; calling it again does nothing.
void InstallFonts();
