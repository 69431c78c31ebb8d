// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reference window "INSTRUÇÕES": how each window of the program is used, page by page.
#include "shell/Visualizador.h"

class Form6 : public Visualizador {
    Q_OBJECT
public:
    Form6() : Visualizador(DesenhoForm6) { }
};
