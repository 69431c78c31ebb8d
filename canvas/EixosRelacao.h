// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The axes of the relation window's three plot areas and of the examples window's pictures,
// drawn by one routine in the shape each asks for. Each relation area is a kept canvas and a
// live canvas with the fixed world window -10..10 (set by the window when it loads);
// everything here is sized in world units.
#include <array>
#include <optional>

#include <QPointF>

class PlotCanvas;

// The shape of the axes of a picture with the world window -10..10: axes to +-9 with two-line
// arrowheads (the abscissa's tip at 9.1, the ordinate's at 9), a tick at every unit of the
// ordinate from -8 to 8 and, in units, of the abscissa too (0 included, hidden under the other
// axis); in radians the abscissa's ticks are at k pi/2 for k = -5 .. 5 with the ten labels
// "-5p/2" .. "5p/2" in the "symbol" face, 9 points, and has no numbers. Numbers, in the
// "MS Serif" face, from -8 to 8 every numerosDeCada units (none with 0), 0 left out; the
// letters "x" and "y" in bold "MS Sans Serif". The canvas is cleared first.
struct FormaDosEixos {
    double inicioDaSeta = 8.7; // where along its axis an arrowhead's lines start
    double aberturaDaSeta = 0.15; // how far aside from the axis they start
    double meioDoTraco = 0.1; // half the length of a tick
    bool radianos = false;
    int numerosDeCada = 1;
    double corpoDosNumeros = 6;
    std::optional<bool> negritoDosNumeros = true; // none: the weight the canvas was left with
    QPointF numeroDaAbcissa{-0.3, -0.4}; // from the point (k, 0)
    QPointF numeroDaOrdenada{-0.7, 0.3}; // x itself, y from k
    std::optional<double> corpoDasLetras = std::nullopt; // none: the size the canvas was left with
    QPointF lugarDoX{9.2, -0.3};
    QPointF lugarDoY{-0.7, 9.7};
};

void DesenharEixos(PlotCanvas& canvas, const FormaDosEixos& forma);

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
