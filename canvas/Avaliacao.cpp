// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/Avaliacao.h"

#include <cmath>

#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"

namespace relacao {

// equacao must stay declared before variavelX in the class, since members are initialised in
// declaration order and the handle is asked of it.
Avaliacao::Avaliacao(const QString& texto) : equacao(std::make_unique<clsEquation>()), variavelX(equacao->Handle("x"))
{
    equacao->Equation(texto.toStdString());
}

Avaliacao::~Avaliacao() = default;

Valor Avaliacao::Avaliar(double x)
{
    equacao->Var(variavelX, x);
    equacao->Solve();
    // Braces evaluate left to right, so HasError is read after Solution, as in Ler.
    return Valor{equacao->Solution(), equacao->HasError()};
}

QString Avaliacao::Descricao(const std::exception& failure)
{
    // The pointer cast gives null for any other exception, which is then described by what().
    if (const auto* erro = dynamic_cast<const InterpreterError*>(&failure))
        return QString::fromStdString(erro->Description());
    return QString::fromUtf8(failure.what());
}

QString Avaliacao::DescricaoExcesso() { return QStringLiteral("Capacidade excedida"); }

} // namespace relacao
