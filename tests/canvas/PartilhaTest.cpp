// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept and screen images as one buffer while they hold the same picture: every drawing,
// in every draw mode, with persistent drawing on and off, across the moments the screen image
// gets a copy of its own and shares the kept one again, leaves the same pixels as on a canvas
// whose images are always apart.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include <QImage>
#include <QString>

#include "canvas/Colour.h"
#include "canvas/PlotCanvas.h"

namespace {

constexpr QRgb Branco = ToRgb32(Palette::White);

// Two canvases drawn alike, 60 x 40 layout pixels, white, in the pixel scale: `a` shares its
// images, `b` holds them apart.
struct Par {
    PlotCanvas a, b;
    explicit Par(double ratio)
    {
        for (PlotCanvas* c : {&a, &b}) {
            c->resize(64, 44);
            c->ForcePixelRatio(ratio);
            c->SetBackground(Palette::White);
            c->SetPixelScale();
        }
        b.SetImageSharing(false);
    }
    void Each(const std::function<void(PlotCanvas&)>& f)
    {
        f(a);
        f(b);
    }
    // Both images of `a` as those of `b`.
    void Check(const std::string& where) const
    {
        EXPECT_TRUE(a.ScreenImage() == b.ScreenImage()) << where << ": screen image";
        EXPECT_TRUE(a.KeptImage() == b.KeptImage()) << where << ": kept image";
        EXPECT_FALSE(b.ScreenSharesKept()) << where;
    }
};

// Pixels white before that are not white after.
int WhiteLost(const QImage& before, const QImage& after)
{
    int lost = 0;
    for (int y = 0; y < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            lost += before.pixel(x, y) == Branco && after.pixel(x, y) != Branco;
    return lost;
}

QImage Figura()
{
    QImage figura(60, 40, QImage::Format_RGB32);
    figura.fill(Branco);
    for (int x = 0; x < 60; ++x)
        figura.setPixel(x, 30 - x / 3, ToRgb32(Palette::LightRed));
    return figura;
}

struct Desenho {
    const char* nome;
    // Each pixel it covers is combined once by the draw mode (no pieces crossing, and not text
    // or a picture, which are always copied): not-merge-pen then invert gives white back.
    bool desfazivel;
    std::function<void(PlotCanvas&, double)> draw;
};

const Desenho Desenhos[] = {
    {"pontos", false,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(1);
         for (double x = 2; x < 58; x += 0.25)
             c.DrawPoint(x, 20 + s + (x - 30) * (x - 30) / 60, Palette::LightRed);
     }},
    {"pontos largos", false,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(2);
         for (double x = 2; x < 58; x += 0.5)
             c.DrawPoint(x, 10 + s + x / 4, Palette::LightBlue);
     }},
    {"pontos redondos", false,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(5);
         for (double x = -1; x < 62; x += 4)
             c.DrawPoint(x, 30 - s - x / 5, Palette::LightRed);
     }},
    {"segmento", false,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(1);
         c.SetLineStyle(LineStyle::Solid);
         c.DrawSegment(3, 3 + s, 57, 37 - s, Palette::LightBlue);
         c.DrawSegment(30 + s, 0, 30 + s, 39, Palette::Black);
     }},
    {"segmento largo", true,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(5);
         c.SetLineStyle(LineStyle::Solid);
         c.DrawSegment(-5, 35 - s, 65, 5 + s, Palette::LightRed);
     }},
    {"segmento pontilhado", true,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(2);
         c.SetLineStyle(LineStyle::Dotted);
         c.DrawSegment(0, 15 + s, 59, 15 + s, Palette::LightBlue);
         c.SetLineStyle(LineStyle::Solid);
     }},
    {"círculo", true,
     [](PlotCanvas& c, double s) {
         c.SetPenWidth(1);
         c.DrawCircle(30, 20, 9 + s, Palette::LightRed);
         c.SetPenWidth(2);
         c.DrawCircle(52, 32, 5, Palette::LightBlue);
     }},
    {"texto", false,
     [](PlotCanvas& c, double s) {
         c.SetInk(Palette::LightBlue);
         c.SetFont(QStringLiteral("Arial"), 10, true);
         c.SetTextPosition(4 + s, 4 + s);
         c.DrawText(QStringLiteral("f'(2)"));
         c.SetInk(Palette::Black);
         // Pixels written after the painter let go of the images land where they are shown.
         c.SetPenWidth(1);
         c.DrawSegment(0, 9 + s, 59, 9 + s, Palette::LightRed);
     }},
    {"figura", false, [](PlotCanvas& c, double) { c.DrawPicture(Figura(), Palette::White); }},
};

} // namespace

