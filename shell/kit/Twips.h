// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Layout in twips, the unit in which every window gives the places and sizes of its
// controls: 15 twips a pixel on the 96-dots-per-inch screen the layouts are made for.
// Qt's own high-DPI scaling then makes the fixed layouts readable on larger screens.
class QWidget;
class QRect;

// Pixels for a length in twips, rounded to the nearest pixel (9500 -> 633).
int Twips(int twips);

// Places a widget inside its parent; a negative width or height keeps the current one.
// Each coordinate is converted on its own, so a control lands where the numbers of its
// window say, whatever its neighbours do.
void PlaceTwips(QWidget* widget, int left, int top, int width = -1, int height = -1);

// The same with a rectangle in twips (left, top, width, height); an empty width or height
// (0 or less) keeps the current one.
void PlaceTwips(QWidget* widget, const QRect& twips);
