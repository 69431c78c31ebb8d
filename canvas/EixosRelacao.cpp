// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/EixosRelacao.h"

#include <QString>

#include "canvas/PlotCanvas.h"

namespace {

// Draws coordinate axes with arrowheads, ticks, numbers and letters onto a canvas, sized by a
// FormaDosEixos. The lines come first, then the numbers, the letters and, in radians, the pi
// labels. That order matters, because each text step leaves its font in the canvas and a later one
// may inherit its size or weight. The world window is not set here, so the caller must have set it
// before.
constexpr double Pi = 3.14159;

const FormaDosEixos Unidades{};
// Without a weight of their own, the ordinate's numbers come out bold after unit axes, which end
// with bold letters, and light after radian axes, which end in RotulosRadianos.
const FormaDosEixos Radianos{.radianos = true, .negritoDosNumeros = std::nullopt};

// numerosDeCada must be above 0 or the loops never end. Counting starts at -8, so a step of 2
// gives -8, -6 .. 8, but 3 gives -8, -5, -2, 1, 4, 7.
void Numeros(PlotCanvas& c, const FormaDosEixos& forma)
{
    c.SetFontFace(QStringLiteral("MS Serif"));
    c.SetFontSize(forma.corpoDosNumeros);
    // Without a weight of their own the numbers keep the one the canvas was left with.
    if (forma.negritoDosNumeros)
        c.SetFontBold(*forma.negritoDosNumeros);
    if (!forma.radianos)
        for (int k = -8; k <= 8; k += forma.numerosDeCada) {
            if (k == 0)
                continue;
            c.SetTextPosition(k + forma.numeroDaAbcissa.x(), forma.numeroDaAbcissa.y());
            c.DrawNumber(k);
        }
    for (int k = -8; k <= 8; k += forma.numerosDeCada) {
        if (k == 0)
            continue;
        c.SetTextPosition(forma.numeroDaOrdenada.x(), k + forma.numeroDaOrdenada.y());
        c.DrawNumber(k);
    }
}

// Sets weight, face and size itself, since the letters before it leave a bold face behind.
void RotulosRadianos(PlotCanvas& c)
{
    c.SetFontBold(false);
    c.SetFontFace(QStringLiteral("symbol"));
    c.SetFontSize(9);
    struct Rotulo {
        const char* texto;
        // The label's left edge, shifted left of its tick to centre it roughly: "2p" starts at
        // 6.28318 - 0.3 = 5.98318.
        double x;
    };
    const Rotulo rotulos[] = {
        {"-5p/2", -5 * Pi / 2 - 0.9},
        {"-2p", -2 * Pi - 0.5},
        {"-3p/2", -3 * Pi / 2 - 0.6},
        {"-p", -Pi - 0.3},
        {"-p/2", -Pi / 2 - 0.5},
        {"p/2", Pi / 2 - 0.5},
        {"p", Pi - 0.3},
        {"3p/2", 3 * Pi / 2 - 0.6},
        {"2p", 2 * Pi - 0.3},
        {"5p/2", 5 * Pi / 2 - 0.6},
    };
    for (const Rotulo& r : rotulos) {
        c.SetTextPosition(r.x, -0.6);
        c.DrawText(QString::fromLatin1(r.texto));
    }
}

} // namespace

void DesenharEixos(PlotCanvas& c, const FormaDosEixos& forma)
{
    c.SetLineStyle(LineStyle::Solid);
    c.SetDrawMode(DrawMode::Copy);
    c.Clear();
    const double recuo = forma.inicioDaSeta, abertura = forma.aberturaDaSeta;
    c.DrawSegment(-9, 0, 9, 0);
    c.DrawSegment(0, 9, 0, -9);
    c.DrawSegment(-abertura, recuo, 0, 9);
    c.DrawSegment(abertura, recuo, 0, 9);
    // The abscissa's tip lies at 9.1, a tenth beyond the end of its axis.
    c.DrawSegment(recuo, -abertura, 9.1, 0);
    c.DrawSegment(recuo, abertura, 9.1, 0);
    const double meio = forma.meioDoTraco;
    if (forma.radianos) {
        // The accumulated abscissa passes 3 pi a hair before reaching it, so the last tick is
        // at 5 pi/2.
        for (double t = -5 * Pi / 2; t <= 3 * Pi; t += Pi / 2)
            c.DrawSegment(t, meio, t, -meio);
    } else {
        // The tick at 0 is drawn too; it hides under the ordinate axis.
        for (int k = -8; k <= 8; ++k)
            c.DrawSegment(k, meio, k, -meio);
    }
    for (int k = -8; k <= 8; ++k)
        c.DrawSegment(-meio, k, meio, k);
    if (forma.numerosDeCada > 0)
        Numeros(c, forma);
    c.SetFontFace(QStringLiteral("MS Sans Serif"));
    c.SetFontBold(true);
    // Without a size of their own the letters take the one Numeros has just set, 6 points by
    // default, or the canvas's earlier size when no numbers are drawn.
    if (forma.corpoDasLetras)
        c.SetFontSize(*forma.corpoDasLetras);
    c.SetTextPosition(forma.lugarDoX.x(), forma.lugarDoX.y());
    c.DrawText(QStringLiteral("x"));
    c.SetTextPosition(forma.lugarDoY.x(), forma.lugarDoY.y());
    c.DrawText(QStringLiteral("y"));
    if (forma.radianos)
        RotulosRadianos(c);
}

void EixosUnidades(PlotCanvas& kept, PlotCanvas& live)
{
    DesenharEixos(kept, Unidades);
    DesenharEixos(live, Unidades);
}

void EixosRadianos(PlotCanvas& kept, PlotCanvas& live)
{
    DesenharEixos(kept, Radianos);
    DesenharEixos(live, Radianos);
}

// A null entry is skipped, so fewer than six canvases may be given.
void IniciarTelas(const std::array<PlotCanvas*, 6>& telas)
{
    for (PlotCanvas* c : telas)
        if (c)
            DesenharEixos(*c, Unidades);
}