// Each drawing in each mode, persistent and not, on a canvas with a drawing kept under it:
// drawn (the screen gets its copy when the drawing is screen-only), drawn again, drawn and
// erased as an animation step (not-merge-pen then invert), reset from the kept image, moved
// to another ratio with the images shared and apart, drawn persistent over a screen of its own,
// cleared, drawn, given a background.
TEST(ImagensPartilhadas, EveryDrawingLeavesThePixelsOfImagesHeldApart)
{
    const DrawMode modos[] = {DrawMode::Copy, DrawMode::NotMergePen, DrawMode::Invert};
    for (double ratio : {1.0, 2.0}) {
        for (const Desenho& d : Desenhos) {
            for (DrawMode modo : modos) {
                for (bool persistente : {true, false}) {
                    const std::string caso = std::string(d.nome) + " modo " + std::to_string(int(modo))
                        + (persistente ? " persistente" : " no ecrã") + " rácio " + std::to_string(ratio);
                    SCOPED_TRACE(caso);
                    Par p(ratio);
                    p.Each([](PlotCanvas& c) {
                        c.DrawSegment(0, 20, 59, 20);
                        c.DrawCircle(30, 20, 8, Palette::LightBlue);
                    });
                    ASSERT_TRUE(p.a.ScreenSharesKept());
                    const QImage antes = p.a.ScreenImage().copy();
                    const QImage entregue = p.a.KeptImage();

                    p.Each([&](PlotCanvas& c) {
                        c.SetDrawMode(modo);
                        c.SetPersistent(persistente);
                        d.draw(c, 0);
                    });
                    p.Check("desenhado");
                    EXPECT_EQ(p.a.ScreenSharesKept(), persistente);
                    // A picture handed out before is a copy of its own.
                    EXPECT_TRUE(entregue == antes);
                    if (persistente) {
                        EXPECT_TRUE(p.a.ScreenImage() == p.a.KeptImage());
                    } else {
                        EXPECT_TRUE(p.a.KeptImage() == antes);
                    }

                    p.Each([&](PlotCanvas& c) { d.draw(c, 1.5); });
                    p.Check("de novo");

                    // An animation step: drawn and erased, white comes back.
                    const QImage antesDoPasso = p.a.ScreenImage();
                    p.Each([&](PlotCanvas& c) {
                        c.SetDrawMode(DrawMode::NotMergePen);
                        d.draw(c, 3);
                        c.SetDrawMode(DrawMode::Invert);
                        d.draw(c, 3);
                    });
                    p.Check("passo");
                    if (d.desfazivel) {
                        EXPECT_EQ(WhiteLost(antesDoPasso, p.a.ScreenImage()), 0);
                    }

                    p.Each([](PlotCanvas& c) { c.Repaint(); });
                    p.Check("reposto");
                    EXPECT_TRUE(p.a.ScreenSharesKept());
                    EXPECT_TRUE(p.a.ScreenImage() == p.a.KeptImage());

                    // To another ratio shared, drawn, and back apart (or shared, persistent).
                    const double outro = ratio == 1 ? 2 : 1.5;
                    p.Each([&](PlotCanvas& c) {
                        c.SetDrawMode(modo);
                        c.ForcePixelRatio(outro);
                    });
                    p.Check("noutro rácio");
                    p.Each([&](PlotCanvas& c) { d.draw(c, 4); });
                    p.Check("desenhado noutro rácio");
                    p.Each([&](PlotCanvas& c) { c.ForcePixelRatio(ratio); });
                    p.Check("de volta ao rácio");
                    EXPECT_EQ(p.a.ScreenSharesKept(), persistente);

                    // Persistent drawing over a screen of its own goes into both images.
                    p.Each([&](PlotCanvas& c) {
                        c.SetPersistent(true);
                        d.draw(c, 6);
                    });
                    p.Check("persistente sobre o ecrã");

                    p.Each([](PlotCanvas& c) { c.Clear(); });
                    p.Check("limpo");
                    EXPECT_TRUE(p.a.ScreenSharesKept());
                    p.Each([&](PlotCanvas& c) {
                        c.SetPersistent(persistente);
                        d.draw(c, 7);
                    });
                    p.Check("desenhado depois de limpo");
                    p.Each([](PlotCanvas& c) { c.SetBackground(Palette::LightCyan); });
                    p.Check("fundo");
                    EXPECT_TRUE(p.a.ScreenSharesKept());
                    EXPECT_EQ(FromRgb32(p.a.ScreenImage().pixel(5, 5)), Palette::LightCyan);
                }
            }
        }
    }
}

// A canvas that keeps nothing from the start has its screen image alone; drawing kept later
// on it starts a kept image beside the screen-only drawing, and the reset shares it.
TEST(ImagensPartilhadas, ACanvasThatKeepsNothingHasItsScreenImageAlone)
{
    Par p(2);
    p.Each([](PlotCanvas& c) {
        c.SetPersistent(false);
        c.SetDrawMode(DrawMode::NotMergePen);
        c.DrawSegment(0, 10, 59, 10, Palette::LightRed);
    });
    p.Check("ao vivo");
    EXPECT_FALSE(p.a.ScreenSharesKept());
    EXPECT_EQ(FromRgb32(p.a.ScreenImage().pixel(20, 20)), Palette::Black);

    p.Each([](PlotCanvas& c) {
        c.Repaint();
        c.SetPersistent(true);
        c.DrawSegment(0, 30, 59, 30, Palette::LightBlue);
        c.SetPersistent(false);
        c.DrawSegment(20, 0, 20, 39, Palette::LightBlue);
    });
    p.Check("guardado depois");
    EXPECT_FALSE(p.a.ScreenSharesKept());
    EXPECT_EQ(FromRgb32(p.a.KeptImage().pixel(40, 40)), Palette::White);

    p.Each([](PlotCanvas& c) { c.Repaint(); });
    p.Check("reposto");
    EXPECT_TRUE(p.a.ScreenSharesKept());
    EXPECT_EQ(FromRgb32(p.a.ScreenImage().pixel(40, 60)), Palette::Black);
    EXPECT_EQ(FromRgb32(p.a.ScreenImage().pixel(40, 40)), Palette::White);

    // A screen-only drawing that drew nothing leaves a copy that the reset gives back.
    p.a.SetPersistent(false);
    p.a.DrawSegment(0, std::nan(""), 59, 10);
    p.a.Repaint();
    EXPECT_TRUE(p.a.ScreenSharesKept());
}
