// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lesson on the concept of the derivative of a function at a point: thirty pages, each a
// page picture on the right of the window and a drawing or an animation on the square canvas
// on the left, stepped through with Seguinte and Anterior.
//
// The window (controls, load, page sequencer, step back, pause and speed) is Form9.cpp; the
// canvas toolkit the drawings share is Form9Ferramentas.cpp; the drawings are
// Form9Paginas2a15.cpp (tangents and secants of the example function) and
// Form9Paginas16a30.cpp (one-sided secants at a = 0).
//
// Every drawing runs on the user-interface thread and returns when it is complete. An
// animation lets the event pump run once a step (EsperarPasso), and only there can a click,
// a move of the speed bar or a menu command arrive. When the window is closed or the program
// ends meanwhile, EsperarPasso answers false: the drawing returns at once and draws nothing more
// on the discarded window.
#include <array>
#include <cstdint>
#include <vector>

#include "canvas/Colour.h"
#include "shell/Navegacao.h"
#include "shell/kit/Animacao.h"
#include "shell/kit/Window.h"

class CanvasImage;
class Frame;
class Image;
class Label;
class PaginaImagem;
class PictureButton;
class PlotCanvas;
class QImage;
class QKeyEvent;
class SpeedBar;

class Form9 : public Window, public Navegacao::Menus {
    Q_OBJECT
public:
    Form9();

    void Load() override;

    // The lesson's example function, √(16x − x²) − 1, increasing on 1 ≤ x ≤ 8.
    static double ExemploUm(double x);

    // --- Controls ------------------------------------------------------------------------
    Label* Label1 = nullptr;
    PlotCanvas* Picture1 = nullptr;
    std::array<CanvasImage*, 19> Image1{};
    Image* Image5 = nullptr;
    std::array<PaginaImagem*, 31> Image4{};
    Frame* Opções = nullptr;
    PictureButton* Seguinte = nullptr;
    PictureButton* Anterior = nullptr;
    PictureButton* Parar = nullptr;
    PictureButton* Continuar = nullptr;
    SpeedBar* HScroll1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;

    // --- Window-level state --------------------------------------------------------------
    std::int16_t PaginaActiva = 0;
    bool Retomar = false;
    // A and X of the example function, and the far end of the last secant computed.
    double AbcissaA = 0;
    double OrdenadaA = 0;
    double AbcissaX = 0;
    double OrdenadaX = 0;
    double FimSecanteX = 0;
    double FimSecanteY = 0;

    // --- Event handlers ------------------------------------------------------------------
    void Seguinte_Click();
    void Anterior_Click();
    void Parar_Click();
    void Continuar_Click();

    // The wait of every animation step: sleeps for the speed bar's value, read anew each time,
    // and lets the event pump run once. False when the window was closed or the program is
    // ending meanwhile.
    bool EsperarPasso();

