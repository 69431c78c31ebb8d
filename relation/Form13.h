// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The relation window: a function f beside difference-quotient graphs of f' and f'', each
// in a plot area of its own, with marks for the zeros of the derivatives, the relative
// extrema and the inflection points of f, and colourings by rise and fall, sign and
// concavity.
//
// Each plot area is a kept canvas and a live canvas in the same place: a long operation
// shows the live one, so every point appears the moment it is computed, and the kept one
// when it ends. Every operation evaluates the expression afresh with its own interpreter
// and runs to its end without letting the event pump run.
//
// Failures, by operation: drawing and colouring f stop at the first raised failure and say
// why; the operations on f' and f'' skip a failed sample without a word (it is not drawn);
// the extrema and inflections skip the failed step and go on with what they had. A sample
// outside the function's domain, or a quotient built on one, is never drawn or marked.
#include <array>
#include <cstdint>
#include <functional>

#include <QStringList>

#include "canvas/Colour.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Window.h"

class Frame;
class Label;
class PictureButton;
class PlotCanvas;
class TextBox;
namespace relacao {
class Avaliacao;
}

class Form13 : public Window {
    Q_OBJECT
public:
    Form13();
    ~Form13() override;

    void Load() override;
    void Activate() override;

    // The hand-off of the workbench's Relacionar: its expression, as typed, into Função1.
    void ReceberExpressão(const QString& expressao);

    // --- Title and expression ----------------------------------------------------------
    Label* Label4 = nullptr;
    PictureButton* Sair = nullptr;
    Frame* Frame1 = nullptr;
    Label* Label3 = nullptr;
    Label* Label5 = nullptr;
    TextBox* Função1 = nullptr;

    // --- Plot areas: canvases 1 and 2 (f), 3 and 4 (f'), 5 and 6 (f''); odd ones kept ----
    std::array<PlotCanvas*, 7> Picture1{}; // index 0 unused
    Label* Label2 = nullptr;
    Label* Label1 = nullptr;

    // --- Buttons of the f area -------------------------------------------------------
    Frame* Frame2 = nullptr;
    PictureButton* DesenharGráfico = nullptr;
    PictureButton* ColocarCoresFunção = nullptr;
    PictureButton* ColocarCoresFunção2 = nullptr;
    PictureButton* ApagarGráfico1 = nullptr;
    PictureButton* CorDoGráfico = nullptr;
    PictureButton* CorDoFundo = nullptr;
    PictureButton* EixosRad = nullptr;
    PictureButton* ExtremosFunção = nullptr;
    PictureButton* InflexõesFunção = nullptr;

    // --- Buttons of the f' area ------------------------------------------------------
    Frame* Frame4 = nullptr;
    PictureButton* DesenharPrimeira = nullptr;
    PictureButton* ApagarPrimeira = nullptr;
    PictureButton* ColocarCoresPrimeira1 = nullptr;
    PictureButton* ColocarCoresPrimeira2 = nullptr;
    PictureButton* EixosRad1 = nullptr;
    PictureButton* ZerosPrimeira = nullptr;
    PictureButton* CorPrimeira = nullptr;
    PictureButton* CorFundoPrimeira = nullptr;

    // --- Buttons of the f'' area -----------------------------------------------------
    Frame* Frame5 = nullptr;
    PictureButton* DesenharSegunda = nullptr;
    PictureButton* ApagarSegunda = nullptr;
    PictureButton* ColocarCoresSegunda = nullptr;
    PictureButton* EixosRad2 = nullptr;
    PictureButton* ZerosSegunda = nullptr;
    PictureButton* CorSegunda = nullptr;
    PictureButton* CorFundoSegunda = nullptr;

    // --- Colour dialogs: graph and background of each area ----------------------------
    // Every area starts with StartingGraphColours, and starts with them again at every
    // activation.
    ColourDialog CommonDialog1{StartingGraphColours.graph};
    ColourDialog CommonDialog2{StartingGraphColours.background};
    ColourDialog CommonDialog3{StartingGraphColours.graph};
    ColourDialog CommonDialog4{StartingGraphColours.background};
    ColourDialog CommonDialog5{StartingGraphColours.graph};
    ColourDialog CommonDialog6{StartingGraphColours.background};

