// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>
#include <optional>

#include "shell/Form2.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Escala.h"
#include "shell/kit/Window.h"

#ifndef VARELTA_VERSION
#define VARELTA_VERSION "0"
#endif

namespace {

void Escrever(std::FILE* saida, const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), saida);
    std::fflush(saida);
}

// The program has no command line: it answers --help and --version and refuses anything else.
// The arguments are read before any application object, so that the answers need no display,
// and all the texts are the program's own, in European Portuguese whatever the desktop's
// language. Qt's own options (-platform, -style…) are refused too: the environment variables
// (QT_QPA_PLATFORM, QT_STYLE_OVERRIDE…) do the same. Returns the exit code when the program
// ends here, nothing when it starts.
std::optional<int> ResponderALinhaDeComandos(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsCompactedShortOptions);
    const QCommandLineOption ajuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Mostra esta ajuda e termina."));
    const QCommandLineOption versao({QStringLiteral("v"), QStringLiteral("version")},
                                    QStringLiteral("Mostra a versão do programa e termina."));
    parser.addOption(ajuda);
    parser.addOption(versao);
    const bool lidos = parser.parse(argumentos);

    // The first argument refused, as it was written.
    QString recusado;
    QString genero = QStringLiteral("a opção");
    if (!parser.unknownOptionNames().isEmpty()) {
        // A long option as it was written, or the run of short ones that holds the letter
        // (-platform for its p).
        const QString nome = parser.unknownOptionNames().constFirst();
        recusado = QStringLiteral("-") + nome;
        for (const QString& argumento : argumentos.mid(1)) {
            if (argumento == QStringLiteral("--") + nome) {
                recusado = argumento;
                break;
            }
            if (argumento.startsWith(QLatin1Char('-')) && !argumento.startsWith(QStringLiteral("--"))
                && argumento.contains(nome)) {
                recusado = argumento;
                break;
            }
        }
    } else if (!parser.positionalArguments().isEmpty()) {
        recusado = parser.positionalArguments().constFirst();
        genero = QStringLiteral("o argumento");
    } else if (!lidos) {
        // An option given a value it does not take (--help=sim).
        for (const QString& argumento : argumentos.mid(1))
            if (argumento.contains(QLatin1Char('=')))
                recusado = argumento;
        if (recusado.isEmpty())
            recusado = argumentos.mid(1).join(QLatin1Char(' '));
    }
    if (!recusado.isEmpty()) {
        Escrever(stderr,
                 QStringLiteral("varelta: %1 «%2» não é aceite.\n"
                                "Escreva «varelta --help» para ver as opções do programa.\n")
                     .arg(genero, recusado));
        return 2;
    }

    if (parser.isSet(ajuda)) {
        QString texto = QStringLiteral("Utilização: varelta [opção]\n\n"
                                       "VARELTA, programa didáctico sobre a derivada de uma função real de "
                                       "variável real.\nSem opções, abre a janela principal.\n\nOpções:\n");
        for (const QCommandLineOption& opcao : {ajuda, versao}) {
            const QStringList nomes = opcao.names();
            QString coluna = QStringLiteral("  -%1, --%2").arg(nomes.at(0), nomes.at(1));
            texto += coluna.leftJustified(17) + opcao.description() + QLatin1Char('\n');
        }
        Escrever(stdout, texto);
        return 0;
    }
    Escrever(stdout,
             QStringLiteral("VARELTA %1\n"
                            "Licença: GNU GPL, versão 3 ou posterior (GPL-3.0-or-later).\n"
                            "Este programa é software livre: pode redistribuí-lo e modificá-lo.\n"
                            "Não há QUALQUER GARANTIA, na medida em que a lei o permita.\n")
                 .arg(QStringLiteral(VARELTA_VERSION)));
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (const std::optional<int> fim = ResponderALinhaDeComandos(argc, argv))
        return *fim;
    // Before the application object: Qt fixes the scale of the windows when it is made.
    EscolherEscalaAntesDaAplicacao(argc, argv);
    Aplicacao app(argc, argv);
    PrepararAplicacao(app);
    Forms::Show<Form2>();
    const int result = app.exec();
    Forms::Shutdown();
    return result;
}
