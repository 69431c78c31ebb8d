#include "relation/Avaliacao.h"

#include <cmath>

#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"

namespace relacao {

namespace {
const std::string NomeX = "x";
constexpr int ErroParenteses = 1100;
}

bool Quociente(const Valor& a, const Valor& b, double d, Valor& out)
{
    const double q = (a.v - b.v) / d;
    if (!std::isfinite(q))
        return false;
    out.v = q;
    out.indefinido = a.indefinido || b.indefinido;
    return true;
}

Avaliacao::Avaliacao(const QString& texto)
    : equacao(std::make_unique<clsEquation>())
{
    equacao->Equation(texto.toStdString());
}

Avaliacao::~Avaliacao() = default;

bool Avaliacao::Resolver(double x)
{
    // Unbalanced parentheses are a fault of the text, whatever x is: every later
    // evaluation would scan it again only to raise the same error.
    if (parentesesErrados)
        return !(falhou = true);
    equacao->Var(NomeX, x);
    try {
        equacao->Solve();
        falhou = false;
    } catch (const InterpreterError& erro) {
        falhou = true;
        parentesesErrados = erro.Number() == ErroParenteses;
    } catch (const std::exception&) {
        falhou = true;
    }
    return !falhou;
}

bool Avaliacao::Ler(Valor& out)
{
    // Nothing changed since the raised Solve, so reading Solution would only evaluate again
    // and raise the same failure.
    if (falhou)
        return false;
    try {
        const double v = equacao->Solution();
        out.v = v;
        out.indefinido = equacao->HasError();
        return true;
    } catch (const std::exception&) {
        falhou = true;
        return false;
    }
}

Valor Avaliacao::Avaliar(double x)
{
    equacao->Var(NomeX, x);
    equacao->Solve();
    return Valor{equacao->Solution(), equacao->HasError()};
}

QString Avaliacao::Descricao(const std::exception& failure)
{
    if (const auto* erro = dynamic_cast<const InterpreterError*>(&failure))
        return QString::fromStdString(erro->Description());
    return QString::fromUtf8(failure.what());
}

QString Avaliacao::DescricaoExcesso()
{
    return QStringLiteral("Capacidade excedida");
}

} // namespace relacao
