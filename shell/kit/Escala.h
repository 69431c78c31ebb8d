// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The one scale of all the program's windows. The windows are laid out for a 1024 x 768
// screen, which the main window filled (its client area of 15240 x 10650 twips, its menu bar
// and its frame); on a larger screen the program makes every window, font, picture and
// canvas larger together, so that the main window fills the screen again as far as it can
// without going past it.
//
// Qt fixes its scale when the application object is made, so the program looks at its
// screen first (EscolherEscalaAntesDaAplicacao, from main) and hands the factor to Qt.
#include <QSize>

// The main window's frame and menu bar at scale 1 as the layouts count them: the client
// area of 1016 x 710 pixels within 1024 x 768. The frame (8 across, 38 down, drawn by the
// desktop) keeps its size; the menu bar (20 down) grows with the scale.
struct MedidasDaJanelaPrincipal {
    int clienteLargura = 1016, clienteAltura = 710;
    int menuAltura = 20;
    int molduraLargura = 8, molduraAltura = 38;
};

// The scale of the windows for a primary screen whose available area is `disponivel` device
// pixels and whose desktop already scales by `racioDoEcra`: the largest multiple of 0.25, at
// least 1, at which the main window fits the area, or the desktop's own ratio when that is
// as large or larger.
double EscalaDasJanelas(QSize disponivel, double racioDoEcra, const MedidasDaJanelaPrincipal& medidas = {});

// The factor to give Qt (QT_SCALE_FACTOR) for that scale on that desktop: 1 when the desktop's
// own ratio is kept.
double FactorParaQt(double escala, double racioDoEcra);

// Called by main before the application object: looks at the primary screen through a
// short-lived QGuiApplication and sets QT_SCALE_FACTOR for the process. Does nothing when the
// user set QT_SCALE_FACTOR or QT_SCREEN_SCALE_FACTORS, or when there is no screen.
void EscolherEscalaAntesDaAplicacao(int argc, char** argv);
