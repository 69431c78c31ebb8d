// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The lesson on the concept of the derivative of a function at a point: thirty pages, each a
// page picture on the right of the window and a drawing or an animation on the square canvas
// on the left, stepped through with Seguinte and Anterior.
//
// The window (controls, load, page sequencer, step back, pause and speed) is Form9.cpp; the
// table of the pages, one row a page with all that the window does for it, is
// Form9Paginas.cpp; the canvas toolkit the drawings share is FerramentasDaLicao; the
// drawings are Form9Paginas2a15.cpp (tangents and secants of the example function) and
// Form9Paginas16a30.cpp (one-sided secants at a = 0).
//
// Every drawing runs on the user-interface thread and returns when it is complete. An
// animation lets the event pump run once a step (Passos.EsperarPasso), and only there can a
// click, a move of the speed bar or a menu command arrive. When the window is closed or the
// program ends meanwhile, the wait answers false: the drawing returns at once and draws
// nothing more on the discarded window.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "canvas/Colour.h"
#include "lesson/FerramentasDaLicao.h"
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
class QKeyEvent;
class SpeedBar;

class Form9 : public Window, public Navegacao::Menus {
    Q_OBJECT
public:
    Form9();

    void Load() override;

    // The lesson's example function, √(16x − x²) − 1, increasing on 1 ≤ x ≤ 8.
    static double ExemploUm(double x) { return FerramentasDaLicao::ExemploUm(x); }

    // One page of the lesson, with all that the window does for it. Its picture is the page
    // source licao/NN.html of its number, the rows' numbers run 0, 1, 2, … in order; page 0 is
    // the picture shown before page 1, and page 1 shows the introduction over the canvas.
    struct Pagina {
        int numero;
        // The drawing on the canvas, which returns false when the window was closed or the
        // program is ending during its animation; none: the canvas keeps what it shows.
        bool (Form9::*desenho)();
        // The page's block runs in the sweep state (Seguinte and Anterior disabled, Parar and
        // Continuar enabled) and ends in the navigation state; else in the navigation state.
        bool varre;
        // Where Anterior from the page lands: a page whose drawing starts from a clear canvas
        // and builds again the picture this one drew over, or a page without a drawing, which
        // keeps what the canvas shows.
        int anterior;
        // The drawing starts from a clear canvas: the page looks the same whichever way it is
        // reached.
        bool limpa;
    };
    static std::span<const Pagina> Paginas();
    // The last page: Seguinte there runs it again, and at its end the page label reads "Final".
    static int UltimaPagina() { return static_cast<int>(Paginas().size()) - 1; }

    // --- Controls ------------------------------------------------------------------------
    Label* Label1 = nullptr;
    PlotCanvas* Picture1 = nullptr;
    std::array<CanvasImage*, NumeroDeMarcadores> Image1{};
    Image* Image5 = nullptr;
    // The page pictures, one a row of Paginas().
    std::vector<PaginaImagem*> Image4;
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

    // --- Event handlers ------------------------------------------------------------------
    void Seguinte_Click();
    void Anterior_Click();
    void Parar_Click();
    void Continuar_Click();

    // The canvas toolkit of the drawings, on Picture1 and the markers Image1.
    FerramentasDaLicao Ferramentas{Picture1, Image1, Passos};

    // The drawing of a page as the sequencer runs it (for the tests and benchmarks that
    // draw one page alone): false when it was interrupted.
    bool DesenharPaginaDaLicao(int pagina) { return DesenharPagina(pagina); }

    // The parameters of the drawings that one routine does for several pages.
    struct DeslizeDeX;
    struct FuncaoEmZero;
    struct Varrimento;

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
    bool Tecla(int tecla, Qt::KeyboardModifiers modificadores);

    // The drawings of pages 2 to 15 (Form9Paginas2a15.cpp). Each answers false when the window
    // was closed or the program is ending during its animation.
    bool TangenteAoCirculo();
    bool RectaVerticalNaParabola();
    bool TangenteNaInflexao();
    bool FuncaoComAeX();
    bool SecanteComCatetosDireita();
    bool DeslizarXDireita();
    bool DeslizarXEsquerda();
    bool DeslizarX(const DeslizeDeX& deslize);
    bool SecanteDireitaTendeParaTangente();
    bool RealcarSecante();
    bool XaEsquerdaDeA();
    bool SecanteComCatetosEsquerda();
    void SecanteComCatetos(double x);
    bool SecanteTendeParaTangente(double inicio, double passo, FerramentasDaLicao::MarcadoresDoPonto moveis);
    bool SecanteEsquerdaTendeParaTangente();

    // The drawings of pages 16 to 30 (Form9Paginas16a30.cpp): a static page and the sweep of
    // secants after it for each function at a = 0, each page its parameters for one of two
    // routines.
    bool CubicaEmZero();
    bool SecantesDaCubica();
    bool SaltoComValorSeis();
    bool SecantesDoSaltoComValorSeis();
    bool SaltoComValorTres();
    bool SecantesDoSaltoComValorTres();
    bool SaltoComValorUm();
    bool SecantesDoSaltoComValorUm();
    bool SaltoComValorMenosDois();
    bool SecantesDoSaltoComValorMenosDois();
    bool SaltoComValorMenosQuatro();
    bool SecantesDoSaltoComValorMenosQuatro();
    bool CuspideEmZero();
    bool SecantesDaCuspide();
    bool PontoAnguloso();
    bool DesenharFuncaoEmZero(const FuncaoEmZero& pagina);
    bool VarrerSecantes(const Varrimento& pagina);

    // The toolkit keeps a reference to it and uses it only once the window is built.
    Animacao Passos{*this, Retomar, HScroll1};
};
