// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the workbench's plot area: drawn anew from the canvas's operations it is the
// screen pixel for pixel, at four times the ratio it is sharp (numbers four times as tall,
// lines not made of 4 x 4 blocks); the menu that copies and saves it, disabled during an
// animation, reached by the mouse and the keyboard, and its save dialog.
#include "BancadaFixture.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <memory>

#include "canvas/CanvasImage.h"
#include "canvas/CanvasPicture.h"
#include "shell/kit/MenuDaImagem.h"
#include "support/CaseNames.h"

namespace {

struct Estado {
    const char* text;
    const char* expressao;
    // After the graph: 0 nothing, 1 the left derivative at 2, 2 the right one, 3 the sweep, 4
    // radians and the graph again.
    int depois;
};

const Estado Estados[] = {
    {"graph", "x*(1-cos(x))/2", 0},           {"graph with a jump", "int(x)+sqr(abs(x))", 0},
    {"left derivative", "x*(1-cos(x))/2", 1}, {"right derivative", "x^2/4", 2},
    {"sweep of the tangent", "sen(x)", 3},    {"radian axes", "3sen(x)", 4},
};

class ImagemDaBancada : public Bancada, public ::testing::WithParamInterface<Estado> {
protected:
    void Levar(const Estado& e)
    {
        if (e.depois == 4)
            f->EixosRad->click();
        Desenhar(QString::fromUtf8(e.expressao));
        if (e.depois == 1 || e.depois == 2) {
            Escrever(f->Abcissa, QStringLiteral("2"));
            QTest::mouseClick(e.depois == 1 ? f->DerivadaEsquerda : f->DerivadaDireita, Qt::LeftButton);
        } else if (e.depois == 3) {
            f->Calcular->click();
        }
        ASSERT_TRUE(f->DesenharGráfico->isEnabled());
    }
};

// The rows of an image, in a box, that hold a pixel darker than the background.
int InkRows(const QImage& image, const QRect& box)
{
    int first = -1, last = -1;
    for (int y = std::max(0, box.top()); y <= std::min(image.height() - 1, box.bottom()); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(image.width() - 1, box.right()); ++x)
            if (qGray(image.pixel(x, y)) < 160) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return first < 0 ? 0 : last - first + 1;
}

TEST_P(ImagemDaBancada, DrawnAnewAtRatioOneThePictureIsTheScreen)
{
    Levar(GetParam());
    PlotCanvas& tela = *f->Picture1;
    ASSERT_EQ(tela.PixelRatio(), 1);
    const std::unique_ptr<PlotCanvas> copia = tela.Redraw(1);
    ASSERT_TRUE(copia);
    EXPECT_TRUE(copia->ScreenImage() == tela.ScreenImage());
    // On the workbench every step of an animation is erased by inverting it again in black:
    // nothing of it is left, and the picture is a vector one.
    EXPECT_TRUE(CanvasPicture::VectorPossible(tela));
}

TEST_P(ImagemDaBancada, AtFourTimesTheRatioNumbersAreFourTimesAsTallAndLinesAreNotBlocks)
{
    Levar(GetParam());
    PlotCanvas& tela = *f->Picture1;
    const QImage um = CanvasPicture::Raster(tela, 1);
    const QImage quatro = CanvasPicture::Raster(tela, 4);
    ASSERT_EQ(quatro.size(), um.size() * 4);
    // The ordinate number 5, left of the axis: the box around its text position.
    const QPoint canto = tela.PixelOf(-18 * f->Eixos.EscalaX, 5 + 5 * f->Eixos.EscalaY);
    const QRect caixa(canto.x(), canto.y(), 14, 12);
    const int alto = InkRows(um, caixa);
    ASSERT_GT(alto, 3);
    const int alto4 = InkRows(quatro, QRect(caixa.topLeft() * 4, caixa.size() * 4));
    EXPECT_GE(alto4, 4 * alto - 3);
    EXPECT_LE(alto4, 4 * alto + 3);
    // Blocks of 4 x 4 aligned with the layout pixels that hold more than one colour: the
    // graph's points and the slanted lines fall between them.
    int mistos = 0;
    for (int by = 0; by + 4 <= quatro.height(); by += 4)
        for (int bx = 0; bx + 4 <= quatro.width(); bx += 4) {
            const QRgb c = quatro.pixel(bx, by);
            bool misto = false;
            for (int y = by; y < by + 4 && !misto; ++y)
                for (int x = bx; x < bx + 4 && !misto; ++x)
                    misto = quatro.pixel(x, y) != c;
            mistos += misto ? 1 : 0;
        }
    EXPECT_GT(mistos, 200);
    EXPECT_FALSE(quatro == um.scaled(um.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

INSTANTIATE_TEST_SUITE_P(Estados, ImagemDaBancada, ::testing::ValuesIn(Estados),
                         NamedBy<Estado>([](const Estado& e) { return e.text; }));

class MenuDaBancada : public Bancada {
protected:
    MenuDaImagem* Menu() { return MenuDaImagem::De(f->Picture1); }
    QTemporaryDir pasta;
};

TEST_F(MenuDaBancada, TheMenuOpensByMouseMenuKeyAndShiftF10WithNamedCommands)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    MenuDaImagem* menu = Menu();
    ASSERT_TRUE(menu);
    for (int via = 0; via < 3; ++via) {
        SCOPED_TRACE(via);
        if (via == 0) {
            QContextMenuEvent clique(QContextMenuEvent::Mouse, QPoint(100, 100),
                                     f->Picture1->mapToGlobal(QPoint(100, 100)));
            QApplication::sendEvent(f->Picture1, &clique);
        } else {
            f->Picture1->setFocus();
            ASSERT_TRUE(f->Picture1->hasFocus());
            QTest::keyClick(f->Picture1, via == 1 ? Qt::Key_Menu : Qt::Key_F10,
                            via == 1 ? Qt::NoModifier : Qt::ShiftModifier);
        }
        ASSERT_TRUE(menu->Menu()->isVisible());
        QAccessibleInterface* acessivel = QAccessible::queryAccessibleInterface(menu->Menu());
        ASSERT_TRUE(acessivel);
        ASSERT_EQ(acessivel->childCount(), 2);
        EXPECT_EQ(acessivel->child(0)->text(QAccessible::Name), QStringLiteral("Copiar imagem"));
        EXPECT_EQ(acessivel->child(1)->text(QAccessible::Name), QStringLiteral("Guardar imagem…"));
        EXPECT_FALSE(acessivel->child(0)->state().disabled);
        menu->Menu()->hide();
    }
}

TEST_F(MenuDaBancada, DuringAnAnimationTheCommandsAreDisabledAndDoNothing)
{
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    Escrever(f->Abcissa, QStringLiteral("2"));
    QGuiApplication::clipboard()->clear();
    DialogSeam::AnswerSave(SaveAnswer{pasta.filePath(QStringLiteral("durante.png")), 0});
    bool permitido = true, copiarActivo = true;
    NoProximoPasso([&] {
        Menu()->Abrir(QPoint(50, 50));
        permitido = Menu()->Permitido();
        copiarActivo = Menu()->CopiarImagem()->isEnabled() || Menu()->GuardarImagem()->isEnabled();
        Menu()->Copiar();
        Menu()->Guardar();
        Menu()->Menu()->hide();
    });
    QTest::mouseClick(f->DerivadaEsquerda, Qt::LeftButton);
    EXPECT_FALSE(permitido);
    EXPECT_FALSE(copiarActivo);
    EXPECT_TRUE(QGuiApplication::clipboard()->image().isNull());
    EXPECT_TRUE(DialogSeam::SaveRequests().empty());
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("durante.png"))));
    // After it the commands are there again.
    Menu()->Abrir(QPoint(50, 50));
    EXPECT_TRUE(Menu()->CopiarImagem()->isEnabled());
    Menu()->Menu()->hide();
}

