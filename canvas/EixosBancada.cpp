// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/EixosBancada.h"

#include <cmath>
#include <initializer_list>

#include <QString>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"

namespace {

// Pi as the workbench writes it; ticks and labels sit on multiples of these values.
constexpr double Pi = 3.14159;
// Half of Pi above to the last digit, so the half and whole multiples labelled in GraduarRadianos
// fall on the ticks MarcarRadianos draws at this step.
constexpr double MeioPi = 1.570795;

// The graduation loops: a floating-point counter from 0 up to `upper` by `step`, then from
// 0 down to `lower` by -`step`, each visiting 0; the caller skips 0.
template <class F> void PercorrerGraduacao(double lower, double upper, double step, F&& each)
{
    // With a step of 0 or less, k would never pass an upper bound of 0 or more. The negated test
    // turns away NaN as well.
    if (!(step > 0))
        return;
    // With step 1 the sums are exact, so both bounds are reached: 0, 1 .. 12 here, then 0, -1 ..
    // -12 in the second loop.
    for (double k = 0; k <= upper; k += step)
        each(k);
    for (double k = 0; k >= lower; k -= step)
        each(k);
}

} // namespace

// Each margin is 24 / 50 = 0.48, so the window spans -12.96 .. 12.96, or 25.92 units; an inner
// width of 324 pixels then gives EscalaX = 0.08. EixoRad and the graduation settings are left as
// they are.
void CalcularJanela(const PlotCanvas& picture1, EixosBancada& e)
{
    e.XMin = -12;
    e.XMax = 12;
    e.YMin = -12;
    e.YMax = 12;
    e.MargemX = std::abs(e.XMax - e.XMin) / 50;
    e.MargemY = std::abs(e.YMax - e.YMin) / 50;

    // The inner size in pixels, in single precision.
    const float largura = float(picture1.InnerWidth());
    const float altura = float(picture1.InnerHeight());
    // An inner size of 0 makes the scale infinite; DrawSegment and DrawText then draw nothing at
    // places computed from it.
    e.EscalaX = std::abs((e.XMax + 2 * e.MargemX) - (e.XMin - 2 * e.MargemX)) / largura;
    e.EscalaY = std::abs((e.YMax + 2 * e.MargemY) - (e.YMin - 2 * e.MargemY)) / altura;
}

// Exact comparison of doubles works because both sides come from the same expressions on the same
// inputs. The four edges tested must stay written as in the SetWorldWindow call of DesenharEixos,
// or the result would turn false for an unchanged canvas.
bool JanelaInalterada(const PlotCanvas& picture1, const EixosBancada& eixos)
{
    if (picture1.PixelScale())
        return false;
    EixosBancada agora = eixos;
    CalcularJanela(picture1, agora);
    return agora.XMin == eixos.XMin && agora.XMax == eixos.XMax && agora.YMin == eixos.YMin && agora.YMax == eixos.YMax
        && agora.MargemX == eixos.MargemX && agora.MargemY == eixos.MargemY && agora.EscalaX == eixos.EscalaX
        && agora.EscalaY == eixos.EscalaY && picture1.WorldLeft() == agora.XMin - 2 * agora.MargemX
        && picture1.WorldTop() == agora.YMax + 2 * agora.MargemY
        && picture1.WorldRight() == agora.XMax + 2 * agora.MargemX
        && picture1.WorldBottom() == agora.YMin - 2 * agora.MargemY;
}

