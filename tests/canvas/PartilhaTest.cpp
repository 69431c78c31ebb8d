// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The kept and screen images as one buffer while they hold the same picture: every drawing,
// in every draw mode, with persistent drawing on and off, across the moments the screen image
// gets a copy of its own and shares the kept one again, leaves the same pixels as on a canvas
// whose images are always apart. And the images kept as runs while the canvas is left alone:
// what it shows, hands out and draws next is what a canvas that never compacts has.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QRegion>
#include <QString>
#include <QWidget>

#include "canvas/Colour.h"
#include "canvas/PlotCanvas.h"

namespace {

constexpr QRgb Branco = ToRgb32(Palette::White);

// What a canvas paints at its ratio: the whole of it, and the part of it in one rectangle.
std::pair<QImage, QImage> Pintura(PlotCanvas& c)
{
    const double ratio = c.PixelRatio();
    auto pintar = [&](const QRegion& parte) {
        QImage imagem(int(std::lround(c.width() * ratio)), int(std::lround(c.height() * ratio)), QImage::Format_RGB32);
        imagem.setDevicePixelRatio(ratio);
        imagem.fill(Qt::black);
        c.render(&imagem, QPoint(), parte);
        return imagem;
    };
    return {pintar(QRegion(c.rect())), pintar(QRegion(9, 5, 23, 17))};
}

// Two canvases drawn alike in a window shown, 60 x 40 layout pixels, white, in the pixel scale:
// `a` shares its images, `b` holds them apart. With `compacta`, `a` also keeps its images as
// runs before each drawing and at each check, as a canvas left alone does.
struct Par {
    QWidget janela;
    PlotCanvas& a = *new PlotCanvas(&janela);
    PlotCanvas& b = *new PlotCanvas(&janela);
    bool compacta = false;
    explicit Par(double ratio, bool compactar = false) : compacta(compactar)
    {
        janela.resize(140, 50);
        for (PlotCanvas* c : {&a, &b}) {
            c->setGeometry(c == &a ? 0 : 70, 0, 64, 44);
            c->ForcePixelRatio(ratio);
            c->SetBackground(Palette::White);
            c->SetPixelScale();
        }
        b.SetImageSharing(false);
        janela.show();
    }
    void Each(const std::function<void(PlotCanvas&)>& f)
    {
        if (compacta)
            a.Compact();
        f(a);
        f(b);
    }
    // Both images of `a` as those of `b`; compacted, also what `a` paints, its snapshot and its
    // pixels, which it reads from the runs without making its images again.
    void Check(const std::string& where)
    {
        EXPECT_TRUE(a.ScreenImage() == b.ScreenImage()) << where << ": screen image";
        EXPECT_TRUE(a.KeptImage() == b.KeptImage()) << where << ": kept image";
        EXPECT_FALSE(b.ScreenSharesKept()) << where;
        if (!compacta)
            return;
        const bool partilhava = a.ScreenSharesKept();
        a.Compact();
        const bool compactada = a.Compacted();
        EXPECT_TRUE(a.ScreenImage() == b.ScreenImage()) << where << ": screen image compacted";
        EXPECT_TRUE(a.KeptImage() == b.KeptImage()) << where << ": kept image compacted";
        EXPECT_EQ(a.ScreenSharesKept(), partilhava) << where;
        EXPECT_TRUE(a.Snapshot().ToImage() == b.Snapshot().ToImage()) << where << ": snapshot";
        for (const auto& [x, y] : {std::pair{5.0, 5.0}, {30.0, 20.0}, {31.0, 11.0}, {59.0, 39.0}, {12.5, 30.5}})
            EXPECT_EQ(a.PixelAt(x, y), b.PixelAt(x, y)) << where << " at " << x << ", " << y;
        const auto [pa, partea] = Pintura(a);
        const auto [pb, parteb] = Pintura(b);
        EXPECT_TRUE(pa == pb) << where << ": painted";
        EXPECT_TRUE(partea == parteb) << where << ": painted in part";
        EXPECT_EQ(a.Compacted(), compactada) << where;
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

// Calls caso(ratio, d, modo, persistente) for each drawing in each draw mode, persistent and
// not, at each ratio, under a trace that names them.
template <class Caso> void CadaCaso(std::initializer_list<double> ratios, Caso&& caso)
{
    for (double ratio : ratios)
        for (const Desenho& d : Desenhos)
            for (DrawMode modo : {DrawMode::Copy, DrawMode::NotMergePen, DrawMode::Invert})
                for (bool persistente : {true, false}) {
                    SCOPED_TRACE(std::string(d.nome) + " modo " + std::to_string(int(modo))
                                 + (persistente ? " persistente" : " no ecrã") + " rácio " + std::to_string(ratio));
                    caso(ratio, d, modo, persistente);
                }
}

} // namespace

// Each drawing in each mode, persistent and not, on a canvas with a drawing kept under it:
// drawn (the screen gets its copy when the drawing is screen-only), drawn again, drawn and
// erased as an animation step (not-merge-pen then invert), reset from the kept image, moved
// to another ratio with the images shared and apart, drawn persistent over a screen of its own,
// cleared, drawn, given a background, drawn, hidden and shown. The same on a canvas that
// compacts its images before each step.
TEST(ImagensPartilhadas, EveryDrawingLeavesThePixelsOfImagesHeldApart)
{
    for (bool compacta : {false, true})
        CadaCaso({1.0, 2.0}, [compacta](double ratio, const Desenho& d, DrawMode modo, bool persistente) {
            SCOPED_TRACE(compacta ? "compactada" : "sem compactar");
            Par p(ratio, compacta);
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

            // Hidden, the screen-only drawing goes and what was kept stays; shown, it is as kept.
            p.Each([&](PlotCanvas& c) {
                c.SetDrawMode(modo);
                c.SetPersistent(persistente);
                d.draw(c, 8);
            });
            p.Each([](PlotCanvas& c) { c.hide(); });
            p.Check("escondido");
            p.Each([](PlotCanvas& c) { c.show(); });
            p.Check("mostrado");
        });
}

// A canvas that keeps nothing from the start has its screen image alone; drawing kept later
// on it starts a kept image beside the screen-only drawing, and the reset shares it.
TEST(ImagensPartilhadas, ACanvasThatKeepsNothingHasItsScreenImageAlone)
{
    for (bool compacta : {false, true}) {
        SCOPED_TRACE(compacta ? "compactada" : "sem compactar");
        Par p(2, compacta);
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
}

// Left alone, a canvas compacts by itself: a graph's plot area at ratio 2 then holds a small
// part of its two images' memory, and the next point, drawn on the fast path, makes them again.
// A canvas whose runs would save little, and one with nothing drawn, keep what they hold.
TEST(ImagensCompactadas, ACanvasLeftAloneCompactsAndTheNextDrawingMakesItsImagesAgain)
{
    // The delay shortened for this test only, whatever way it ends.
    struct Atraso {
        const int antes = PlotCanvas::CompactionDelay();
        Atraso() { PlotCanvas::SetCompactionDelay(20); }
        ~Atraso() { PlotCanvas::SetCompactionDelay(antes); }
    } atraso;
    QWidget janela;
    janela.resize(700, 700);
    auto* c = new PlotCanvas(&janela);
    auto* ruido = new PlotCanvas(&janela);
    auto* vazia = new PlotCanvas(&janela);
    c->setGeometry(0, 0, 633, 633);
    ruido->setGeometry(640, 0, 44, 44);
    vazia->setGeometry(640, 50, 44, 44);
    for (PlotCanvas* t : {c, ruido, vazia}) {
        t->ForcePixelRatio(2);
        t->SetBackground(Palette::White);
        t->SetPixelScale();
    }
    janela.show();
    QCoreApplication::processEvents();
    c->SetWorldWindow(-10, 10, 10, -10);
    c->DrawSegment(-10, 0, 10, 0);
    c->DrawSegment(0, -10, 0, 10);
    for (double x = -10; x <= 10; x += 0.001)
        c->DrawPoint(x, 5 * std::sin(x), Palette::LightRed);
    c->SetPersistent(false);
    c->DrawSegment(-10, -8, 10, 8, Palette::LightBlue);
    QImage chuvisco(80, 80, QImage::Format_RGB32);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 80; ++x)
            chuvisco.setPixel(x, y, qRgb((x * 37 + y * 91) % 256, (x * 53 ^ y * 29) % 256, (x * y) % 256));
    ruido->DrawPicture(chuvisco);
    const std::size_t duasImagens = c->ImageBytes();
    const std::size_t doRuido = ruido->ImageBytes();
    const QImage ecra = c->ScreenImage(), guardada = c->KeptImage();

    const QDeadlineTimer prazo(5000);
    while (!c->Compacted() && !prazo.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_TRUE(c->Compacted());
    // Time for the other two to have been left alone as long.
    const QDeadlineTimer depois(150);
    while (!depois.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_LT(c->ImageBytes() * 10, duasImagens);
    EXPECT_FALSE(ruido->Compacted());
    EXPECT_EQ(ruido->ImageBytes(), doRuido);
    EXPECT_FALSE(vazia->Compacted());
    EXPECT_TRUE(c->ScreenImage() == ecra);

    c->DrawPoint(-9.5, 9.5, Palette::Black);
    EXPECT_FALSE(c->Compacted());
    EXPECT_EQ(c->ImageBytes(), duasImagens);
    EXPECT_EQ(c->PixelAt(-9.5, 9.5), Palette::Black);
    EXPECT_EQ(c->PixelAt(5, 4), FromRgb32(ecra.pixel(c->PixelOf(5, 4))));
    EXPECT_TRUE(c->KeptImage() == guardada) << "the point was drawn on the screen only";
}