    // --- The canvas toolkit of the drawings (Form9Ferramentas.cpp) -----------------------
    // The world windows of the lesson: W10 (−10 to 10 both ways) and WQ (−1 to 10 both ways).
    void JanelaW10();
    void JanelaWQ();
    // Clears the canvas and draws the first-quadrant frame in WQ; the markers stay as they are.
    void EixosPrimeiroQuadrante();
    // Hides every marker, clears the canvas and draws the corner frame in W10, its axes
    // meeting at (−9, −9).
    void EixosCanto();
    // Prints "a", "x", "f(a)", "f(x)", "A", "X" at the six positions, in the ink colour.
    void EscreverRotulos(double ax, double ay, double xx, double xy, double fax, double fay, double fxx, double fxy,
                         double Ax, double Ay, double Xx, double Xy);
    // Moves marker k so that its top-left corner lies at (x − dx, y + dy) in the world window
    // in effect; with one offset d both are d.
    void PosicionarMarcador(int k, double x, double y, double d) { PosicionarMarcador(k, x, y, d, d); }
    void PosicionarMarcador(int k, double x, double y, double dx, double dy);
    // Places marker k at the point with offset d and shows it.
    void MostrarMarcador(int k, double x, double y, double d);
    void EsconderMarcadores();
    void MostrarMarcadores(const std::vector<int>& marcadores, bool visiveis);
    // The three markers of a point (x, y) of the graph: on the point, at its foot (x, 0) and at
    // its projection (0, y), each with d = 0.12; placed only, or placed and shown.
    struct MarcadoresDoPonto {
        int grafico, pe, ordenada;
    };
    void PosicionarMarcadores(MarcadoresDoPonto k, double x, double y);
    void MostrarMarcadores(MarcadoresDoPonto k, double x, double y);
    // The dotted projections of (x, y) on both axes in the ink colour, the vertical one first;
    // the line style stays dotted.
    void ProjeccoesPontilhadas(double x, double y);
    // The markers and dotted projections of A = (4, f(4)), of X = (7, f(7)) on the right, and
    // the markers of X = (1.5, f(1.5)) on the left.
    void MarcarPontoA();
    void MarcarPontoXDireita();
    void MarcarPontoXEsquerda();
    // The far end of the secant of length L from A = (AbcissaA, OrdenadaA) through P = (p, q),
    // into FimSecanteX, FimSecanteY.
    void CalcularFimSecante(double p, double q, double L);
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
        return Passos.DesenharEsperarApagar(*Picture1, linhas);
    }

    // The steps leave a trace on every coloured pixel their moving lines cross: c OR pen (the
    // red legs turn magenta, the black axes blue), or c AND NOT pen where two lines of one step
    // meet (dark dots on the graph). So a sweep takes the picture before its first position and,
    // once its last position has run, draws it again: the lines it crossed (frame, graph, legs,
    // projections, the red secant of the other side) come back in their own colours. With
    // `porCima` the picture's white is left out: its lines go over what the end of the sweep
    // drew in invert (the last secant of pages 8 and 13, black only where it lies on white).
    void RedesenharLinhasCruzadas(const QImage& antes, bool porCima = false);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A close request of the window manager does what "Fechar esta página" does.
    void PedidoDeFecho() override { FecharPágina->trigger(); }

private:
    // The sequencer.
    void EstadoNavegacao();
    // The next-page handling, for a click of `origem` (Seguinte, or Anterior after its step
    // back).
    void PaginaSeguinte(QWidget* origem);
    void MostrarNumeroDaPagina(const QString& texto);
    bool DesenharPagina(int pagina);
    bool DesenharPagina2a15(int pagina);
    bool DesenharPagina16a30(int pagina);
    bool Tecla(int tecla, Qt::KeyboardModifiers modificadores);

public:
    // The parameter tables of the drawings that one routine does for several pages.
    struct DeslizeDeX;
    struct FuncaoEmZero;
    struct Varrimento;

private:
    // The drawings of pages 2 to 15 (Form9Paginas2a15.cpp). Each answers false when the window
    // was closed or the program is ending during its animation.
    bool TangenteAoCirculo();
    bool RectaVerticalNaParabola();
    bool TangenteNaInflexao();
    bool FuncaoComAeX();
    bool SecanteComCatetosDireita();
    bool DeslizarX(const DeslizeDeX& deslize);
    bool SecanteDireitaTendeParaTangente();
    bool SecanteTendeParaTangente(double inicio, double passo, MarcadoresDoPonto moveis);
    bool RealcarSecante();
    bool XaEsquerdaDeA();
    bool SecanteComCatetosEsquerda();
    void SecanteComCatetos(double x);
    bool SecanteEsquerdaTendeParaTangente();

    // The drawings of pages 16 to 30 (Form9Paginas16a30.cpp), two routines driven by their
    // tables.
    bool DesenharFuncaoEmZero(const FuncaoEmZero& pagina);
    bool VarrerSecantes(const Varrimento& pagina);

public:
    // The drawing of a page 2 to 30 as the sequencer runs it (for the tests and benchmarks that
    // draw one page alone): false when it was interrupted.
    bool DesenharPaginaDaLicao(int pagina) { return DesenharPagina(pagina); }

private:
    Animacao Passos{*this, Retomar, HScroll1};
};
