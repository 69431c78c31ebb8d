// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reference window "SINTAXE": how expressions and numeric values are typed, page by page.
#include "shell/Visualizador.h"

class Form3 : public Visualizador {
    Q_OBJECT
public:
    Form3() : Visualizador(DesenhoForm3) { }
};