TEST_F(MenuDaBancada, CopyPutsThePictureWithItsMarkersOnTheClipboard)
{
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    Escrever(f->Abcissa, QStringLiteral("2"));
    QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
    ASSERT_TRUE(f->Image1[0]->isVisibleTo(f->Picture1));
    Menu()->CopiarImagem()->trigger();
    const QImage copiada = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    const QImage esperada = CanvasPicture::Raster(*f->Picture1, f->Picture1->PixelRatio());
    EXPECT_TRUE(copiada == esperada);
    // The blue marker of P lies over the graph in it, and not on the canvas's own screen.
    const QPoint disco = f->Image1[0]->PixelPosition() + QPoint(8, 8);
    EXPECT_EQ(FromRgb32(copiada.pixel(disco)), Palette::LightBlue);
    EXPECT_NE(FromRgb32(f->Picture1->ScreenImage().pixel(disco)), Palette::LightBlue);
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("image/svg+xml")));
}

TEST_F(MenuDaBancada, SaveProposesTheExpressionAsNameAndWritesPngAtTheChosenSize)
{
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    const QString caminho = pasta.filePath(QStringLiteral("grafico.png"));
    DialogSeam::AnswerSave(SaveAnswer{caminho, 2});
    Menu()->GuardarImagem()->trigger();
    ASSERT_EQ(DialogSeam::SaveRequests().size(), 1u);
    const DialogSeam::SaveRequest& pedido = DialogSeam::SaveRequests()[0];
    EXPECT_EQ(pedido.title, QStringLiteral("Guardar imagem"));
    EXPECT_EQ(QFileInfo(pedido.fileName).fileName(), QStringLiteral("grafico-x(1-cos(x))2.png"));
    EXPECT_EQ(pedido.types, MenuDaImagem::Tipos());
    EXPECT_EQ(pedido.types.size(), 4);
    QImage guardada(caminho);
    ASSERT_FALSE(guardada.isNull());
    EXPECT_EQ(guardada.size(), QSize(4 * f->Picture1->InnerWidth(), 4 * f->Picture1->InnerHeight()));
    EXPECT_TRUE(guardada.convertToFormat(QImage::Format_RGB32) == CanvasPicture::Raster(*f->Picture1, 4));

    // The next dialog opens in the folder saved into; a name without its ending gets it.
    DialogSeam::AnswerSave(SaveAnswer{pasta.filePath(QStringLiteral("ecra")), 0});
    Menu()->Guardar();
    ASSERT_EQ(DialogSeam::SaveRequests().size(), 2u);
    EXPECT_EQ(QDir(DialogSeam::SaveRequests()[1].folder), QDir(pasta.path()));
    EXPECT_EQ(QImage(pasta.filePath(QStringLiteral("ecra.png"))).size(),
              QSize(f->Picture1->InnerWidth(), f->Picture1->InnerHeight()));
}

