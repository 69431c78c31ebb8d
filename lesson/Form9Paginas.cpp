// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pages of the lesson, one row a page: its number (and so its picture, licao/NN.html), its
// drawing, whether its block runs in the sweep state, where Anterior from it lands and whether
// its drawing starts from a clear canvas. The sequencer, the step back, the page pictures and
// the last page are all read from here: a new page is its source, its drawing and its row.
//
// Pages 5 to 15 build one picture on the example function from page 5 on, so Anterior from
// any of them lands on page 5, which draws it again from a clear canvas; from page 16 it lands
// on page 15, which draws nothing and keeps page 16's picture. From 16 on a sweep page draws
// over the static page before it, so Anterior from a sweep lands on that static page and from
// a static page on the static page before it, skipping the sweep between.
#include "lesson/Form9.h"

std::span<const Form9::Pagina> Form9::Paginas()
{
    // clang-format off
    static const Pagina paginas[] = {
        // number, drawing,                                   sweeps, Anterior, clears
        {0,  nullptr,                                         false,  0,  false}, // before page 1
        {1,  nullptr,                                         false,  0,  false}, // the introduction
        {2,  &Form9::TangenteAoCirculo,                       false,  1,  true},
        {3,  &Form9::RectaVerticalNaParabola,                 false,  2,  true},
        {4,  &Form9::TangenteNaInflexao,                      false,  3,  true},
        {5,  &Form9::FuncaoComAeX,                            false,  4,  true},
        {6,  &Form9::SecanteComCatetosDireita,                false,  5,  false},
        {7,  &Form9::DeslizarXDireita,                        true,   5,  false},
        {8,  &Form9::SecanteDireitaTendeParaTangente,         true,   5,  false},
        {9,  &Form9::RealcarSecante,                          false,  5,  false},
        {10, &Form9::XaEsquerdaDeA,                           false,  5,  false},
        {11, &Form9::SecanteComCatetosEsquerda,               false,  5,  false},
        {12, &Form9::DeslizarXEsquerda,                       true,   5,  false},
        {13, &Form9::SecanteEsquerdaTendeParaTangente,        true,   5,  false},
        {14, &Form9::RealcarSecante,                          false,  5,  false},
        {15, nullptr,                                         false,  5,  false}, // draws nothing: the canvas keeps its picture
        {16, &Form9::CubicaEmZero,                            false,  15, true},
        {17, &Form9::SecantesDaCubica,                        true,   16, false},
        {18, &Form9::SaltoComValorSeis,                       false,  16, true},
        {19, &Form9::SecantesDoSaltoComValorSeis,             true,   18, false},
        {20, &Form9::SaltoComValorTres,                       false,  18, true},
        {21, &Form9::SecantesDoSaltoComValorTres,             true,   20, false},
        {22, &Form9::SaltoComValorUm,                         true,   20, true},
        {23, &Form9::SecantesDoSaltoComValorUm,               true,   22, false},
        {24, &Form9::SaltoComValorMenosDois,                  false,  22, true},
        {25, &Form9::SecantesDoSaltoComValorMenosDois,        true,   24, false},
        {26, &Form9::SaltoComValorMenosQuatro,                false,  24, true},
        {27, &Form9::SecantesDoSaltoComValorMenosQuatro,      true,   26, false},
        {28, &Form9::CuspideEmZero,                           false,  26, true},
        {29, &Form9::SecantesDaCuspide,                       true,   28, false},
        {30, &Form9::PontoAnguloso,                           true,   28, true},
    };
    // clang-format on
    return paginas;
}
