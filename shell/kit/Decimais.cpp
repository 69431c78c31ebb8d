// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Decimais.h"

#include <vector>

#include "shell/kit/Dialogs.h"

bool VirgulaDecimal(const QString& texto)
{
    // What is pending, as in the interpreter's scan: nothing, a name or a number. Only these
    // characters end or change it; every other one is skipped where it stands.
    enum class Pendente { Nada, Nome, Numero };
    Pendente pendente = Pendente::Nada;
    // For every open parenthesis, whether it opened a function's argument list.
    std::vector<bool> abertos;
    int chamadas = 0;
    for (const QChar c : texto) {
        const char16_t u = c.unicode();
        const bool letra = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_';
        const bool algarismo = (u >= '0' && u <= '9') || u == '.';
        if (letra) {
            pendente = Pendente::Nome;
        } else if (algarismo) {
            if (pendente == Pendente::Nada)
                pendente = Pendente::Numero;
        } else if (u == '(') {
            const bool chamada = pendente == Pendente::Nome;
            abertos.push_back(chamada);
            chamadas += chamada ? 1 : 0;
            pendente = Pendente::Nada;
        } else if (u == ')') {
            // A ")" before its "(" is the interpreter's parenthesis error, not a decimal.
            if (!abertos.empty()) {
                chamadas -= abertos.back() ? 1 : 0;
                abertos.pop_back();
            }
            pendente = Pendente::Nada;
        } else if (u == ',') {
            if (chamadas == 0)
                return true;
            pendente = Pendente::Nada;
        } else if (u == '+' || u == '-' || u == '*' || u == '/' || u == '\\' || u == '^' || u == '%') {
            pendente = Pendente::Nada;
        }
    }
    return false;
}

bool RecusarVirgulaDecimal(QWidget* janela, const QString& texto, const QString& titulo)
{
    if (!VirgulaDecimal(texto))
        return false;
    ShowMessage(janela, QStringLiteral("Nos números decimais use o ponto e não a vírgula (por exemplo 0.5)."),
                MessageIcon::Information, titulo);
    return true;
}