TEST_F(MenuDaBancada, AFileIsReplacedOnlyAfterTheQuestion)
{
    Desenhar(QStringLiteral("x"));
    const QString caminho = pasta.filePath(QStringLiteral("existe.png"));
    {
        QFile antes(caminho);
        ASSERT_TRUE(antes.open(QIODevice::WriteOnly));
        antes.write("antes");
    }
    DialogSeam::AnswerSave(SaveAnswer{caminho, 0});
    DialogSeam::AnswerQuestion(false);
    Menu()->Guardar();
    ASSERT_EQ(DialogSeam::Questions().size(), 1u);
    EXPECT_TRUE(DialogSeam::Questions()[0].text.contains(QStringLiteral("existe.png")));
    EXPECT_EQ(QFileInfo(caminho).size(), 5);

    DialogSeam::AnswerSave(SaveAnswer{caminho, 0});
    DialogSeam::AnswerQuestion(true);
    Menu()->Guardar();
    EXPECT_FALSE(QImage(caminho).isNull());
    // A cancelled dialog writes nothing.
    DialogSeam::AnswerSave(std::nullopt);
    Menu()->Guardar();
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(MenuDaBancada, SvgHoldsTheGraphAsPathsAndTheNumbersAsText)
{
    Desenhar(QStringLiteral("x*(1-cos(x))/2"));
    const QString caminho = pasta.filePath(QStringLiteral("grafico.svg"));
    DialogSeam::AnswerSave(SaveAnswer{caminho, 3});
    Menu()->Guardar();
    QFile ficheiro(caminho);
    ASSERT_TRUE(ficheiro.open(QIODevice::ReadOnly));
    const QByteArray svg = ficheiro.readAll();
    EXPECT_TRUE(svg.contains("<path"));
    EXPECT_TRUE(svg.contains(">12<") || svg.contains(" 12 <"));
    // The arrowheads lie over the canvas as pictures.
    EXPECT_TRUE(svg.contains("<image"));
    EXPECT_TRUE(DialogSeam::Questions().empty());
    QSvgRenderer desenho(svg);
    EXPECT_TRUE(desenho.isValid());
    EXPECT_EQ(desenho.defaultSize(), QSize(f->Picture1->InnerWidth(), f->Picture1->InnerHeight()));
}

// File names from the expression: the characters a file system refuses are left out.
struct NomeCaso {
    const char* text;
    const char* nome;
};

const NomeCaso Nomes[] = {
    {"grafico-x*(1-cos(x))/2", "grafico-x(1-cos(x))2"},
    {"grafico-1/x", "grafico-1x"},
    {"grafico-a\\b:c*d?e\"f<g>h|i", "grafico-abcdefghi"},
    {"grafico-x\tx\ny", "grafico-xxy"},
    {"grafico-", "grafico"},
    {"grafico-x.", "grafico-x"},
    {"", "grafico"},
    {"grafico-sen(x)^2 + 3", "grafico-sen(x)^2 + 3"},
};

class NomeDoFicheiro : public ::testing::TestWithParam<NomeCaso> { };

TEST_P(NomeDoFicheiro, LeavesOutWhatAFileSystemRefuses)
{
    EXPECT_EQ(MenuDaImagem::NomeDeFicheiro(QString::fromUtf8(GetParam().text)), QString::fromUtf8(GetParam().nome));
}

INSTANTIATE_TEST_SUITE_P(Nomes, NomeDoFicheiro, ::testing::ValuesIn(Nomes),
                         NamedBy<NomeCaso>([](const NomeCaso& c) { return c.text; }));

} // namespace
