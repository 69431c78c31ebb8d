// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/MenuDaImagem.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>

#include "canvas/CanvasPicture.h"
#include "canvas/PlotCanvas.h"
#include "shell/kit/Animacao.h"
#include "shell/kit/Dialogs.h"

namespace {

// Gives a plot canvas a context menu that copies its picture to the clipboard or saves it to a
// file. The menu object filters the canvas's events, opens the menu on a request by mouse or
// keyboard, and asks the window's animation whether the commands may run. Saving goes from the
// proposed name through the dialog and the questions about the ending and the format to Escrever,
// which draws the picture anew in the chosen type. The canvas must be recording its drawing, which
// the constructor turns on.
const QString TituloGuardar = QStringLiteral("Guardar imagem");

// The order is that of Tipos(): the index the save dialog gives back is used as one of these
// values, so the two must change together.
enum Tipo { PngEcra, Png2, Png4, Svg };

} // namespace

// The new object is made a child of the canvas, which deletes it; the caller need not keep the
// pointer.
MenuDaImagem* MenuDaImagem::Ligar(PlotCanvas* tela, Nome nome, const Animacao* animacao)
{
    return new MenuDaImagem(tela, std::move(nome), animacao);
}

// Looks among the canvas's direct children by type, so no separate register of menus is kept. A
// null canvas gives null.
MenuDaImagem* MenuDaImagem::De(const PlotCanvas* tela)
{
    return tela ? tela->findChild<MenuDaImagem*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

MenuDaImagem::MenuDaImagem(PlotCanvas* canvas, Nome base, const Animacao* passos)
    : QObject(canvas), tela(canvas), nome(std::move(base)), animacao(passos)
{
    // A plot area takes the focus by a click or Tab, so that the keys of the menu reach it.
    // The canvas keeps the operations of its drawing from now on, to draw its picture anew.
    tela->SetRecording(true);
    tela->setFocusPolicy(Qt::StrongFocus);
    tela->setContextMenuPolicy(Qt::DefaultContextMenu);
    tela->installEventFilter(this);
    menu = new QMenu(tela);
    menu->setAccessibleName(QStringLiteral("Imagem"));
    copiar = menu->addAction(QStringLiteral("Copiar imagem"));
    copiar->setToolTip(QStringLiteral("Copiar a imagem do gráfico para a área de transferência."));
    guardar = menu->addAction(QStringLiteral("Guardar imagem…"));
    guardar->setToolTip(QStringLiteral("Guardar a imagem do gráfico num ficheiro PNG ou SVG."));
    connect(copiar, &QAction::triggered, this, &MenuDaImagem::Copiar);
    connect(guardar, &QAction::triggered, this, &MenuDaImagem::Guardar);
}

// Asked anew each time, since an animation can start or end at any moment; a window without one is
// always allowed.
bool MenuDaImagem::Permitido() const { return !(animacao && animacao->EmCurso()); }

bool MenuDaImagem::eventFilter(QObject* objecto, QEvent* evento)
{
    if (objecto == tela && evento->type() == QEvent::ContextMenu) {
        auto* pedido = static_cast<QContextMenuEvent*>(evento);
        // A request from the keyboard has no pointer position that matters, so the menu opens at
        // the middle of the canvas.
        Abrir(pedido->reason() == QContextMenuEvent::Mouse ? pedido->pos() : tela->rect().center());
        return true;
    }
    if (objecto == tela && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool menuKey = tecla->key() == Qt::Key_Menu && tecla->modifiers() == Qt::NoModifier;
        const bool shiftF10 = tecla->key() == Qt::Key_F10 && tecla->modifiers() == Qt::ShiftModifier;
        if (menuKey || shiftF10) {
            Abrir(tela->rect().center());
            // Stops the key here, so that the canvas does not handle it as well.
            return true;
        }
    }
    return QObject::eventFilter(objecto, evento);
}

// The commands are enabled or disabled once, as the menu opens. popup returns without waiting for
// a choice, so an animation may start with the menu still open; that is why Copiar and Guardar ask
// Permitido again.
void MenuDaImagem::Abrir(const QPoint& onde)
{
    const bool permitido = Permitido();
    copiar->setEnabled(permitido);
    guardar->setEnabled(permitido);
    menu->popup(tela->mapToGlobal(onde));
    menu->setActiveAction(permitido ? copiar : nullptr);
}

void MenuDaImagem::Copiar()
{
    if (!Permitido())
        return;
    auto* dados = new QMimeData;
    // At the screen's ratio, as the area shows it; an SVG beside it where one shows it exactly.
    dados->setImageData(CanvasPicture::Raster(*tela, tela->PixelRatio()));
    if (CanvasPicture::VectorPossible(*tela))
        dados->setData(QStringLiteral("image/svg+xml"), CanvasPicture::Svg(*tela, nome ? nome() : QString()));
    // The clipboard takes ownership of the data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(dados);
}

const QStringList& MenuDaImagem::Tipos()
{
    static const QStringList tipos{
        QStringLiteral("Imagem PNG, do tamanho do ecrã (*.png)"),
        QStringLiteral("Imagem PNG, duas vezes maior (*.png)"),
        QStringLiteral("Imagem PNG, quatro vezes maior (*.png)"),
        QStringLiteral("Desenho vectorial SVG (*.svg)"),
    };
    return tipos;
}

// Drops the refused characters first, then trims the ends, as dropping one can bring a blank or a
// point to an end. "  f(x) = 1/x. -" loses its slash, then "-", " " and "." from the end and the
// two blanks in front, leaving "f(x) = 1x".
QString MenuDaImagem::NomeDeFicheiro(const QString& base)
{
    static const QString recusados = QStringLiteral("/\\:*?\"<>|");
    QString limpo;
    for (const QChar c : base) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control || recusados.contains(c))
            continue;
        limpo.append(c);
    }
    // Blanks and points at the ends (and a dash left hanging) are refused or lost by some
    // file systems.
    while (
        !limpo.isEmpty()
        && (limpo.back() == QLatin1Char(' ') || limpo.back() == QLatin1Char('.') || limpo.back() == QLatin1Char('-')))
        limpo.chop(1);
    while (!limpo.isEmpty() && (limpo.front() == QLatin1Char(' ') || limpo.front() == QLatin1Char('.')))
        limpo.remove(0, 1);
    limpo.truncate(120);
    return limpo.isEmpty() ? QStringLiteral("grafico") : limpo;
}

