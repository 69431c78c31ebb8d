// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The interpreter as the relation operations use it: one instance for one operation, the
// expression set once, then for every abscissa Var("x"), Solve and Solution.
//
// Every step can be guarded: Resolver and Ler report a raised failure by returning false
// and leave the number of the caller's variable as it was, which is what the skip-and-flag
// and ignore operations need; the variable is then undefined, since the number it holds is
// no value of f at the abscissa asked for, so nothing is drawn or marked on it. Avaliar
// raises, for the operations that stop at the first failure.
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <QString>

#include "interpreter/clsEquation.h"

namespace relacao {

// A sample of f or of a quotient. An entry of a table never written is 0 and defined.
// `indefinido` marks a value that is no value of f: the interpreter's 1000 for a point
// outside the domain, the start value of a variable that no evaluation has reached yet
// (so a text that never evaluates marks nothing), a number held over from before a raised
// failure, or a quotient built on any of them. It travels
// with the number so that such a value is never drawn as if it were a point or a slope.
struct Valor {
    double v = 0.0;
    bool indefinido = false;
};

// The value of a variable before any evaluation reached it.
inline constexpr Valor AindaSemValor{0.0, true};

// One entry a sample; 16 501 entries cover every sampling range of the window (the widest,
// -8.1 to 8.1 with step 0.001, needs about 16 200).
constexpr int EntradasTabela = 16501;
using Tabela = std::vector<Valor>;
inline Tabela NovaTabela() { return Tabela(EntradasTabela); }

// Reads t[i]; false (and `out` untouched) when i lies outside the table.
inline bool Entrada(const Tabela& t, int i, Valor& out)
{
    if (i < 0 || i >= static_cast<int>(t.size()))
        return false;
    out = t[i];
    return true;
}

// Writes t[i]; false when i lies outside the table.
inline bool Guardar(Tabela& t, int i, const Valor& v)
{
    if (i < 0 || i >= static_cast<int>(t.size()))
        return false;
    t[i] = v;
    return true;
}

// (a - b) / d, the difference quotient. False, with `out` untouched, when the arithmetic
// leaves the range of doubles; a quotient built on an undefined value is undefined.
inline bool Quociente(const Valor& a, const Valor& b, double d, Valor& out)
{
    const double q = (a.v - b.v) / d;
    if (!std::isfinite(q))
        return false;
    out.v = q;
    out.indefinido = a.indefinido || b.indefinido;
    return true;
}

class Avaliacao {
public:
    explicit Avaliacao(const QString& texto);
    ~Avaliacao();
    Avaliacao(const Avaliacao&) = delete;
    Avaliacao& operator=(const Avaliacao&) = delete;

    // Var("x") = x, then Solve; false when the evaluation raised. Inline, as Ler: a walk
    // calls both at every sample.
    bool Resolver(double x);
    // Reads Solution; false when it raised (a reading after a raised Solve raises again, as
    // nothing changed in between), and `out` keeps its number but is undefined from then on.
    bool Ler(Valor& out);

    // Var("x") = x, Solve and Solution; raises the interpreter's failure.
    Valor Avaliar(double x);

    // The description of a failure caught by the abort operations, in the interpreter's
    // words when it is the interpreter's failure.
    static QString Descricao(const std::exception& failure);
    // The words of an arithmetic overflow, as the interpreter reports its own.
    static QString DescricaoExcesso();

private:
    // The interpreter numbers the faults of the text itself from here on: parentheses, names
    // of functions and variables, syntax.
    static constexpr int PrimeiroErroDoTexto = 1100;
    std::unique_ptr<clsEquation> equacao;
    // x, written through its place, sample after sample.
    clsEquation::VarHandle variavelX;
    bool falhou = false;
    bool textoErrado = false;
};

inline bool Avaliacao::Resolver(double x)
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

inline bool Avaliacao::Ler(Valor& out)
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

} // namespace relacao
