// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/Avaliacao.h"

#include <cmath>

#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"

namespace relacao {

namespace {
// The interpreter numbers the faults of the text itself from here on: parentheses, names of
// functions and variables, syntax.
constexpr int PrimeiroErroDoTexto = 1100;
} // namespace

Avaliacao::Avaliacao(const QString& texto) : equacao(std::make_unique<clsEquation>()), variavelX(equacao->Handle("x"))
{
    equacao->Equation(texto.toStdString());
}

Avaliacao::~Avaliacao() = default;

bool Avaliacao::Resolver(double x)
{
    // A fault of the text (unbalanced parentheses, a name that is not defined, bad syntax)
    // is there whatever x is: no later evaluation can give a value of f (at most the failure
    // value of a point outside the domain, met before the fault is reached), so each one is
    // answered at once instead of raising again, which would make a silent operation on such
    // a text slow.
    if (textoErrado)
        return !(falhou = true);
    equacao->Var(variavelX, x);
    // Asked quietly: these operations never show the words, and an arithmetic failure met
    // at every sample (a cube root of negative abscissas, say) must not cost a raise each.
    try {
        const int numero = equacao->SolveQuietly();
        falhou = numero != 0;
        textoErrado = numero >= PrimeiroErroDoTexto;
    } catch (const std::exception&) {
        falhou = true;
    }
    return !falhou;
}

bool Avaliacao::Ler(Valor& out)
{
    // Nothing changed since the raised Solve, so reading Solution would only evaluate again
    // and raise the same failure.
    if (!falhou) {
        try {
            const double v = equacao->Solution();
            out.v = v;
            out.indefinido = equacao->HasError();
            return true;
        } catch (const std::exception&) {
            falhou = true;
        }
    }
    // The number held from before is no value of f at this abscissa: past an end of the
    // domain that raises (a fractional power of a negative number) it would otherwise stand
    // for f at every later sample, a flat stretch of extrema and of zero second quotients.
    out.indefinido = true;
    return false;
}

Valor Avaliacao::Avaliar(double x)
{
    equacao->Var(variavelX, x);
    equacao->Solve();
    return Valor{equacao->Solution(), equacao->HasError()};
}

QString Avaliacao::Descricao(const std::exception& failure)
{
    if (const auto* erro = dynamic_cast<const InterpreterError*>(&failure))
        return QString::fromStdString(erro->Description());
    return QString::fromUtf8(failure.what());
}

QString Avaliacao::DescricaoExcesso() { return QStringLiteral("Capacidade excedida"); }

} // namespace relacao
