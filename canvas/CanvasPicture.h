// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The picture of a plot area, as the area shows it when no animation runs: its drawing made
// anew from the canvas's operations (see PlotCanvas::Redraw) at any ratio, with the pictures
// lying over the canvas (CanvasImage: arrowheads, point markers) that are shown, each where
// and as the screen shows it at that ratio. As SVG: the same operations as vector paths and
// text, the pictures over the canvas as embedded images.
#include <QByteArray>
#include <QImage>
#include <QString>

class PlotCanvas;

namespace CanvasPicture {

// The picture at the ratio (image pixels per layout pixel), Format_RGB32, of the canvas's
// image size at that ratio. When the canvas gave up its sequence of operations, its screen
// image enlarged without smoothing takes the drawing's place.
QImage Raster(const PlotCanvas& canvas, double ratio);

// Whether an SVG can show the picture exactly: every operation in copy mode.
bool VectorPossible(const PlotCanvas& canvas);

// The picture as an SVG document of the inner area's size in layout pixels, with the title.
// Operations a vector file cannot express are left out (see VectorPossible).
QByteArray Svg(const PlotCanvas& canvas, const QString& title);

} // namespace CanvasPicture
