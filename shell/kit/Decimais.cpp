// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Decimais.h"

#include "interpreter/Scan.h"
#include "shell/kit/Dialogs.h"

// Asks the interpreter's own scan whether a comma stands outside a function's arguments, and turns
// a yes into a message and a refusal.
bool VirgulaDecimal(const QString& texto) { return equation::CommaOutsideArguments(texto.toStdString()); }

bool RecusarVirgulaDecimal(QWidget* janela, const QString& texto, const QString& titulo)
{
    if (!VirgulaDecimal(texto))
        return false;
    ShowMessage(janela, QStringLiteral("Nos números decimais use o ponto e não a vírgula (por exemplo 0.5)."),
                MessageIcon::Information, titulo);
    // The caller must then drop the text.
    return true;
}
