// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The canvas toolkit the lesson's drawings share, on the window's canvas and its 19 markers:
// the example function, the two frames, the labels, the markers and the places of A and X, the
// fixed-length secant, the graph points, the loop rule of every range of abscissas and the
// draw-wait-erase step of the animations. The window owns it (Form9::Ferramentas).
//
// The canvas keeps its pen state (ink, draw mode, line style, width, world window) from one
// drawing to the next; a routine here sets only what it names, so a page reached by Anterior
// draws in the state the page before it left.
#include <array>
#include <vector>

#include <QPointF>

#include "canvas/Colour.h"
#include "shell/kit/Animacao.h"

class CanvasImage;
class PlotCanvas;
class CanvasSnapshot;

// The 19 markers over the canvas, by what each stands for (their pictures and descriptions
// are the window's marker table).
enum class Marcador {
    PontoA, // A on the graph
    PontoXDireita, // X on the graph, right of A
    PontoXEsquerda, // X on the graph, left of A
    InicioXDireita, // the starting place of X on the graph, right of A
    InicioXEsquerda, // the starting place of X on the graph, left of A
    AbcissaXDireita, // the marked point of pages 2 to 4, or the foot of X, right of A
    AbcissaXEsquerda, // the foot of X, left of A
    InicioAbcissaXDireita, // the starting foot of X, right of A
    InicioAbcissaXEsquerda, // the starting foot of X, left of A
    AbcissaA, // the foot of A
    PontoEmA, // the point of the graph at a
    OrdenadaA, // the projection of A on the ordinate axis
    OrdenadaXDireita, // the projection of X on the ordinate axis, right of A
    InicioOrdenadaXDireita, // its starting place
    OrdenadaXEsquerda, // the projection of X on the ordinate axis, left of A
    InicioOrdenadaXEsquerda, // its starting place
    ValorEmA, // the value of the function at a
    ExtremoAberto, // an open end of a branch at a
    OutroExtremoAberto, // the other open end
};

constexpr int NumeroDeMarcadores = static_cast<int>(Marcador::OutroExtremoAberto) + 1;

class FerramentasDaLicao {
public:
    // The canvas and the markers are the window's controls, read when used; `passos` paces the
    // animation steps.
    FerramentasDaLicao(PlotCanvas* const& tela, const std::array<CanvasImage*, NumeroDeMarcadores>& marcadores,
                       Animacao& passos)
        : tela(tela), marcadores(marcadores), passos(passos)
    {
    }

    // The lesson's example function, √(16x − x²) − 1, increasing on 1 ≤ x ≤ 8.
    static double ExemploUm(double x);
    // The cubic (x³ − 10x)/15 of pages 4 and 16, with its inflection point at the origin.
    static double Cubica(double x);

    // A and X of the example function, and the far end of the last secant computed.
    double AbcissaA = 0;
    double OrdenadaA = 0;
    double AbcissaX = 0;
    double OrdenadaX = 0;
    double FimSecanteX = 0;
    double FimSecanteY = 0;

    // The world windows of the lesson: W10 (−10 to 10 both ways) and WQ (−1 to 10 both ways).
    void JanelaW10();
    void JanelaWQ();
    // Clears the canvas and draws the first-quadrant frame in WQ in copy mode, which stays; the
    // markers stay as they are.
    void EixosPrimeiroQuadrante();
    // Hides every marker, clears the canvas and draws the corner frame in W10, its axes
    // meeting at (−9, −9).
    void EixosCanto();
    // Prints "a", "x", "f(a)", "f(x)", "A", "X" at their positions, in the ink colour.
    void EscreverRotulos(QPointF a, QPointF x, QPointF fa, QPointF fx, QPointF A, QPointF X);

