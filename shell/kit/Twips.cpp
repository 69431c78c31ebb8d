// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Twips.h"

#include <cmath>

#include <QRect>
#include <QWidget>

namespace {
// A double, so the division keeps its fraction for lround: 14 twips give 1 pixel, not 0.
constexpr double TwipsPerPixel = 15.0;
}

int Twips(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel)); }

void PlaceTwips(QWidget* widget, int left, int top, int width, int height)
{
    // The current size is already in pixels, so it is not converted.
    const int w = width < 0 ? widget->width() : Twips(width);
    const int h = height < 0 ? widget->height() : Twips(height);
    widget->setGeometry(Twips(left), Twips(top), w, h);
}

void PlaceTwips(QWidget* widget, const QRect& twips)
{
    // Zero becomes -1 because the overload above takes 0 as a real size.
    PlaceTwips(widget, twips.left(), twips.top(), twips.width() > 0 ? twips.width() : -1,
               twips.height() > 0 ? twips.height() : -1);
}