// Each offset below is a count of pixels times EscalaX or EscalaY, so the scales must be computed
// first and the world window set before the first segment. Lines come before text, and each text
// step sets the font it needs because the step before it may have left another.
void DesenharEixos(PlotCanvas& picture1, PlotCanvas& picture2, CanvasImage& image3, CanvasImage& image2,
                   EixosBancada& e)
{
    const std::initializer_list<PlotCanvas*> ambas = {&picture1, &picture2};

    for (PlotCanvas* c : ambas) {
        c->Clear();
        c->SetPixelScale();
    }
    // Set before the first segment, so that all that is drawn below also enters picture1's kept
    // image.
    picture1.SetPersistent(true);
    for (PlotCanvas* c : ambas) {
        // A canvas left in inverting mode would flip the pixels where the axes cross back to the
        // background.
        c->SetDrawMode(DrawMode::Copy);
        c->SetLineStyle(LineStyle::Solid);
    }

    CalcularJanela(picture1, e);

    for (PlotCanvas* c : ambas) {
        // The top edge is the larger number, so y grows upwards. The axes end at 12.48 and the
        // window at 12.96, which leaves one margin for arrowheads and letters.
        c->SetWorldWindow(e.XMin - 2 * e.MargemX, e.YMax + 2 * e.MargemY, e.XMax + 2 * e.MargemX,
                          e.YMin - 2 * e.MargemY);
        c->SetPenWidth(1);
    }

    for (PlotCanvas* c : ambas) {
        c->DrawSegment(e.XMin - e.MargemX, 0, e.XMax + e.MargemX, 0);
        c->DrawSegment(0, e.YMin - e.MargemY, 0, e.YMax + e.MargemY);
    }

    // The > tip lands one pixel right of the abscissa's end, on the axis; the ^ tip on the
    // ordinate's top end.
    image3.MoveTo(e.XMax + e.MargemX - 3 * e.EscalaX, 4 * e.EscalaY);
    image2.MoveTo(-4 * e.EscalaX, e.YMax + e.MargemY);
    image3.show();
    image2.show();

    // The letters keep the canvas's current size: the number graduation below leaves 6
    // points behind it, so only the first drawing shows them at the starting size.
    for (PlotCanvas* c : ambas) {
        c->SetTextPosition(e.XMax + e.MargemX + 2 * e.EscalaX, -5 * e.EscalaY);
        c->SetFontFace(QStringLiteral("MS Sans Serif"));
        c->SetFontBold(true);
        c->DrawText(QStringLiteral("x"));
        c->SetTextPosition(-12 * e.EscalaX, e.YMax + e.MargemY + 9 * e.EscalaY);
        c->DrawText(QStringLiteral("y"));
    }

    if (e.MarcaX) {
        if (e.EixoRad == 0) {
            PercorrerGraduacao(std::floor(e.XMin), std::floor(e.XMax), e.PassoX, [&](double k) {
                if (k != 0)
                    for (PlotCanvas* c : ambas)
                        c->DrawSegment(k, 2 * e.EscalaY, k, -2 * e.EscalaY);
            });
        } else {
            MarcarRadianos(picture1, e);
        }
    }

    if (e.MarcaY) {
        PercorrerGraduacao(std::floor(e.YMin), std::floor(e.YMax), e.PassoY, [&](double k) {
            if (k != 0)
                for (PlotCanvas* c : ambas)
                    c->DrawSegment(-2 * e.EscalaX, k, 2 * e.EscalaX, k);
        });
    }

    if (e.GradNumX) {
        if (e.EixoRad == 0) {
            for (PlotCanvas* c : ambas)
                c->SetFont(QStringLiteral("MS Serif"), 6, true);
            PercorrerGraduacao(std::floor(e.XMin), std::floor(e.XMax), e.PassoX, [&](double k) {
                for (PlotCanvas* c : ambas) {
                    // The position is the text's upper left corner, and DrawText moves it right by
                    // the width drawn, so it is set anew for each number.
                    c->SetTextPosition(k - 8 * e.EscalaX, -8 * e.EscalaY);
                    if (k != 0)
                        c->DrawNumber(k);
                }
            });
        } else {
            GraduarRadianos(picture1, e);
        }
    }

    if (e.GradNumY) {
        // Set again because GraduarRadianos leaves picture1 in the symbol face at 8 points, and
        // GradNumX may be off.
        for (PlotCanvas* c : ambas)
            c->SetFont(QStringLiteral("MS Serif"), 6, true);
        PercorrerGraduacao(std::floor(e.YMin), std::floor(e.YMax), e.PassoY, [&](double k) {
            for (PlotCanvas* c : ambas) {
                // Text hangs down from its position: 6 points are 8 pixels, so starting 5 pixels
                // above k brings the digits roughly level with the tick.
                c->SetTextPosition(-18 * e.EscalaX, k + 5 * e.EscalaY);
                if (k != 0)
                    c->DrawNumber(k);
            }
        });
    }
}

// Seven ticks a side, from 1.570795 to 10.995565; the eighth multiple, 12.56636, lies past the
// bound of 12.
void MarcarRadianos(PlotCanvas& picture1, const EixosBancada& e)
{
    PercorrerGraduacao(std::floor(e.XMin), std::floor(e.XMax), MeioPi, [&](double t) {
        if (t != 0)
            picture1.DrawSegment(t, 2 * e.EscalaY, t, -2 * e.EscalaY);
    });
}

// Half multiples and whole multiples of pi take separate loops because their texts differ, and the
// first of each is written apart because it carries no number. The bound 12 is written out here
// and does not follow XMin and XMax, so a change of the window needs a change here too.
void GraduarRadianos(PlotCanvas& picture1, const EixosBancada& e)
{
    PlotCanvas& c = picture1;
    const double y = -6 * e.EscalaY;
    const QString meio = QStringLiteral("p/2");
    const QString inteiro = QStringLiteral("p");
    c.SetFont(QStringLiteral("symbol"), 8, false);

    auto rotulo = [&](double x, const QString& texto) {
        c.SetTextPosition(x, y);
        c.DrawText(texto);
    };
    // FormatNumber puts a minus sign or a space before the digits and a space after them, so -3
    // with "p/2" is drawn as "-3 π/2".
    auto rotuloMultiplo = [&](double x, double multiplicador, const QString& texto) {
        c.SetTextPosition(x, y);
        c.DrawNumberAndText(multiplicador, texto);
    };

    // Left of the origin.
    rotulo(-MeioPi - 6 * e.EscalaX, QStringLiteral("-p/2"));
    {
        // t takes -4.712385, -7.853975 and -10.995565 with m = 3, 5, 7; the next, -14.137155, ends
        // the loop.
        double m = 3;
        for (double t = -3 * MeioPi; std::abs(t) <= 12; t -= Pi, m += 2)
            rotuloMultiplo(t - 6 * e.EscalaX, -m, meio);
    }
    rotulo(-Pi - 4 * e.EscalaX, QStringLiteral("-p"));
    {
        // t takes -6.28318 and -9.42477 with m = 2, 3; -12.56636 ends the loop.
        double m = 2;
        for (double t = -6.28318; std::abs(t) <= 12; t -= Pi, m += 1)
            rotuloMultiplo(t - 6 * e.EscalaX, -m, inteiro);
    }

    // Right of the origin.
    rotulo(MeioPi - 4 * e.EscalaX, meio);
    {
        // The same steps mirrored, with a leading space where the left side has its minus sign.
        double m = 3;
        for (double t = 3 * MeioPi; std::abs(t) <= 12; t += Pi, m += 2)
            rotuloMultiplo(t - 6 * e.EscalaX, m, meio);
    }
    rotulo(Pi - 2 * e.EscalaX, inteiro);
    {
        double m = 2;
        for (double t = 6.28318; std::abs(t) <= 12; t += Pi, m += 1)
            rotuloMultiplo(t - 6 * e.EscalaX, m, inteiro);
    }
}
