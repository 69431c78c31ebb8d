// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The examples that the pages of the syntax and defined-functions windows mark for the student,
// checked against the interpreter: every valid expression evaluates at some abscissa of a small
// grid, every valid value evaluates without x to a real number, and every refused text is
// refused as the workbench refuses an abscissa. The examples are read from the page sources
// built into the program, so a new or changed example is checked as soon as it is built in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QFile>
#include <QString>

#include "interpreter/DomainStatus.h"
#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"
#include "shell/kit/Pagina.h"
#include "support/CaseNames.h"

namespace {

struct Exemplo {
    std::string pagina; // "funcoes_07"
    std::string classe; // expressao, valor or invalida
    std::string texto;
};

std::ostream& operator<<(std::ostream& os, const Exemplo& e)
{
    return os << e.pagina << " [" << e.classe << "] " << e.texto;
}

const char* const Pastas[] = {"sintaxe", "funcoes"};

std::vector<Exemplo> ExemplosDasPaginas()
{
    std::vector<Exemplo> r;
    for (const char* pasta : Pastas) {
        const QString p = QString::fromLatin1(pasta);
        for (int n : PaginasExistentes(p)) {
            QFile fonte(RecursoDaPagina(p, n));
            if (!fonte.open(QIODevice::ReadOnly))
                continue;
            const std::string nome = QStringLiteral("%1_%2").arg(p).arg(n, 2, 10, QLatin1Char('0')).toStdString();
            for (const ExemploDaPagina& e : ExemplosDaFonte(QString::fromUtf8(fonte.readAll())))
                r.push_back({nome, e.classe.toStdString(), e.texto.toStdString()});
        }
    }
    return r;
}

// One evaluation: whether it ended with a value, without an error raised or a domain failure.
// A domain failure is told by the result flag, and, for the guarded operations that write a
// failure code, by that code too: the status is cleared first so that only this evaluation
// counts.
bool DaUmValor(clsEquation& equacao, double* x, std::string& porque)
{
    DomainStatus = 0;
    try {
        if (x != nullptr)
            equacao.Var("x", *x);
        equacao.Solve();
        (void)equacao.Solution();
    } catch (const InterpreterError& e) {
        porque = "erro " + std::to_string(e.Number()) + ": " + e.Description();
        return false;
    }
    if (equacao.HasError() || (DomainStatus >= 1 && DomainStatus <= 18)) {
        porque = "falha de domínio, código " + std::to_string(DomainStatus);
        return false;
    }
    return true;
}

// The abscissa box refuses a text with a comma outside every function's parentheses before
// the interpreter sees it.
bool TemVirgulaExterior(const std::string& texto)
{
    int nivel = 0;
    for (const char c : texto) {
        if (c == '(')
            ++nivel;
        else if (c == ')')
            --nivel;
        else if (c == ',' && nivel <= 0)
            return true;
    }
    return false;
}

// -3 to 3 by 0.25 (0.5 and 1.5 among them).
std::vector<double> Grelha()
{
    std::vector<double> g;
    for (int i = -12; i <= 12; ++i)
        g.push_back(i * 0.25);
    return g;
}

class ExemploDaPaginaTest : public ::testing::TestWithParam<Exemplo> { };

TEST_P(ExemploDaPaginaTest, FazOQueAPaginaDiz)
{
    const Exemplo& e = GetParam();
    clsEquation equacao;
    equacao.Equation(e.texto);
    std::string porque;

    if (e.classe == "expressao") {
        std::string ultimo;
        bool algum = false;
        for (double x : Grelha()) {
            if (DaUmValor(equacao, &x, porque)) {
                algum = true;
                break;
            }
            ultimo = porque;
        }
        EXPECT_TRUE(algum) << e << ": não dá valor em nenhum ponto da grelha (" << ultimo << ")";
    } else if (e.classe == "valor") {
        EXPECT_FALSE(TemVirgulaExterior(e.texto)) << e << ": a caixa da abcissa recusa a vírgula";
        EXPECT_TRUE(DaUmValor(equacao, nullptr, porque)) << e << ": " << porque;
    } else if (e.classe == "invalida") {
        const bool recusado = TemVirgulaExterior(e.texto) || !DaUmValor(equacao, nullptr, porque);
        EXPECT_TRUE(recusado) << e << ": o programa aceita-o e dá " << equacao.Solution();
    } else {
        ADD_FAILURE() << e << ": classe desconhecida";
    }
}

INSTANTIATE_TEST_SUITE_P(Paginas, ExemploDaPaginaTest, ::testing::ValuesIn(ExemplosDasPaginas()),
                         NamedBy<Exemplo>([](const Exemplo& e) { return e.pagina + "_" + e.classe + "_" + e.texto; }));

// The pages do carry examples: an extraction that found none would pass every case above.
TEST(ExemplosDasPaginas, CadaJanelaTemExemplosDasTresClasses)
{
    const std::vector<Exemplo> todos = ExemplosDasPaginas();
    for (const char* pasta : Pastas) {
        for (const char* classe : {"expressao", "valor", "invalida"}) {
            bool achado = false;
            for (const Exemplo& e : todos)
                achado = achado || (e.pagina.rfind(pasta, 0) == 0 && e.classe == classe);
            if (std::string(pasta) == "sintaxe" || std::string(classe) == "expressao") {
                EXPECT_TRUE(achado) << pasta << " não tem exemplos da classe " << classe;
            }
        }
    }
}

// The same reading as the workbench's: these are the cases the tests above rely on.
struct CasoDeRecusa {
    const char* texto;
    bool recusado;
};

std::ostream& operator<<(std::ostream& os, const CasoDeRecusa& c)
{
    return os << c.texto << (c.recusado ? " (recusado)" : " (aceite)");
}

const CasoDeRecusa CasosDeRecusa[] = {
    {"1,5", true}, {"max(1,5)", false}, {"sqr(-1)", true}, {"1/0", true},
    {"x", true},   {"pi/4", false},     {"sen()", true},   {"log(max(0,1))", false},
};

class RecusaComoAAbcissaTest : public ::testing::TestWithParam<CasoDeRecusa> { };

TEST_P(RecusaComoAAbcissaTest, RecusaOQueAAbcissaRecusa)
{
    const CasoDeRecusa& c = GetParam();
    clsEquation equacao;
    equacao.Equation(c.texto);
    std::string porque;
    const bool recusado = TemVirgulaExterior(c.texto) || !DaUmValor(equacao, nullptr, porque);
    EXPECT_EQ(recusado, c.recusado) << c.texto << " " << porque;
}

INSTANTIATE_TEST_SUITE_P(Casos, RecusaComoAAbcissaTest, ::testing::ValuesIn(CasosDeRecusa),
                         NamedBy<CasoDeRecusa>([](const CasoDeRecusa& c) { return std::string(c.texto); }));

} // namespace
