// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson/FerramentasDaLicao.h"

#include <cmath>

#include "canvas/CanvasImage.h"
#include "canvas/Geometria.h"
#include "canvas/PlotCanvas.h"

// The upper half of the circle with centre (8, -1) and radius 8. It is real only for x from 0 to
// 16; outside that the square root gives NaN.
double FerramentasDaLicao::ExemploUm(double x) { return std::sqrt(-(x * x) + 16 * x) - 1; }

// An odd function, with zeros at 0 and about -3.16 and 3.16.
double FerramentasDaLicao::Cubica(double x) { return (x * x * x - 10 * x) / 15; }

void FerramentasDaLicao::JanelaW10() { tela->SetWorldWindow(-10, 10, 10, -10); }

// Both axes run from -1 to 10, which leaves room for the axes of Eixos(0), ending at 9, and for
// their labels just past that.
void FerramentasDaLicao::JanelaWQ() { tela->SetWorldWindow(-1, 10, 10, -1); }

// The frame is drawn in copy mode. Anterior may come back to it from a sweep that ended in
// invert, and in invert the pixels two of its lines share (the tips of the arrowheads, the
// origin) would be turned twice and come out white: the frame rebuilt by Anterior would differ
// from the one of the lesson's order. The graph of page 5 is drawn over it in the same mode.
void FerramentasDaLicao::EixosPrimeiroQuadrante()
{
    PlotCanvas& t = *tela;
    t.Clear();
    JanelaWQ();
    t.SetInk(Palette::Black);
    t.SetPersistent(true);
    t.SetLineStyle(LineStyle::Solid);
    t.SetDrawMode(DrawMode::Copy);
    Eixos(0);
}

// Puts the origin at (-9, -9), near the corner of the window from -10 to 10. Unlike
// EixosPrimeiroQuadrante, it sets no draw mode, so that choice stays with the caller.
void FerramentasDaLicao::EixosCanto()
{
    EsconderMarcadores();
    PlotCanvas& t = *tela;
    t.Clear();
    JanelaW10();
    t.SetInk(Palette::Black);
    t.SetPersistent(true);
    t.SetLineStyle(LineStyle::Solid);
    Eixos(-9);
}

// Both axes start at (o, o) and end at 9 whatever o is: 9 units long for 0, 18 for -9. The window
// must be set before the call, since all positions are in its coordinates.
void FerramentasDaLicao::Eixos(double o)
{
    PlotCanvas& t = *tela;
    t.DrawSegment(o, o, 9, o);
    t.DrawSegment(o, o, o, 9);
    t.DrawSegment(o - 0.1, 8.9, o, 9);
    t.DrawSegment(o + 0.1, 8.9, o, 9);
    t.DrawSegment(8.9, o + 0.1, 9, o);
    t.DrawSegment(8.9, o - 0.1, 9, o);
    t.SetTextPosition(9.1, o - 0.1);
    t.DrawText(QStringLiteral("x"));
    t.SetTextPosition(o - 0.3, 9.3);
    t.DrawText(QStringLiteral("y"));
}

void FerramentasDaLicao::EscreverRotulos(QPointF a, QPointF x, QPointF fa, QPointF fx, QPointF A, QPointF X)
{
    const struct {
        QPointF ponto;
        const char* texto;
    } rotulos[] = {{a, "a"}, {x, "x"}, {fa, "f(a)"}, {fx, "f(x)"}, {A, "A"}, {X, "X"}};
    for (const auto& r : rotulos) {
        tela->SetTextPosition(r.ponto.x(), r.ponto.y());
        tela->DrawText(QLatin1String(r.texto));
    }
}

// --- Markers ---------------------------------------------------------------------------

void FerramentasDaLicao::PosicionarMarcador(Marcador k, QPointF ponto, double dx, double dy)
{
    // Shifts the figure left by dx and up by dy from the point, as y grows upwards in these
    // windows.
    Figura(k).MoveTo(ponto.x() - dx, ponto.y() + dy);
}

void FerramentasDaLicao::MostrarMarcador(Marcador k, QPointF ponto, double d)
{
    // Placed before it is shown, so it doesn't appear at its former position.
    PosicionarMarcador(k, ponto, d);
    Figura(k).show();
}

void FerramentasDaLicao::EsconderMarcadores()
{
    for (CanvasImage* marcador : marcadores)
        marcador->hide();
}

void FerramentasDaLicao::MostrarMarcadores(const std::vector<Marcador>& lista, bool visiveis)
{
    for (Marcador k : lista)
        Figura(k).setVisible(visiveis);
}

