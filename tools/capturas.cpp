// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the program's own windows that the pages of the instructions show: the tool
// opens the real windows offscreen, does what each page describes (draws, constructs a
// derivative, pauses a sweep, colours the graphs) and saves each picture, scaled down smoothly
// or cropped, into the folder given (assets/pages/instrucoes/imagens): each picture twice, at its
// size (nome.png) and at twice its size (nome@2x.png, for screens of twice the scale), the second
// from the same windows on a screen Qt scales by 2 (the tool runs itself once more for it).
//
//   QT_QPA_PLATFORM=offscreen build/bin/capturas assets/pages/instrucoes/imagens
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>

#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form11.h"
#include "shell/Form2.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "workbench/Form12.h"

namespace {

QDir Pasta;
int Falhas = 0;
int Escala = 1; // 2 on the run for the pictures at twice the size

// Saves the picture at the size the page gives it (scaled smoothly when it is larger; a crop
// shown at its own size is saved as it is).
// A whole window gets a thin grey frame, so that its white background stands out on the page.
enum class Contorno { Nenhum, Cinzento };

void Guardar(const QImage& origem, const char* nome, QSize tamanho = {}, Contorno contorno = Contorno::Nenhum)
{
    QImage imagem = origem.convertToFormat(QImage::Format_RGB32);
    imagem.setDevicePixelRatio(1);
    tamanho *= Escala;
    if (tamanho.isValid() && tamanho != imagem.size())
        imagem = imagem.scaled(tamanho, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (contorno == Contorno::Cinzento) {
        QPainter p(&imagem);
        for (int k = 0; k < Escala; ++k) {
            p.setPen(QColor(0x80, 0x80, 0x80));
            p.drawRect(imagem.rect().adjusted(k, k, -1 - k, -1 - k));
        }
    }
    const QString caminho = Pasta.filePath(QString::fromLatin1(nome)
                                           + (Escala == 2 ? QStringLiteral("@2x.png") : QStringLiteral(".png")));
    if (!imagem.save(caminho, "PNG", 9)) {
        std::fprintf(stderr, "capturas: could not write %s\n", qPrintable(caminho));
        ++Falhas;
        return;
    }
    std::printf("%s %dx%d\n", qPrintable(caminho), imagem.width(), imagem.height());
}

// The whole window, menu bar included.
QImage Janela(QWidget& janela) { return janela.grab().toImage(); }

// A part of the client area of a window, in twips, in the screen's own pixels.
QImage Parte(Window& janela, QRect twips)
{
    const QRect pixels(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15);
    QImage i = janela.Client()->grab(pixels).toImage();
    i.setDevicePixelRatio(1);
    return i;
}

// The screen picture of a canvas (what the student sees on it), markers included.
QImage Tela(PlotCanvas& tela) { return tela.grab().toImage(); }

void Assentar()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// Runs `accao` while an animation is under way: as soon as `chegou` holds at one of the
// animation's steps, `parar` is clicked (the pause waits inside its own handler), `accao` runs
// inside the pause, and `continuar` lets the animation go on to its end.
void DuranteAAnimacao(const std::function<bool()>& chegou, QAbstractButton* parar, QAbstractButton* continuar,
                      const std::function<void()>& accao, const std::function<void()>& iniciar)
{
    auto* vigia = new QTimer(qApp);
    vigia->setInterval(0);
    bool feito = false;
    QObject::connect(vigia, &QTimer::timeout, qApp, [&, vigia] {
        if (feito || !chegou())
            return;
        feito = true;
        vigia->stop();
        QTimer::singleShot(120, qApp, [&] {
            Assentar();
            accao();
            continuar->click();
        });
        parar->click();
    });
    vigia->start();
    iniciar();
    vigia->stop();
    vigia->deleteLater();
    if (!feito) {
        std::fprintf(stderr, "capturas: the animation ended before the moment of its picture\n");
        ++Falhas;
    }
}

// The abscissa of the red marker of the workbench (the moving point).
double AbcissaDoMarcador(Form12& f)
{
    const QPoint p = f.Image1[1]->PixelPosition();
    const QPoint zero = f.Picture1->PixelOf(0, 0);
    const QPoint um = f.Picture1->PixelOf(1, 0);
    return double(p.x() + 7 - zero.x()) / double(um.x() - zero.x());
}

void Escrever(TextBox* caixa, const QString& texto)
{
    caixa->selectAll();
    caixa->del();
    caixa->insert(texto);
}

void JanelaPrincipal()
{
    Form2& f = Forms::Show<Form2>();
    Assentar();
    const QImage janela = Janela(f);
    Guardar(janela, "janela_principal", QSize(400, 400 * janela.height() / janela.width()), Contorno::Cinzento);
}

// The frames of the workbench, in twips of its client area.
const QRect FramesDeCima(9660, 180, 5475, 2805); // expression and "Opções sobre o gráfico"
const QRect FrameDoPonto(9660, 3300, 5475, 2715); // "Derivada num ponto"
const QRect FrameDeTodos(9660, 6330, 5475, 4290); // "Derivada em todos os pontos" and "Velocidade"

void Bancada()
{
    Form12& f = Forms::Show<Form12>();
    f.HScroll1->SetValue(0);
    Assentar();

    // The default function, its graph and the right derivative at 2, caught half-way.
    f.DesenharGráfico->click();
    Assentar();
    Guardar(Parte(f, FramesDeCima), "bancada_opcoes");
    DuranteAAnimacao([&] { return AbcissaDoMarcador(f) <= 3.5; }, f.Parar, f.Continuar,
                     [&] { Guardar(Tela(*f.Picture1), "bancada_secante", QSize(220, 220)); },
                     [&] { f.DerivadaDireita->click(); });
    Assentar();
    const QImage inteira = Janela(f);
    Guardar(inteira, "bancada", QSize(480, 480 * inteira.height() / inteira.width()), Contorno::Cinzento);

    // The derivative at all points, caught at x = -4 with the sweep paused.
    f.ApagarGráfico->click();
    f.DesenharGráfico->click();
    Assentar();
    DuranteAAnimacao([&] { return AbcissaDoMarcador(f) >= -4; }, f.Parar1, f.Continuar1,
                     [&] {
                         Guardar(Tela(*f.Picture1), "bancada_todos", QSize(220, 220));
                         Guardar(Parte(f, FrameDeTodos), "bancada_todos_pausa", QSize(274, 215));
                     },
                     [&] { f.Calcular->click(); });
    Assentar();

    // The square root at 0: no left derivative, the right one is infinite.
    f.ApagarGráfico->click();
    Escrever(f.Função1, QStringLiteral("sqr(x)"));
    Escrever(f.Abcissa, QStringLiteral("0"));
    f.DesenharGráfico->click();
    f.DerivadaDireita->click();
    Assentar();
    Guardar(Parte(f, FrameDoPonto), "bancada_infinito", QSize(290, 144));

    // The examples window, opened by "Exemplos".
    Escrever(f.Função1, QStringLiteral("x*(1-cos(x))/2"));
    Escrever(f.Abcissa, QStringLiteral("2"));
    f.Exemplos->click();
    Assentar();
    Form5& exemplos = Forms::Get<Form5>();
    const QImage janela = Janela(exemplos);
    Guardar(janela, "exemplos", QSize(250, 250 * janela.height() / janela.width()), Contorno::Cinzento);
    exemplos.Fechar->click();
    Assentar();
}

// The lesson on its page 8, with the secant paused half-way.
void Licao()
{
    Form9& f = Forms::Show<Form9>();
    Assentar();
    while (f.PaginaActiva < 7) {
        f.Seguinte->click();
        Assentar();
    }
    int passos = 0;
    DuranteAAnimacao([&] { return ++passos >= 150; }, f.Parar, f.Continuar,
                     [&] {
                         const QImage janela = Janela(f);
                         Guardar(janela, "licao", QSize(400, 400 * janela.height() / janela.width()),
                                 Contorno::Cinzento);
                         Guardar(Parte(f, QRect(9540, 9360, 5655, 1320)), "licao_opcoes");
                     },
                     [&] { f.Seguinte->click(); });
    Assentar();
    f.hide();
    f.Fechar();
    Assentar();
}

// The foot of the instructions window, on its page 2.
void Instrucoes()
{
    Form6& f = Forms::Show<Form6>();
    Assentar();
    f.SetaD->click();
    Assentar();
    Guardar(Parte(f, QRect(480, 9540, 8160, 960)), "instrucoes_rodape");
    f.Command1->click();
    Assentar();
}

// The foot of the comments window, on its page 7: Fechar, the page number and the arrows.
void Comentarios()
{
    Form11& f = Forms::Show<Form11>();
    Assentar();
    for (int i = 1; i < 7; ++i)
        f.SetaD->click();
    Assentar();
    Guardar(Parte(f, QRect(300, 9540, 8400, 1020)), "consulta_rodape");
    f.Command1->click();
    Assentar();
}

// The relation window's three graphs with their extrema, inflections and zeros marked.
void DesenharEMarcarTudo(Form13& r)
{
    r.DesenharGráfico->click();
    r.DesenharPrimeira->click();
    r.DesenharSegunda->click();
    r.ExtremosFunção->click();
    r.InflexõesFunção->click();
    r.ZerosPrimeira->click();
    r.ZerosSegunda->click();
}

void Relacao()
{
    Form12& bancada = Forms::Show<Form12>();
    bancada.Relacionar->click();
    Assentar();
    Form13& r = Forms::Get<Form13>();
    Assentar();

    DesenharEMarcarTudo(r);
    Assentar();
    const QImage janela = Janela(r);
    Guardar(janela, "relacao", QSize(440, 440 * janela.height() / janela.width()), Contorno::Cinzento);
    Guardar(Tela(*r.Picture1[1]), "relacao_marcas_f", QSize(180, 180));
    Guardar(Tela(*r.Picture1[3]), "relacao_zeros_f1", QSize(180, 180));
    Guardar(Tela(*r.Picture1[5]), "relacao_zeros_f2", QSize(180, 180));

    // The buttons of the three areas.
    Guardar(Parte(r, QRect(0, 9900, 8100, 1140)), "relacao_botoes_funcao");
    {
        const QImage primeira = Parte(r, QRect(13320, 420, 1755, 5220));
        const QImage segunda = Parte(r, QRect(13320, 5820, 1755, 5220));
        const int entre = 12 * Escala;
        QImage juntas(primeira.width() + segunda.width() + entre, qMax(primeira.height(), segunda.height()),
                      QImage::Format_RGB32);
        juntas.fill(Qt::white);
        QPainter p(&juntas);
        p.drawImage(0, 0, primeira);
        p.drawImage(primeira.width() + entre, 0, segunda);
        p.end();
        Guardar(juntas, "relacao_botoes_derivadas", QSize(220, 312));
    }

    // "Colorir 1": the rise and fall of f beside the sign of f'.
    r.ApagarGráfico1->click();
    r.ApagarPrimeira->click();
    r.ApagarSegunda->click();
    r.ColocarCoresFunção->click();
    r.ColocarCoresPrimeira1->click();
    Assentar();
    Guardar(Tela(*r.Picture1[1]), "colorir1_f", QSize(200, 200));
    Guardar(Tela(*r.Picture1[3]), "colorir1_f1", QSize(200, 200));

    // "Colorir 2": the concavity of f, the rise and fall of f' and the sign of f''.
    r.ApagarGráfico1->click();
    r.ApagarPrimeira->click();
    r.ColocarCoresFunção2->click();
    r.ColocarCoresPrimeira2->click();
    r.ColocarCoresSegunda->click();
    Assentar();
    Guardar(Tela(*r.Picture1[1]), "colorir2_f", QSize(200, 200));
    Guardar(Tela(*r.Picture1[3]), "colorir2_f1", QSize(200, 200));
    Guardar(Tela(*r.Picture1[5]), "colorir2_f2", QSize(200, 200));
    r.Sair->click();
    Assentar();
}

// The screenshots of the desktops' software centres (--montra): whole windows at their own size.
void Montra()
{
    Form2& principal = Forms::Show<Form2>();
    Assentar();
    Guardar(Janela(principal), "janela-principal");

    Form12& f = Forms::Show<Form12>();
    f.HScroll1->SetValue(0);
    f.DesenharGráfico->click();
    f.DerivadaDireita->click();
    Assentar();
    Guardar(Janela(f), "bancada");

    f.Relacionar->click();
    Assentar();
    Form13& r = Forms::Get<Form13>();
    DesenharEMarcarTudo(r);
    Assentar();
    Guardar(Janela(r), "relacao");
    r.Sair->click();
    Assentar();

    Form9& licao = Forms::Show<Form9>();
    Assentar();
    while (licao.PaginaActiva < 8) {
        licao.Seguinte->click();
        Assentar();
    }
    Guardar(Janela(licao), "licao");
}

} // namespace

int main(int argc, char** argv)
{
    // capturas FOLDER, and then, by itself, capturas --2x FOLDER on a screen scaled by 2;
    // capturas --montra FOLDER makes the screenshots of the program's description.
    const bool dupla = argc == 3 && std::strcmp(argv[1], "--2x") == 0;
    const bool montra = argc == 3 && std::strcmp(argv[1], "--montra") == 0;
    if (argc != 2 && !dupla && !montra) {
        std::fprintf(stderr, "usage: capturas [--montra] FOLDER   (run with QT_QPA_PLATFORM=offscreen)\n");
        return 2;
    }
    const char* pasta = argv[argc - 1];
    if (dupla) {
        Escala = 2;
        qputenv("QT_SCALE_FACTOR", "2");
    } else {
        qunsetenv("QT_SCALE_FACTOR");
    }
    Aplicacao app(argc, argv);
    PrepararAplicacao(app);
    DialogSeam::Record();
    Pasta = QDir(QString::fromLocal8Bit(pasta));
    if (!Pasta.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "capturas: cannot make %s\n", pasta);
        return 1;
    }
    if (montra) {
        Montra();
        Forms::Shutdown();
        return Falhas == 0 ? 0 : 1;
    }

    JanelaPrincipal();
    Licao();
    Instrucoes();
    Comentarios();
    Bancada();
    Relacao();

    Forms::Shutdown();
    if (!dupla) {
        std::fflush(stdout);
        const int r = QProcess::execute(QCoreApplication::applicationFilePath(),
                                        {QStringLiteral("--2x"), QString::fromLocal8Bit(pasta)});
        if (r != 0)
            ++Falhas;
    }
    return Falhas == 0 ? 0 : 1;
}
