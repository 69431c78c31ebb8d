// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The axes of the workbench's plot area, drawn on its kept canvas (Picture1) and its live
// canvas (Picture2).
//
// The world window is the graph window -12..12 on both axes plus two margins on each side;
// tick marks, label offsets and the arrowheads' places are pixels turned into world units
// with EscalaX and EscalaY (world units per pixel, computed from Picture1's inner size).
#include <cstdint>

class PlotCanvas;
class CanvasImage;

struct EixosBancada {
    double XMin = -12, XMax = 12, YMin = -12, YMax = 12;
    double MargemX = 0.48, MargemY = 0.48;
    double EscalaX = 0, EscalaY = 0;
    std::int16_t EixoRad = 0; // 0: abscissa in units; -1: in multiples of pi
    // Graduation settings the window never changes: marks and numbers on both axes, step 1.
    bool MarcaX = true, GradNumX = true, MarcaY = true, GradNumY = true;
    double PassoX = 1, PassoY = 1;
};

// The graph window -12..12, its margins and the scales EscalaX and EscalaY for picture1's
// inner size, into `eixos` (DesenharEixos starts with it).
void CalcularJanela(const PlotCanvas& picture1, EixosBancada& eixos);

// Whether picture1 has the world window DesenharEixos last gave it and its scales still fit
// the canvas: false before the first drawing of the axes and after the inner size changed,
// when the tick marks and the places of the arrowheads and numbers would be wrong.
bool JanelaInalterada(const PlotCanvas& picture1, const EixosBancada& eixos);

// Clears both canvases (what persistent drawing kept too), switches Picture1 to persistent
// drawing, recomputes the world window and the scales into `eixos`, draws both axes,
// places and shows the arrowheads image3 (">", abscissa) and image2 ("^", ordinate), the
// letters "x" and "y" in the canvas's current font size, bold "MS Sans Serif", and the
// graduation: ticks and numbers at +-1 .. +-12 (none at 0) on both axes, or, with
// EixoRad = -1, the radian ticks and labels on the abscissa of Picture1 only.
// The workbench's own DesenharEixos calls this and then hides its markers and empties its
// value labels.
void DesenharEixos(PlotCanvas& picture1, PlotCanvas& picture2, CanvasImage& image3, CanvasImage& image2,
                   EixosBancada& eixos);

// Tick marks every 1.570795 (pi/2 with pi = 3.14159) along the abscissa, 0 excluded.
void MarcarRadianos(PlotCanvas& picture1, const EixosBancada& eixos);

// The fourteen labels -7 p/2 ... 7 p/2 under those ticks, in the "symbol" face, 8 points.
void GraduarRadianos(PlotCanvas& picture1, const EixosBancada& eixos);