QString MenuDaImagem::Pasta() { return SaveFolder(QStandardPaths::PicturesLocation); }

void MenuDaImagem::Guardar()
{
    if (!Permitido())
        return;
    const QString base = NomeDeFicheiro(nome ? nome() : QString());
    const QString pasta = Pasta();
    const QString proposto = QDir(pasta).filePath(base + QStringLiteral(".png"));
    const std::optional<SaveAnswer> resposta
        = AskSaveFile(tela, {TituloGuardar, proposto, Tipos(), PngEcra, {}}, pasta);
    if (!resposta)
        return;
    // Keeps the index within the list of types, so that it can be compared with the values of Tipo
    // below.
    int tipo = std::clamp(resposta->type, 0, int(Tipos().size()) - 1);
    QString caminho = resposta->path;
    // A name without its ending gets the type's, and a file of that name was not asked about.
    const auto completar = [&](const QString& sufixo) {
        if (caminho.endsWith(sufixo, Qt::CaseInsensitive))
            return true;
        caminho += sufixo;
        return !QFileInfo::exists(caminho) || AskReplaceFile(tela, caminho, TituloGuardar);
    };
    // "curva" saved as SVG becomes "curva.svg". If a file of that name exists and the user
    // declines to replace it, nothing is written.
    if (!completar(tipo == Svg ? QStringLiteral(".svg") : QStringLiteral(".png")))
        return;
    if (tipo == Svg && !CanvasPicture::VectorPossible(*tela)) {
        // Lines drawn by inverting what lies beneath have no vector form: PNG is offered.
        if (!AskYesNo(tela,
                      QStringLiteral("Esta imagem tem linhas desenhadas por inversão das cores do que está por "
                                     "baixo, que um desenho vectorial SVG não consegue reproduzir.\n"
                                     "Quer guardá-la em PNG, quatro vezes maior?"),
                      TituloGuardar))
            return;
        // At this point the path surely ends in ".svg", in either case of letters, so cutting four
        // characters takes off just that ending: "curva.svg" becomes "curva", then "curva.png".
        tipo = Png4;
        caminho.chop(4);
        if (!completar(QStringLiteral(".png")))
            return;
    }
    if (!Escrever(caminho, tipo))
        ShowMessage(tela,
                    QStringLiteral("Não foi possível guardar a imagem em %1.").arg(QDir::toNativeSeparators(caminho)),
                    MessageIcon::Information, TituloGuardar);
}

bool MenuDaImagem::Escrever(const QString& caminho, int tipo)
{
    if (tipo == Svg) {
        QFile ficheiro(caminho);
        const QByteArray svg = CanvasPicture::Svg(*tela, nome ? nome() : QString());
        // A write that takes fewer bytes than the drawing has counts as a failure, like a file
        // that cannot be opened, and Guardar then tells the user.
        return ficheiro.open(QIODevice::WriteOnly | QIODevice::Truncate) && ficheiro.write(svg) == svg.size();
    }
    // PngEcra falls to the last branch and follows the ratio of the canvas; the other two are
    // fixed, whatever the screen.
    const double racio = tipo == Png2 ? 2.0 : tipo == Png4 ? 4.0 : tela->PixelRatio();
    QImage imagem = CanvasPicture::Raster(*tela, racio);
    // Shown at the layout size in a document that reads the resolution.
    const int pontosPorMetro = int(std::lround(96 / 0.0254 * racio));
    // There are 0.0254 metres in an inch, so 96 dots an inch are about 3780 a metre. At twice the
    // size it is 7559: twice the pixels at twice the density, hence the same printed size.
    imagem.setDotsPerMeterX(pontosPorMetro);
    imagem.setDotsPerMeterY(pontosPorMetro);
    QImageWriter escritor(caminho, "png");
    return escritor.write(imagem);
}
