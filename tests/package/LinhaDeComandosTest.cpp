// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's command line, run as the installed program is run: --help and --version answer
// in European Portuguese and end with 0, anything else is refused with a message and a non-zero
// status. No display is needed for any of it: the program runs here with the X11 platform and no
// X server, which would end it at once if it made its application object first.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CaseNames.h"

namespace {

struct Caso {
    std::vector<const char*> argumentos;
    int estado;
    // Each of these in the output named, and the other output empty.
    std::vector<const char*> saida;
    bool naSaidaDeErro;
};

struct Resultado {
    int estado = -1;
    QString saida, erro;
};

Resultado Correr(const QStringList& argumentos)
{
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.remove(QStringLiteral("DISPLAY"));
    ambiente.remove(QStringLiteral("WAYLAND_DISPLAY"));
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // An English desktop: the answers are Portuguese all the same.
    ambiente.insert(QStringLiteral("LANG"), QStringLiteral("en_GB.UTF-8"));
    ambiente.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(VARELTA_PROGRAM), argumentos);
    Resultado r;
    if (!programa.waitForFinished(60000)) {
        programa.kill();
        programa.waitForFinished();
        return r;
    }
    if (programa.exitStatus() == QProcess::NormalExit)
        r.estado = programa.exitCode();
    r.saida = QString::fromUtf8(programa.readAllStandardOutput());
    r.erro = QString::fromUtf8(programa.readAllStandardError());
    return r;
}

const char* const Ajuda[] = {"Utilização: varelta [opção]",  "Opções:",       "-h, --help",
                             "Mostra esta ajuda e termina.", "-v, --version", "Mostra a versão do programa e termina."};
const std::string Versao = std::string("VARELTA ") + VARELTA_VERSION + "\n";

const Caso Casos[] = {
    {{"--help"}, 0, {std::begin(Ajuda), std::end(Ajuda)}, false},
    {{"-h"}, 0, {std::begin(Ajuda), std::end(Ajuda)}, false},
    {{"--version"}, 0, {Versao.c_str(), "Licença: GNU GPL, versão 3 ou posterior"}, false},
    {{"-v"}, 0, {Versao.c_str()}, false},
    // Help asked together with the version: the help.
    {{"-hv"}, 0, {"Utilização: varelta [opção]"}, false},
    {{"ficheiro.txt"}, 2, {"varelta: o argumento «ficheiro.txt» não é aceite.\n", "varelta --help"}, true},
    {{"--nada"}, 2, {"varelta: a opção «--nada» não é aceite.\n"}, true},
    {{"-x"}, 2, {"varelta: a opção «-x» não é aceite.\n"}, true},
    // Qt's own options are refused as written; the environment gives the same settings.
    {{"-platform", "offscreen"}, 2, {"«-platform»"}, true},
    {{"--help=sim"}, 2, {"«--help=sim»"}, true},
    // A refused argument is refused beside an accepted one.
    {{"--help", "a"}, 2, {"o argumento «a» não é aceite."}, true},
    {{"--version", "--nada"}, 2, {"a opção «--nada» não é aceite."}, true},
};

std::string TextoDoCaso(const Caso& c)
{
    std::string texto;
    for (const char* a : c.argumentos)
        texto += std::string(a) + " ";
    return texto;
}

class LinhaDeComandos : public ::testing::TestWithParam<Caso> { };

TEST_P(LinhaDeComandos, AnswersOrRefusesWithItsStatus)
{
    const Caso& c = GetParam();
    QStringList argumentos;
    for (const char* a : c.argumentos)
        argumentos << QString::fromUtf8(a);
    const Resultado r = Correr(argumentos);
    EXPECT_EQ(r.estado, c.estado) << r.erro.toStdString();
    const QString& escrita = c.naSaidaDeErro ? r.erro : r.saida;
    const QString& vazia = c.naSaidaDeErro ? r.saida : r.erro;
    for (const char* texto : c.saida)
        EXPECT_TRUE(escrita.contains(QString::fromUtf8(texto))) << texto << "\nnot in:\n" << escrita.toStdString();
    EXPECT_TRUE(vazia.isEmpty()) << vazia.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Casos, LinhaDeComandos, ::testing::ValuesIn(Casos), NamedBy<Caso>(TextoDoCaso));

// Without arguments the program starts as it always did: it opens its windows (offscreen here)
// and goes on until it is stopped, saying nothing. A program that refused the empty command line
// or fell over at its start would have ended within the seconds waited.
TEST(LinhaDeComandosVazia, TheProgramStartsAndRunsUntilStopped)
{
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(VARELTA_PROGRAM), QStringList());
    ASSERT_TRUE(programa.waitForStarted(60000));
    EXPECT_FALSE(programa.waitForFinished(3000)) << "ended with " << programa.exitCode() << ":\n"
                                                 << programa.readAllStandardError().toStdString();
    programa.kill();
    programa.waitForFinished();
    EXPECT_TRUE(programa.readAllStandardOutput().isEmpty());
}

} // namespace
