// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The canvas of the tests that draw a picture anew: white, not shown, keeping its sequence of
// operations, its inner area of the size given in layout pixels, at a ratio.
#include <memory>

#include "canvas/Colour.h"
#include "canvas/PlotCanvas.h"

inline std::unique_ptr<PlotCanvas> TelaQueGrava(int largura, int altura, double ratio)
{
    auto canvas = std::make_unique<PlotCanvas>();
    canvas->resize(largura + 2 * PlotCanvas::Border, altura + 2 * PlotCanvas::Border);
    canvas->ForcePixelRatio(ratio);
    canvas->SetRecording(true);
    canvas->SetBackground(Palette::White);
    return canvas;
}