    // --- Graduation of the abscissa of each area: 0 units, -1 radians -------------------
    std::int16_t EixoRad = 0;
    std::int16_t EixoRad1 = 0;
    std::int16_t EixoRad2 = 0;

    // --- Event handlers ----------------------------------------------------------------
    void DesenharGráfico_Click();
    void DesenharPrimeira_Click();
    void DesenharSegunda_Click();

    void ZerosPrimeira_Click();
    void ZerosSegunda_Click();
    void ExtremosFunção_Click();
    void InflexõesFunção_Click();

    void ColocarCoresFunção_Click();
    void ColocarCoresFunção2_Click();
    void ColocarCoresPrimeira1_Click();
    void ColocarCoresPrimeira2_Click();
    void ColocarCoresSegunda_Click();

    void ApagarGráfico1_Click();
    void ApagarPrimeira_Click();
    void ApagarSegunda_Click();
    void CorDoGráfico_Click();
    void CorPrimeira_Click();
    void CorSegunda_Click();
    void CorDoFundo_Click();
    void CorFundoPrimeira_Click();
    void CorFundoSegunda_Click();
    void EixosRad_Click();
    void EixosRad1_Click();
    void EixosRad2_Click();

    void Sair_Click();

protected:
    // A close request of the window manager does what Sair does.
    void PedidoDeFecho() override { Sair_Click(); }
    // Tab follows the reading order: the expression, the buttons of f, of f', of f'', Sair.
    void OrdenarTabulacao() override;

private:
    // One plot area: 1 (f), 2 (f') or 3 (f'').
    struct Area {
        PlotCanvas* guardada = nullptr; // kept canvas
        PlotCanvas* viva = nullptr; // live canvas
        ColourDialog* grafico = nullptr;
        ColourDialog* fundo = nullptr;
        std::int16_t* eixoRad = nullptr;
        PictureButton* graduacao = nullptr;
    };
    Area AreaN(int area);

    void CriarControlos();
    void Ligar();

    // The axes of one area in units or radians (both canvases cleared first). The radian
    // routine, and the unit routine of the f area, also set the area's flag and its
    // graduation button.
    void EixosUnidades(int area);
    void EixosRadianos(int area);
    // What an area shows, for a screen reader: its graph and the marks and colourings drawn on
    // it, in order ("Gráfico de x*(1-cos(x)); extremos relativos assinalados"); an empty part
    // empties it, as the axes routines do.
    void DescreverArea(int area, const QString& parte);
    std::array<QStringList, 4> descricoes;
    // The area in its current graduation.
    void RepôrÁrea(int area);
    void Apagar(int area);
    void CorGrafico(int area);
    void CorFundo(int area);
    void Graduar(int area);
    void DarBotaoGraduacao(PictureButton* botao, bool radianos);

    // True (after the message) when the expression is blank, or writes a decimal with a
    // comma (then the focus goes to Função1 too). The long blank message is the one of the
    // operations that draw f itself. A non-zero `areaGuardada` shows that area's kept canvas
    // before the message.
    bool ExpressaoRecusada(bool mensagemLonga, bool focar, int areaGuardada = 0);
    // Whether the expression is one the buttons refuse: blank, or with a decimal comma.
    bool ExpressaoInaceitavel() const;
    // The live canvas of the area while an operation runs, the kept one after.
    void MostrarViva(int area);
    void MostrarGuardada(int area);
    // An operation that walks the expression over the f' or f'' area: the blank check (the
    // kept canvas stays shown), the live canvas, the hourglass while `passagem` runs with a
    // fresh interpreter, and the kept canvas at the end.
    void NaAreaDerivada(int area, const std::function<void(relacao::Avaliacao&)>& passagem);
    // A point of a graph: on the kept canvas of the area, then on the live one.
    void Ponto(int area, double x, double y, Colour cor);
    void LargurasDaCaneta(int area, int largura);
    // A failure raised during a drawing or colouring of f: the kept canvas is shown again,
    // with what was drawn before and up to the failure, then the message.
    void FalhaEmF(const QString& descricao, bool comoRelacoes);
};
