// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The formulas of the pages read as a program must read what a writer may type: a formula with
// a fault is told in words and shown as its TeX, and no formula, however broken, stops the
// reading or the layout of its page. Built on the page kit alone, so the sanitizer build runs
// it too (tools/test.sh).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

#include "shell/kit/Pagina.h"
#include "shell/kit/TexEmTexto.h"
#include "support/CaseNames.h"

namespace {

// Writes a page sintaxe/01 of the given source into a folder and reads the pages from there.
class PaginaDeEnsaio {
public:
    PaginaDeEnsaio()
    {
        QDir(pasta.path()).mkpath(QStringLiteral("sintaxe"));
        QDir(pasta.path()).mkpath(QStringLiteral("formulas"));
        LerPaginasDe(pasta.path());
    }
    ~PaginaDeEnsaio() { LerPaginasDe(QStringLiteral(":/assets/pages")); }

    std::unique_ptr<Pagina> Com(const QString& fonte)
    {
        QFile f(pasta.filePath(QStringLiteral("sintaxe/01.html")));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        f.write(fonte.toUtf8());
        f.close();
        EsquecerPaginas();
        return std::make_unique<Pagina>(QStringLiteral("sintaxe"), 1, QSize(469, 649));
    }

private:
    QTemporaryDir pasta;
};

struct Defeito {
    const char* tex;
    const char* erro; // what the fault's description says
};

void PrintTo(const Defeito& d, std::ostream* os) { *os << d.tex; }

std::string NomeDoDefeito(const Defeito& d)
{
    // The cases differ by their signs more than by their letters.
    std::string nome;
    for (const char* c = d.tex; *c; ++c) {
        switch (*c) {
        case '{': nome += " abre "; break;
        case '}': nome += " fecha "; break;
        case '[': nome += " abreparentese "; break;
        case ']': nome += " fechaparentese "; break;
        case '\\': nome += " comando "; break;
        default: nome += *c; break;
        }
    }
    return nome.empty() ? std::string("vazia") : nome;
}

class Defeitos : public ::testing::TestWithParam<Defeito> { };

const std::string Encaixada = std::string(200, '{') + "x" + std::string(200, '}');

const Defeito TabelaDeDefeitos[] = {
    {R"(\sqrt[3 x)", "falta ] a fechar o índice de \\sqrt["},
    {R"(\sqrt[3]{x)", "falta } a fechar um grupo {"},
    {R"(\frac{1}{2)", "falta } a fechar um grupo {"},
    {R"({x+1)", "falta } a fechar um grupo {"},
    {R"(x+1})", "} sem { que feche"},
    {R"(\frac{a}{b}})", "} sem { que feche"},
    {R"(\foo x)", "comando desconhecido \\foo"},
    {R"(\frac{1})", "falta um argumento a \\frac"},
    {R"(\frac)", "falta um argumento a \\frac"},
    {R"({\frac{1}})", "falta um argumento a \\frac"},
    {R"(x^)", "falta um argumento a ^"},
    {R"(x_{)", "falta } a fechar um grupo {"},
    {"", "fórmula vazia"},
    {"  ", "fórmula vazia"},
    {R"(\left( x)", "\\left sem \\right"},
    {R"(x \right))", "\\right sem \\left"},
    {R"(\left)", "falta o delimitador de \\left"},
    {R"(\text{abc)", "falta } a fechar o argumento de \\text"},
    {R"(\operatorname{\foo})", "comando desconhecido \\foo"},
    {R"(\sqrt[\foo]{x})", "comando desconhecido \\foo"},
    {R"(x \)", "\\ no fim da fórmula"},
    {Encaixada.c_str(), "grupos encaixados a mais de 64 níveis"},
};

} // namespace