// Leaves the line style dotted; the callers set it back to solid.
void FerramentasDaLicao::ProjeccoesPontilhadas(QPointF ponto)
{
    const double x = ponto.x(), y = ponto.y();
    tela->SetLineStyle(LineStyle::Dotted);
    tela->DrawSegment(x, y, x, 0);
    tela->DrawSegment(0, y, x, y);
}

// Moves the three markers (on the graph, at its foot on the x axis, at its height on the y axis)
// without changing whether they are visible. MostrarMarcadores puts them in the same places and
// shows them too.
void FerramentasDaLicao::PosicionarMarcadores(MarcadoresDoPonto k, QPointF ponto)
{
    PosicionarMarcador(k.grafico, ponto, 0.12);
    PosicionarMarcador(k.pe, {ponto.x(), 0}, 0.12);
    PosicionarMarcador(k.ordenada, {0, ponto.y()}, 0.12);
}

void FerramentasDaLicao::MostrarMarcadores(MarcadoresDoPonto k, QPointF ponto)
{
    MostrarMarcador(k.grafico, ponto, 0.12);
    MostrarMarcador(k.pe, {ponto.x(), 0}, 0.12);
    MostrarMarcador(k.ordenada, {0, ponto.y()}, 0.12);
}

void FerramentasDaLicao::MarcarPontoA()
{
    // ExemploUm(4) is sqrt(48) - 1, about 5.93.
    const QPointF A(4, ExemploUm(4));
    MostrarMarcadores({Marcador::PontoA, Marcador::AbcissaA, Marcador::OrdenadaA}, A);
    ProjeccoesPontilhadas(A);
    tela->SetLineStyle(LineStyle::Solid);
}

void FerramentasDaLicao::MarcarPontoXDireita()
{
    const QPointF X(7, ExemploUm(7));
    // The Inicio markers are only placed, at the same point (7, about 6.94) as the ones shown
    // next; their visibility is left as it was.
    PosicionarMarcadores({Marcador::InicioXDireita, Marcador::InicioAbcissaXDireita, Marcador::InicioOrdenadaXDireita},
                         X);
    MostrarMarcadores({Marcador::PontoXDireita, Marcador::AbcissaXDireita, Marcador::OrdenadaXDireita}, X);
    ProjeccoesPontilhadas(X);
    tela->SetLineStyle(LineStyle::Solid);
}

void FerramentasDaLicao::MarcarPontoXEsquerda()
{
    // To the left of A: x is 1.5 and y about 3.66. No projections are drawn for this point, so the
    // line style isn't touched.
    const QPointF X(1.5, ExemploUm(1.5));
    PosicionarMarcadores(
        {Marcador::InicioXEsquerda, Marcador::InicioAbcissaXEsquerda, Marcador::InicioOrdenadaXEsquerda}, X);
    MostrarMarcadores({Marcador::PontoXEsquerda, Marcador::AbcissaXEsquerda, Marcador::OrdenadaXEsquerda}, X);
}

// --- Secants and graphs ----------------------------------------------------------------

void FerramentasDaLicao::CalcularFimSecante(QPointF P, double L)
{
    // The end lies on the line from A towards P, with L passed as the length. When no point comes
    // back, the previous end stays in FimSecanteX and FimSecanteY.
    if (const auto fim = PontoNaDireccao({AbcissaA, OrdenadaA}, {P.x() - AbcissaA, P.y() - OrdenadaA}, L)) {
        FimSecanteX = fim->x();
        FimSecanteY = fim->y();
    }
}

void FerramentasDaLicao::DesenharSecante(Colour cor)
{
    // Draws to the end last stored, so CalcularFimSecante must run first whenever P or the length
    // changes.
    tela->DrawSegment(AbcissaA, OrdenadaA, FimSecanteX, FimSecanteY, cor);
}

void FerramentasDaLicao::PontosDoGrafico(double (*f)(double), double s, double e, double h, Colour cor, double minimo,
                                         double maximo)
{
    PlotCanvas& t = *tela;
    // Points with y outside minimo to maximo are left out, the limits themselves included in the
    // graph. A NaN fails both comparisons, so ExemploUm at x = -1, the root of -17, draws nothing.
    Percorrer(s, e, h, [&](double x) {
        const double y = f(x);
        if (y >= minimo && y <= maximo)
            t.DrawPoint(x, y, cor);
        // Returned for the points left out too, so one y out of range doesn't end the graph.
        return true;
    });
}

void FerramentasDaLicao::RedesenharLinhasCruzadas(const CanvasSnapshot& antes, bool porCima)
{
    if (porCima)
        tela->DrawSnapshot(antes, Palette::White);
    else
        tela->DrawSnapshot(antes);
}
