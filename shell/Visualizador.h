// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The reference windows SINTAXE, FUNÇÕES DEFINIDAS, INSTRUÇÕES and COMENTÁRIOS: one window
// design that shows a sequence of page pictures, one at a time, with arrows to turn the pages.
// What differs between them (counts, sizes, places, tooltips, start page) is data: a
// DesenhoDoVisualizador a window.
//
// Keyboard: Left and Page Up do what SetaE does, Right and Page Down what SetaD does (only
// while that arrow is enabled); Escape does what Fechar does. An arrow disabled while it has the
// focus gives the focus to the other arrow.
#include <cstdint>
#include <vector>

#include "shell/kit/Window.h"

class CommandButton;
class Label;
class PaginaImagem;
class PictureButton;

struct PontoTwips {
    int left;
    int top;
};

struct DesenhoDoVisualizador {
    const char* caption;
    const char* pasta; // folder of its page sources, assets/pages/<pasta>
    int paginas;
    int largura, altura; // outer size set at Load; the pages' boxes are CaixaDaPaginaEmTwips
    PontoTwips setaE, setaD;
    bool dicas; // tooltips on the arrows and on Fechar
    PontoTwips command1;
    int label1, label2, label3, labelsTop;
    PontoTwips label4;
    bool comecaEmInstructionsStartPage;
};

extern const DesenhoDoVisualizador DesenhoForm3;
extern const DesenhoDoVisualizador DesenhoForm4;
extern const DesenhoDoVisualizador DesenhoForm6;
extern const DesenhoDoVisualizador DesenhoForm11;

class Visualizador : public Window {
    Q_OBJECT
public:
    // Image1[1] to Image1[N] are the page pictures; Image1[0] is empty.
    std::vector<PaginaImagem*> Image1;
    PictureButton* SetaE = nullptr;
    PictureButton* SetaD = nullptr;
    CommandButton* Command1 = nullptr;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    Label* Label4 = nullptr;

    // The page shown, 1 to N.
    std::int16_t PaginaActual = 1;

    const DesenhoDoVisualizador& Desenho() const { return desenho; }

    void Load() override;
    void SetaD_Click();
    void SetaE_Click();
    void Command1_Click();

    // Turns to a page, as a link of a page does (the index of the instructions): the arrows and
    // the page number follow.
    void IrParaPagina(int pagina);

protected:
    explicit Visualizador(const DesenhoDoVisualizador& desenho);

    // A close request of the window manager does what "Fechar" does.
    void PedidoDeFecho() override { Command1_Click(); }

private:
    // Kept over a page turn: moves the focus off an arrow the turn disabled.
    class FocoNasSetas {
    public:
        explicit FocoNasSetas(Visualizador& v);
        ~FocoNasSetas();
        FocoNasSetas(const FocoNasSetas&) = delete;
        FocoNasSetas& operator=(const FocoNasSetas&) = delete;

    private:
        Visualizador& janela;
        bool tinhaE, tinhaD;
    };
    void MostrarNumero();
    const DesenhoDoVisualizador& desenho;
};
