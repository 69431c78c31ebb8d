// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The axes of the relation window's three plot areas. Each area is a kept canvas and a
// live canvas with the fixed world window -10..10 (set by the window when it loads);
// everything here is sized in world units.
#include <array>

class PlotCanvas;

// Unit axes on both canvases of one plot area: axes to +-9, two-line arrowheads (the
// abscissa's tip at 9.1, the ordinate's at 9), ticks at -8 .. 8 (0 included, hidden under
// the other axis), numbers at +-1 .. +-8, letters "x" and "y". Each canvas is cleared first.
void EixosUnidades(PlotCanvas& kept, PlotCanvas& live);

// Radian axes on both canvases of one plot area: the same axes, arrowheads and ordinate,
// abscissa ticks at k pi/2 for k = -5 .. 5 and the ten labels "-5p/2" .. "5p/2" in the
// "symbol" face, 9 points. Each canvas is cleared first.
void EixosRadianos(PlotCanvas& kept, PlotCanvas& live);

// Unit axes on the six canvases, in order.
void IniciarTelas(const std::array<PlotCanvas*, 6>& telas);
