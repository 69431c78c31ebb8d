// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The canvas toolkit the lesson's drawings share: the example function, the two frames, the
// labels, the markers and the places of A and X, the fixed-length secant and the graph points.
//
// The canvas keeps its pen state (ink, draw mode, line style, width, world window) from one
// drawing to the next; a routine here sets only what it names, so a page reached by Anterior
// draws in the state the page before it left.
#include <cmath>

#include <QImage>

#include "canvas/CanvasImage.h"
#include "canvas/Geometria.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"

double Form9::ExemploUm(double x) { return std::sqrt(-(x * x) + 16 * x) - 1; }

void Form9::JanelaW10() { Picture1->SetWorldWindow(-10, 10, 10, -10); }

void Form9::JanelaWQ() { Picture1->SetWorldWindow(-1, 10, 10, -1); }

// The frame is drawn in copy mode. Anterior may come back to it from a sweep that ended in
// invert, and in invert the pixels two of its lines share (the tips of the arrowheads, the
// origin) would be turned twice and come out white: the frame rebuilt by Anterior would differ
// from the one of the lesson's order. Its only caller sets copy right after it anyway.
void Form9::EixosPrimeiroQuadrante()
{
    PlotCanvas& t = *Picture1;
    t.Clear();
    JanelaWQ();
    t.SetInk(Palette::Black);
    t.SetPersistent(true);
    t.SetLineStyle(LineStyle::Solid);
    t.SetDrawMode(DrawMode::Copy);
    t.DrawSegment(0, 0, 9, 0);
    t.DrawSegment(0, 0, 0, 9);
    t.DrawSegment(-0.1, 8.9, 0, 9);
    t.DrawSegment(0.1, 8.9, 0, 9);
    t.DrawSegment(8.9, 0.1, 9, 0);
    t.DrawSegment(8.9, -0.1, 9, 0);
    t.SetTextPosition(9.1, -0.1);
    t.DrawText(QStringLiteral("x"));
    t.SetTextPosition(-0.3, 9.3);
    t.DrawText(QStringLiteral("y"));
}

void Form9::EixosCanto()
{
    EsconderMarcadores();
    PlotCanvas& t = *Picture1;
    t.Clear();
    JanelaW10();
    t.SetInk(Palette::Black);
    t.SetPersistent(true);
    t.SetLineStyle(LineStyle::Solid);
    t.DrawSegment(-9, 9, -9, -9);
    t.DrawSegment(-9, -9, 9, -9);
    t.DrawSegment(-9.1, 8.9, -9, 9);
    t.DrawSegment(-8.9, 8.9, -9, 9);
    t.DrawSegment(8.9, -8.9, 9, -9);
    t.DrawSegment(8.9, -9.1, 9, -9);
    t.SetTextPosition(9.1, -9.1);
    t.DrawText(QStringLiteral("x"));
    t.SetTextPosition(-9.3, 9.3);
    t.DrawText(QStringLiteral("y"));
}

void Form9::EscreverRotulos(double ax, double ay, double xx, double xy, double fax, double fay, double fxx, double fxy,
                            double Ax, double Ay, double Xx, double Xy)
{
    const struct {
        double x, y;
        const char* texto;
    } rotulos[] = {{ax, ay, "a"}, {xx, xy, "x"}, {fax, fay, "f(a)"}, {fxx, fxy, "f(x)"}, {Ax, Ay, "A"}, {Xx, Xy, "X"}};
    for (const auto& r : rotulos) {
        Picture1->SetTextPosition(r.x, r.y);
        Picture1->DrawText(QLatin1String(r.texto));
    }
}

// --- Markers ---------------------------------------------------------------------------

void Form9::PosicionarMarcador(int k, double x, double y, double dx, double dy) { Image1[k]->MoveTo(x - dx, y + dy); }

void Form9::MostrarMarcador(int k, double x, double y, double d)
{
    PosicionarMarcador(k, x, y, d);
    Image1[k]->show();
}

void Form9::EsconderMarcadores()
{
    for (CanvasImage* marcador : Image1)
        marcador->hide();
}

void Form9::MostrarMarcadores(const std::vector<int>& marcadores, bool visiveis)
{
    for (int k : marcadores)
        Image1[k]->setVisible(visiveis);
}

void Form9::ProjeccoesPontilhadas(double x, double y)
{
    Picture1->SetLineStyle(LineStyle::Dotted);
    Picture1->DrawSegment(x, y, x, 0);
    Picture1->DrawSegment(0, y, x, y);
}

void Form9::PosicionarMarcadores(MarcadoresDoPonto k, double x, double y)
{
    PosicionarMarcador(k.grafico, x, y, 0.12);
    PosicionarMarcador(k.pe, x, 0, 0.12);
    PosicionarMarcador(k.ordenada, 0, y, 0.12);
}

void Form9::MostrarMarcadores(MarcadoresDoPonto k, double x, double y)
{
    MostrarMarcador(k.grafico, x, y, 0.12);
    MostrarMarcador(k.pe, x, 0, 0.12);
    MostrarMarcador(k.ordenada, 0, y, 0.12);
}

void Form9::MarcarPontoA()
{
    const double a = 4;
    const double b = ExemploUm(a);
    MostrarMarcadores({0, 9, 11}, a, b);
    ProjeccoesPontilhadas(a, b);
    Picture1->SetLineStyle(LineStyle::Solid);
}

void Form9::MarcarPontoXDireita()
{
    const double x = 7;
    const double y = ExemploUm(x);
    PosicionarMarcadores({3, 7, 13}, x, y);
    MostrarMarcadores({1, 5, 12}, x, y);
    ProjeccoesPontilhadas(x, y);
    Picture1->SetLineStyle(LineStyle::Solid);
}

void Form9::MarcarPontoXEsquerda()
{
    const double x = 1.5;
    const double y = ExemploUm(x);
    PosicionarMarcadores({4, 8, 15}, x, y);
    MostrarMarcadores({2, 6, 14}, x, y);
}

// --- Secants and graphs ----------------------------------------------------------------

void Form9::CalcularFimSecante(double p, double q, double L)
{
    if (const auto fim = PontoNaDireccao({AbcissaA, OrdenadaA}, {p - AbcissaA, q - OrdenadaA}, L)) {
        FimSecanteX = fim->x();
        FimSecanteY = fim->y();
    }
}

void Form9::DesenharSecante(Colour cor) { Picture1->DrawSegment(AbcissaA, OrdenadaA, FimSecanteX, FimSecanteY, cor); }

void Form9::PontosDoGrafico(double (*f)(double), double s, double e, double h, Colour cor, double minimo, double maximo)
{
    PlotCanvas& t = *Picture1;
    Percorrer(s, e, h, [&](double x) {
        const double y = f(x);
        if (y >= minimo && y <= maximo)
            t.DrawPoint(x, y, cor);
        return true;
    });
}

void Form9::RedesenharLinhasCruzadas(const QImage& antes, bool porCima)
{
    if (porCima)
        Picture1->DrawPicture(antes, Palette::White);
    else
        Picture1->DrawPicture(antes);
}
