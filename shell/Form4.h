// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reference window "FUNÇÕES DEFINIDAS": the functions the program defines, with their formulas and examples, page by
// page.
#include "shell/Visualizador.h"

class Form4 : public Visualizador {
    Q_OBJECT
public:
    Form4() : Visualizador(DesenhoForm4) { }
};
