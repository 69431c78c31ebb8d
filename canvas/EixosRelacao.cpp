// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/EixosRelacao.h"

#include <QString>

#include "canvas/PlotCanvas.h"

namespace {

constexpr double kPi = 3.14159;

// Axes to +-9 and their arrowheads as two lines each; the abscissa's tip lies at 9.1,
// a tenth beyond the end of its axis.
void EixosESetas(PlotCanvas& c)
{
    c.DrawSegment(-9, 0, 9, 0);
    c.DrawSegment(0, 9, 0, -9);
    c.DrawSegment(-0.15, 8.7, 0, 9);
    c.DrawSegment(0.15, 8.7, 0, 9);
    c.DrawSegment(8.7, -0.15, 9.1, 0);
    c.DrawSegment(8.7, 0.15, 9.1, 0);
}

void GraduacaoOrdenadas(PlotCanvas& c)
{
    for (int k = -8; k <= 8; ++k)
        c.DrawSegment(-0.1, k, 0.1, k);
}

void NumerosOrdenadas(PlotCanvas& c)
{
    for (int k = -8; k <= 8; ++k) {
        c.SetTextPosition(-0.7, k + 0.3);
        if (k != 0)
            c.DrawNumber(k);
    }
}

void Letras(PlotCanvas& c)
{
    c.SetTextPosition(9.2, -0.3);
    c.SetFontFace(QStringLiteral("MS Sans Serif"));
    c.SetFontBold(true);
    c.DrawText(QStringLiteral("x"));
    c.SetTextPosition(-0.7, 9.7);
    c.DrawText(QStringLiteral("y"));
}

void TelaUnidades(PlotCanvas& c)
{
    c.SetLineStyle(LineStyle::Solid);
    c.SetDrawMode(DrawMode::Copy);
    c.SetFontBold(true);
    c.Clear();
    EixosESetas(c);
    // The tick at 0 is drawn too; it hides under the ordinate axis.
    for (int k = -8; k <= 8; ++k) {
        c.DrawSegment(k, 0.1, k, -0.1);
        c.SetFontFace(QStringLiteral("MS Serif"));
        c.SetFontSize(6);
        c.SetTextPosition(k - 0.3, -0.4);
        if (k != 0)
            c.DrawNumber(k);
    }
    GraduacaoOrdenadas(c);
    NumerosOrdenadas(c);
    Letras(c);
}

void TelaRadianos(PlotCanvas& c)
{
    c.SetLineStyle(LineStyle::Solid);
    c.SetDrawMode(DrawMode::Copy);
    c.Clear();
    EixosESetas(c);
    // The accumulated abscissa passes 3 pi a hair before reaching it, so the last tick is
    // at 5 pi/2.
    for (double t = -5 * kPi / 2; t <= 3 * kPi; t += kPi / 2)
        c.DrawSegment(t, 0.1, t, -0.1);
    GraduacaoOrdenadas(c);
    // The ordinate numbers keep the weight the canvas was left with.
    c.SetFontFace(QStringLiteral("MS Serif"));
    c.SetFontSize(6);
    NumerosOrdenadas(c);
    Letras(c);

    c.SetFontBold(false);
    c.SetFontFace(QStringLiteral("symbol"));
    c.SetFontSize(9);
    struct Rotulo {
        const char* texto;
        double x;
    };
    const Rotulo rotulos[] = {
        {"-5p/2", -5 * kPi / 2 - 0.9},
        {"-2p", -2 * kPi - 0.5},
        {"-3p/2", -3 * kPi / 2 - 0.6},
        {"-p", -kPi - 0.3},
        {"-p/2", -kPi / 2 - 0.5},
        {"p/2", kPi / 2 - 0.5},
        {"p", kPi - 0.3},
        {"3p/2", 3 * kPi / 2 - 0.6},
        {"2p", 2 * kPi - 0.3},
        {"5p/2", 5 * kPi / 2 - 0.6},
    };
    for (const Rotulo& r : rotulos) {
        c.SetTextPosition(r.x, -0.6);
        c.DrawText(QString::fromLatin1(r.texto));
    }
}

} // namespace

void EixosUnidades(PlotCanvas& kept, PlotCanvas& live)
{
    TelaUnidades(kept);
    TelaUnidades(live);
}

void EixosRadianos(PlotCanvas& kept, PlotCanvas& live)
{
    TelaRadianos(kept);
    TelaRadianos(live);
}

void IniciarTelas(const std::array<PlotCanvas*, 6>& telas)
{
    for (PlotCanvas* c : telas)
        if (c)
            TelaUnidades(*c);
}
