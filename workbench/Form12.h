// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The derivative workbench: the student types y = f(x), draws its graph point by point,
// constructs the one-sided derivatives at a point by sliding secants towards it, and sweeps
// the tangent along the whole graph. The relation and examples windows are reached from
// here (Relacionar, Exemplos).
//
// The animations let the event pump run between their steps: the speed bar, the pause and
// resume buttons, the value labels, the menu and the other windows stay usable. A step
// returns at once when the window was closed or the program is ending meanwhile.
#include <array>
#include <cstdint>
#include <vector>

#include <QStringList>

#include "canvas/EixosBancada.h"
#include "shell/Navegacao.h"
#include "shell/kit/Animacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Window.h"

class PlotCanvas;
class CanvasImage;
class TextBox;
class Label;
class Frame;
class PictureButton;
class OptionButton;
class Shape;
class SpeedBar;

class Form12 : public Window, public Navegacao::Menus {
    Q_OBJECT
public:
    Form12();
    ~Form12() override;

    void Load() override;
    void Activate() override;

    // --- Title and plot area ---------------------------------------------------------
    Label* Label4 = nullptr;
    PlotCanvas* Picture1 = nullptr; // kept canvas
    PlotCanvas* Picture2 = nullptr; // live canvas, shown while a graph is computed
    std::array<CanvasImage*, 2> Image1{}; // markers of P (blue) and Q (red)
    CanvasImage* Image2 = nullptr; // ^ arrowhead of the ordinate axis
    CanvasImage* Image3 = nullptr; // > arrowhead of the abscissa axis

    // --- Expression --------------------------------------------------------------------
    Frame* Frame2 = nullptr;
    Label* Label5 = nullptr;
    TextBox* Função1 = nullptr;

    // --- Graph options -----------------------------------------------------------------
    Frame* FrameOpções = nullptr;
    PictureButton* DesenharGráfico = nullptr;
    PictureButton* ApagarGráfico = nullptr;
    PictureButton* CorGráfico = nullptr;
    PictureButton* CorFundo = nullptr;
    PictureButton* EixosRad = nullptr;
    PictureButton* Exemplos = nullptr;

    // --- Derivative at a point ---------------------------------------------------------
    Frame* Frame1 = nullptr;
    Label* Label1 = nullptr;
    TextBox* Abcissa = nullptr;
    OptionButton* DerivadaEsquerda = nullptr;
    Label* Label2 = nullptr;
    OptionButton* DerivadaDireita = nullptr;
    Label* Label3 = nullptr;
    PictureButton* Parar = nullptr;
    PictureButton* Continuar = nullptr;

    // --- Derivative at all points ------------------------------------------------------
    Frame* Frame3 = nullptr;
    PictureButton* Calcular = nullptr;
    Label* Label7 = nullptr;
    Label* Label6 = nullptr;
    PictureButton* Relacionar = nullptr;
    PictureButton* Parar1 = nullptr;
    PictureButton* Continuar1 = nullptr;

    // --- Speed -------------------------------------------------------------------------
    Frame* Velocidade = nullptr;
    SpeedBar* HScroll1 = nullptr;

    Shape* Shape1 = nullptr;
    Shape* Shape2 = nullptr;
    Shape* Shape3 = nullptr;
    Shape* Shape4 = nullptr;
    Shape* Shape5 = nullptr;

    // They start with StartingGraphColours, set again at load.
    ColourDialog CommonDialog1{StartingGraphColours.graph}; // graph colour
    ColourDialog CommonDialog2{StartingGraphColours.background}; // background colour

    // --- Window-level state ------------------------------------------------------------
    EixosBancada Eixos; // world window, scales, graduation and EixoRad of the plot area
    // Set by every drawing attempt past the empty-expression check; nothing clears it.
    bool GraficoDesenhado = false;
    // Verdict of the last point check.
    bool PontoValido = true;
    // Cleared by a pause, set by a resume; both pause pairs share it.
    bool Retomar = false;
    // The pacing of both constructions and of the sweep: wait (at the pace of HScroll1),
    // draw-wait-erase, pause and resume.
    Animacao Passos{*this, Retomar, HScroll1};

    // --- Event handlers ----------------------------------------------------------------
    void Função1_Change();
    void DesenharGráfico_Click();
    void ApagarGráfico_Click();
    void CorGráfico_Click();
    void CorFundo_Click();
    void EixosRad_Click();
    void Exemplos_Click();
    void Relacionar_Click();
    void Abcissa_Change();
    void DerivadaEsquerda_Click();
    void DerivadaDireita_Click();
    void Label2_Click();
    void Label3_Click();
    void Label6_Click();
    void Parar_Click();
    void Continuar_Click();
    void Calcular_Click();
    void Parar1_Click();
    void Continuar1_Click();

    // "Fechar esta página", as its menu item does it.
    void FecharPágina_Click();

    // The hand-off of the examples window: the expression is written into Função1 (its
    // Change runs), whether the window is shown or not.
    void ReceberExpressão(const QString& expressao);

protected:
    // A close request of the window manager does what "Fechar esta página" does.
    void PedidoDeFecho() override { FecharPágina_Click(); }
    // Tab reads the frames from the top; in "Derivada num ponto" the abscissa and the two
    // options come before the pause button beside them.
    void OrdenarTabulacao() override;

private:
    enum class Lado { Esquerda, Direita };

    void CriarMenu();
    void CriarControlos();
    void Ligar();

    void DesenharEixos();
    // Disables the twelve controls an animation must not meet and unselects both options, for
    // the life of the answer: when it goes, on any path, the controls are enabled again (the
    // options stay unselected) and the focus goes back to `origem`, the control whose click
    // started the animation.
    [[nodiscard]] ControlosBloqueados BloquearControlos(QWidget* origem);
    // What the plot area shows, for a screen reader: its graphs and the derivatives marked
    // on it, in the order they were drawn ("Gráfico de x*(1-cos(x))/2; derivada à direita
    // em 2: 1,62"); the axes routine empties the list.
    void DescreverGrafico(const QString& parte);
    QStringList descricaoDoGrafico;
    // The twelve controls an animation disables while it runs.
    std::vector<QWidget*> ControlosDaAnimacao() const;
    // Picture1 back in front of the live canvas, as after a drawing.
    void MostrarTelaGuardada();

    // The construction of a one-sided derivative at the abscissa typed in Abcissa.
    void DerivadaNumPonto(Lado lado);

    // The point checks: each sets PontoValido false when the point cannot be used.
    void VerificarDominio();
    void VerificarEsquerda();
    void VerificarDireita();
    void VerificarLado(double desvio);
    // The reaction of a check to an abscissa or expression that cannot be evaluated: the
    // plot area is restored and the student is told once; the caller then says nothing more.
    void PontoInutilizavel();

    // One step of an animation: the segment drawn, left for the wait and erased (see
    // Animacao::DesenharEsperarApagar). False when the animation must return at once.
    bool SegmentoDeUmPasso(double x1, double y1, double x2, double y2);

    // Puts a marker's disc on the point (x, y) of the plot area.
    void MoverMarcador(CanvasImage* marcador, double x, double y);

    // Set by a point check that already showed its message.
    bool VerificacaoAvisada = false;
};
