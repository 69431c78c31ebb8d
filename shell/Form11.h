// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Reference window "COMENTÁRIOS": remarks on the program and on its use in class, page by page.
#include "shell/Visualizador.h"

class Form11 : public Visualizador {
    Q_OBJECT
public:
    Form11() : Visualizador(DesenhoForm11) { }
};