    CanvasImage& Figura(Marcador k) const { return *marcadores[static_cast<int>(k)]; }
    // Moves marker k so that its top-left corner lies at (x − dx, y + dy) in the world window
    // in effect, for the point (x, y); with one offset d both are d.
    void PosicionarMarcador(Marcador k, QPointF ponto, double d) { PosicionarMarcador(k, ponto, d, d); }
    void PosicionarMarcador(Marcador k, QPointF ponto, double dx, double dy);
    // Places marker k at the point with offset d and shows it.
    void MostrarMarcador(Marcador k, QPointF ponto, double d);
    void EsconderMarcadores();
    void MostrarMarcadores(const std::vector<Marcador>& marcadores, bool visiveis);
    // The three markers of a point (x, y) of the graph: on the point, at its foot (x, 0) and at
    // its projection (0, y), each with d = 0.12; placed only, or placed and shown.
    struct MarcadoresDoPonto {
        Marcador grafico, pe, ordenada;
    };
    void PosicionarMarcadores(MarcadoresDoPonto k, QPointF ponto);
    void MostrarMarcadores(MarcadoresDoPonto k, QPointF ponto);
    // The dotted projections of the point on both axes in the ink colour, the vertical one
    // first; the line style stays dotted.
    void ProjeccoesPontilhadas(QPointF ponto);
    // The markers and dotted projections of A = (4, f(4)), of X = (7, f(7)) on the right, and
    // the markers of X = (1.5, f(1.5)) on the left.
    void MarcarPontoA();
    void MarcarPontoXDireita();
    void MarcarPontoXEsquerda();
    // The far end of the secant of length L from A = (AbcissaA, OrdenadaA) through P, into
    // FimSecanteX, FimSecanteY. P on A gives no direction: the end stays where it was.
    void CalcularFimSecante(QPointF P, double L);
    // The secant from A to (FimSecanteX, FimSecanteY) in the line style, width and draw mode in
    // effect.
    void DesenharSecante(Colour cor);
    // Single points of a graph at every abscissa from s to e by h (the loop rule below), in the
    // draw mode in effect; points whose ordinate lies outside [minimo, maximo] are left out.
    void PontosDoGrafico(double (*f)(double), double s, double e, double h, Colour cor, double minimo = -1e300,
                         double maximo = 1e300);

    // The loop rule of every range of abscissas: x starts at s and the step is added to it in
    // double precision after each position, while x ≤ e for a positive step and x ≥ e for a
    // negative one; the end is reached only if the additions land on it exactly. `passo` is
    // called with each x and answers false to stop the walk, which then answers false.
    template <class Passo> static bool Percorrer(double s, double e, double h, Passo&& passo)
    {
        if (h > 0) {
            for (double x = s; x <= e; x += h)
                if (!passo(x))
                    return false;
        } else {
            for (double x = s; x >= e; x += h)
                if (!passo(x))
                    return false;
        }
        return true;
    }

    // One animation step: draws `linhas` in not-merge-pen, waits, draws them again in invert.
    template <class Linhas> bool DesenharEsperarApagar(Linhas&& linhas)
    {
        return passos.DesenharEsperarApagar(*tela, linhas);
    }

    // The steps leave a trace on every coloured pixel their moving lines cross: c OR pen (the
    // red legs turn magenta, the black axes blue), or c AND NOT pen where two lines of one step
    // meet (dark dots on the graph). So a sweep takes the picture before its first position and,
    // once its last position has run, draws it again: the lines it crossed (frame, graph, legs,
    // projections, the red secant of the other side) come back in their own colours. With
    // `porCima` the picture's white is left out: its lines go over what the end of the sweep
    // drew in invert (the last secant of pages 8 and 13, black only where it lies on white).
    void RedesenharLinhasCruzadas(const CanvasSnapshot& antes, bool porCima = false);

private:
    // The two axes from (o, o) to 9 with their arrowheads and their letters, in the ink, line
    // style and draw mode in effect.
    void Eixos(double o);

    PlotCanvas* const& tela;
    const std::array<CanvasImage*, NumeroDeMarcadores>& marcadores;
    Animacao& passos;
};
