// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's memory with every window open and drawn, as a class would leave it after a
// lesson: the main window it starts on; the workbench with a graph, both one-sided derivatives
// at 2 and the sweep; the relation window with every drawing, marking and colouring; the
// examples window; the four reference windows paged to their ends; the lesson to its last page. It prints the resident
// memory at start, after each window and at the peak (the kernel's high-water mark), then
// closes the reference windows and prints what is left.
//
// A class pauses between one window and the next, and a plot area left alone keeps its images
// as runs (after 2 s). So each window is left alone a moment before the figure is read, with
// that delay shortened to 50 ms to keep the run short; the peak still counts every image while
// it is drawn.
//
// Without arguments it runs itself twice, on a screen at scale 1 and at scale 2 (the
// canvases draw four image pixels a layout pixel there), each run in a process of its own so
// that each peak is its own. `--escala N` runs one scale in this process.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QThread>
#include <QWindow>
#include <QtGlobal>

#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form11.h"
#include "shell/Form2.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/Visualizador.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "workbench/Form12.h"

namespace {

// A field of /proc/self/status in MB (VmRSS now, VmHWM the peak, RssAnon and RssFile its parts).
double Memoria(const char* campo)
{
    std::ifstream status("/proc/self/status");
    std::string linha;
    const std::size_t n = std::strlen(campo);
    while (std::getline(status, linha))
        if (linha.compare(0, n, campo) == 0 && linha.size() > n && linha[n] == ':')
            return std::stod(linha.substr(n + 1)) / 1024.0;
    return 0;
}

// The label padded to one width in characters, not in bytes (the accents take two).
QByteArray Coluna(const char* texto) { return QString::fromUtf8(texto).leftJustified(44).toUtf8(); }

// What the canvases' images and kept sequences of operations hold, over every canvas alive.
double Telas(std::size_t (PlotCanvas::*medida)() const)
{
    std::size_t bytes = 0;
    for (QWidget* w : QApplication::allWidgets())
        if (const auto* tela = qobject_cast<const PlotCanvas*>(w))
            bytes += (tela->*medida)();
    return double(bytes) / (1024.0 * 1024.0);
}

// Under an X server a window is shown, and its backing store made, only once the server has
// mapped it: the events are pumped until every shown window is exposed (a second at most).
void Expostas()
{
    QElapsedTimer relogio;
    relogio.start();
    for (;;) {
        QApplication::processEvents();
        const QWidgetList janelas = QApplication::topLevelWidgets();
        const bool todas = std::all_of(janelas.begin(), janelas.end(), [](QWidget* w) {
            return !w->isVisible() || (w->windowHandle() && w->windowHandle()->isExposed());
        });
        if (todas || relogio.elapsed() > 1000)
            break;
        QThread::msleep(5);
    }
    QApplication::processEvents();
}

constexpr int Sossego = 50;

// The windows left alone for four times the delay after which a plot area compacts its images.
void Sossegar()
{
    QElapsedTimer relogio;
    relogio.start();
    while (relogio.elapsed() < 4 * Sossego) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
}

void Mostrar(const char* quando)
{
    Expostas();
    Sossegar();
    // The resident memory is the program's own (RssAnon: heap, images, backing stores), the
    // pages of the files it maps (RssFile: the libraries' code, the fonts), shared with others,
    // and the memory shared with the X server (RssShmem: there, the windows' backing stores).
    std::printf("  %s %7.1f MB, pico até aqui %6.1f  (própria %5.1f, de ficheiros %5.1f, partilhada %5.1f; nas "
                "telas: imagens %5.1f, operações %5.2f MB)\n",
                Coluna(quando).constData(), Memoria("VmRSS"), Memoria("VmHWM"), Memoria("RssAnon"), Memoria("RssFile"),
                Memoria("RssShmem"), Telas(&PlotCanvas::ImageBytes), Telas(&PlotCanvas::RecordBytes));
    std::fflush(stdout);
}

void Bancada()
{
    Form12& janela = Forms::Show<Form12>();
    janela.HScroll1->SetValue(0);
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))/2"));
    janela.DesenharGráfico->click();
    janela.Abcissa->SetText(QStringLiteral("2"));
    janela.DerivadaEsquerda->click();
    janela.DerivadaDireita->click();
    janela.Calcular->click();
}

void Relacao()
{
    Form13& janela = Forms::Show<Form13>();
    janela.Função1->SetText(QStringLiteral("x*(1-cos(x))"));
    using Operacao = void (Form13::*)();
    for (Operacao operacao :
         {&Form13::DesenharGráfico_Click, &Form13::DesenharPrimeira_Click, &Form13::DesenharSegunda_Click,
          &Form13::ZerosPrimeira_Click, &Form13::ZerosSegunda_Click, &Form13::ExtremosFunção_Click,
          &Form13::InflexõesFunção_Click, &Form13::ColocarCoresFunção_Click, &Form13::ColocarCoresFunção2_Click,
          &Form13::ColocarCoresPrimeira1_Click, &Form13::ColocarCoresPrimeira2_Click,
          &Form13::ColocarCoresSegunda_Click}) {
        (janela.*operacao)();
        QApplication::processEvents();
    }
}

template <class Janela> void Paginas()
{
    Visualizador& janela = Forms::Show<Janela>();
    QApplication::processEvents();
    while (janela.SetaD->isEnabled()) {
        janela.SetaD->click();
        QApplication::processEvents();
    }
}

void Licao()
{
    Form9& janela = Forms::Show<Form9>();
    janela.HScroll1->SetValue(0);
    QApplication::processEvents();
    // On the last page Seguinte stays enabled and turns no page.
    for (int antes = -1; janela.PaginaActiva != antes && janela.Seguinte->isEnabled();) {
        antes = janela.PaginaActiva;
        janela.Seguinte->click();
        QApplication::processEvents();
    }
}

int UmaEscala(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepararAplicacao(app);
    DialogSeam::Record();
    PlotCanvas::SetCompactionDelay(Sossego);
    std::printf("escala %s\n", qgetenv("QT_SCALE_FACTOR").isEmpty() ? "1" : qgetenv("QT_SCALE_FACTOR").constData());
    Mostrar("no início");
    // The program starts on its main window, which stays open under all the others.
    Forms::Show<Form2>();
    Mostrar("janela principal");
    Bancada();
    Mostrar("bancada com gráfico, derivadas e varrimento");
    Relacao();
    Mostrar("+ relação com tudo desenhado");
    Forms::Show<Form5>();
    Mostrar("+ exemplos");
    Paginas<Form3>();
    Paginas<Form4>();
    Paginas<Form6>();
    Paginas<Form11>();
    Mostrar("+ as quatro janelas de consulta até ao fim");
    Licao();
    Mostrar("+ lição até à última página");
    std::printf("  %s %7.1f MB\n", Coluna("pico").constData(), Memoria("VmHWM"));
    for (Visualizador* janela : std::initializer_list<Visualizador*>{&Forms::Get<Form3>(), &Forms::Get<Form4>(),
                                                                     &Forms::Get<Form6>(), &Forms::Get<Form11>()})
        janela->Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Mostrar("fechadas as janelas de consulta");
    Forms::ResetForTests();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--escala") == 0) {
        qputenv("QT_SCALE_FACTOR", argv[2]);
        return UmaEscala(argc, argv);
    }
    for (const char* escala : {"1", "2"}) {
        QProcess processo;
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        processo.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--escala"), QString::fromLatin1(escala)});
        if (!processo.waitForFinished(600000) || processo.exitCode() != 0)
            return 1;
    }
    return 0;
}