// Each fault is told in its own words; the page shows the formula as its TeX, in the text.
TEST_P(Defeitos, AreToldAndThePageShowsTheTex)
{
    const QString tex = QString::fromUtf8(GetParam().tex);
    EXPECT_EQ(LerTex(tex).erro.toStdString(), GetParam().erro);
    EXPECT_EQ(ErroDaFormula(tex).toStdString(), GetParam().erro);

    PaginaDeEnsaio ensaio;
    for (const char* modo : {"\\(%1\\)", "\\[%1\\]"}) {
        const auto p = ensaio.Com(QStringLiteral("<p>antes %1 depois</p>").arg(QString::fromLatin1(modo).arg(tex)));
        ASSERT_TRUE(p && p->Existe());
        EXPECT_EQ(p->TextoSimples().toStdString(),
                  QStringLiteral("antes %1 depois").arg(tex).simplified().toStdString())
            << modo;
        EXPECT_FALSE(p->Desenhar(1).isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Formulas, Defeitos, ::testing::ValuesIn(TabelaDeDefeitos),
                         [](const ::testing::TestParamInfo<Defeito>& info) {
                             return CaseName(NomeDoDefeito(info.param), info.index);
                         });

// Many formulas that a writer may leave half-typed: the pages' own formulas cut, doubled,
// shuffled and sown with stray braces, read and laid out on pages, inline and on lines of their
// own. Nothing may crash; the sanitizer build runs this too.
TEST(FormulasAleatorias, NeitherTheReadingNorTheLayoutFails)
{
    LerPaginasDe(QStringLiteral(VARELTA_SOURCE_DIR "/assets/pages"));
    QStringList dasPaginas;
    for (const QString& pasta : PastasDePaginas())
        for (int n : PaginasExistentes(pasta)) {
            QFile f(RecursoDaPagina(pasta, n));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            for (const FormulaDaPagina& formula : FormulasDaFonte(QString::fromUtf8(f.readAll())))
                dasPaginas << formula.tex;
        }
    ASSERT_FALSE(dasPaginas.isEmpty());

    std::mt19937 acaso(20261218);
    const auto ate = [&acaso](qsizetype n) {
        return n <= 0 ? qsizetype(0) : qsizetype(std::uniform_int_distribution<qsizetype>(0, n - 1)(acaso));
    };
    const auto uma = [&] { return dasPaginas[ate(dasPaginas.size())]; };
    const QString sinais = QStringLiteral("{}[]^_\\'&");
    QStringList formulas;
    for (int k = 0; k < 3000; ++k) {
        QString f = uma();
        switch (k % 5) {
        case 0: f = f.mid(ate(f.size()), ate(f.size() + 1)); break; // a piece
        case 1: f = f.left(ate(f.size() + 1)) + uma().mid(ate(f.size())); break; // two spliced
        case 2: f = f + f + f; break; // repeated
        case 3: { // its words shuffled
            QStringList partes = f.split(QLatin1Char(' '));
            std::shuffle(partes.begin(), partes.end(), acaso);
            f = partes.join(QLatin1Char(' '));
            break;
        }
        case 4: // a few signs sown in it
            for (int s = 0; s < 3; ++s)
                f.insert(ate(f.size() + 1), sinais[ate(sinais.size())]);
            break;
        }
        formulas << f;
        LerTex(f);
    }

    PaginaDeEnsaio ensaio;
    for (qsizetype desde = 0; desde < formulas.size(); desde += 100) {
        QString fonte;
        for (qsizetype k = desde; k < std::min(desde + 100, formulas.size()); ++k)
            fonte
                += QString::fromLatin1(k % 3 ? "<p>texto \\(%1\\) texto</p>\n" : "<p>\\[%1\\]</p>\n").arg(formulas[k]);
        const auto p = ensaio.Com(fonte);
        ASSERT_TRUE(p && p->Existe());
        EXPECT_FALSE(p->Desenhar(1).isNull());
        EXPECT_FALSE(p->TextoSimples().isEmpty());
        p->Cabe();
    }
}

// ---- where the formulas are: one rule for the program and for the tool that draws them ----

namespace {

struct CasoDaRegra {
    std::string nome;
    QJsonObject caso;
};

void PrintTo(const CasoDaRegra& c, std::ostream* os) { *os << c.nome; }

// The cases tools/formulas/testar-regra.mjs checks on the tool's side.
std::vector<CasoDaRegra> CasosDaRegra()
{
    QFile f(QStringLiteral(VARELTA_SOURCE_DIR "/tests/formulas/regra-das-formulas.json"));
    std::vector<CasoDaRegra> r;
    if (!f.open(QIODevice::ReadOnly))
        return {{"the case file cannot be read", {}}};
    for (const QJsonValue& v : QJsonDocument::fromJson(f.readAll()).array())
        r.push_back({v.toObject().value(QStringLiteral("nome")).toString().toStdString(), v.toObject()});
    return r;
}

class RegraDasFormulas : public ::testing::TestWithParam<CasoDaRegra> { };

} // namespace

TEST_P(RegraDasFormulas, TheProgramFindsWhatTheToolFinds)
{
    const QJsonObject& caso = GetParam().caso;
    ASSERT_TRUE(caso.contains(QStringLiteral("fonte")));
    const FormulasLidas lidas = LerFormulas(caso.value(QStringLiteral("fonte")).toString());
    QStringList achadas, esperadas;
    for (const FormulaDaPagina& f : lidas.formulas)
        achadas << QStringLiteral("%1 [%2] %3").arg(f.modo, f.tex, ChaveDaFormula(f.modo, f.tex));
    for (const QJsonValue& v : caso.value(QStringLiteral("formulas")).toArray()) {
        const QJsonObject f = v.toObject();
        esperadas << QStringLiteral("%1 [%2] %3")
                         .arg(f.value(QStringLiteral("modo")).toString(), f.value(QStringLiteral("tex")).toString(),
                              f.value(QStringLiteral("chave")).toString());
    }
    EXPECT_EQ(achadas.join(QLatin1Char('\n')).toStdString(), esperadas.join(QLatin1Char('\n')).toStdString());
    EXPECT_EQ(!lidas.erro.isEmpty(), caso.value(QStringLiteral("erro")).toBool()) << lidas.erro.toStdString();
    EXPECT_EQ(FormulasDaFonte(caso.value(QStringLiteral("fonte")).toString()).size(), lidas.formulas.size());
}

INSTANTIATE_TEST_SUITE_P(Formulas, RegraDasFormulas, ::testing::ValuesIn(CasosDaRegra()),
                         [](const ::testing::TestParamInfo<CasoDaRegra>& info) {
                             return CaseName(info.param.nome, info.index);
                         });
