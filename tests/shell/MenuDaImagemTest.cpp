// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu of the plot areas on a canvas of its own: a picture a vector file cannot show is
// offered as PNG instead of SVG; the lesson and the examples window carry the menu too.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/Form5.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/MenuDaImagem.h"
#include "shell/kit/Window.h"

namespace {

// Drives the picture menu of a plot canvas with the dialogs replaced by recorded, prepared
// answers. A test queues an answer in DialogSeam, calls Guardar, and then looks at the files
// written and at the questions, messages and save requests recorded. DialogSeam is shared by all
// the tests, so it is reset before and after use, and an answer must be in place before the
// Guardar that needs it.
class MenuDaImagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        DialogSeam::Reset();
        DialogSeam::Record();
        tela.resize(104, 104);
        // Fixes the pixel ratio so that the canvas does not depend on the screen the test runs on.
        tela.ForcePixelRatio(1);
        menu = MenuDaImagem::Ligar(&tela, [] { return QStringLiteral("grafico-x/2"); });
        tela.SetBackground(Palette::White);
        tela.SetWorldWindow(-10, 10, 10, -10);
        tela.DrawSegment(-9, 0, 9, 0);
    }
    void TearDown() override { DialogSeam::Reset(); }

    // A step of an animation left on the canvas: its lines invert what lies beneath.
    void PassoDeixado()
    {
        tela.SetDrawMode(DrawMode::NotMergePen);
        tela.DrawSegment(-5, -5, 5, 5, Palette::LightBlue);
        // Returns to plain drawing, so that later segments are not inverted as well. The picture
        // already drawn keeps the inverted line.
        tela.SetDrawMode(DrawMode::Copy);
    }

    PlotCanvas tela;
    MenuDaImagem* menu = nullptr;
    // A fresh directory for the test, deleted with the fixture, so files saved by one test cannot
    // be found by another.
    QTemporaryDir pasta;
};

TEST_F(MenuDaImagemTest, AVectorPictureIsSavedAsSvgWithoutAQuestion)
{
    DialogSeam::AnswerSave(SaveAnswer{pasta.filePath(QStringLiteral("a.svg")), 3});
    menu->Guardar();
    EXPECT_TRUE(DialogSeam::Questions().empty());
    QFile svg(pasta.filePath(QStringLiteral("a.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg"));
}

TEST_F(MenuDaImagemTest, ARasterPictureAskedAsSvgIsOfferedAsPng)
{
    PassoDeixado();
    // Refusal comes first on purpose: it must leave no b.png, which could not be checked once the
    // accepted run had written that file to the same directory.
    for (const bool aceita : {false, true}) {
        SCOPED_TRACE(aceita);
        DialogSeam::Reset();
        DialogSeam::AnswerSave(SaveAnswer{pasta.filePath(QStringLiteral("b.svg")), 3});
        DialogSeam::AnswerQuestion(aceita);
        menu->Guardar();
        // Fatal, because the next line reads the first question and must not index an empty list.
        ASSERT_EQ(DialogSeam::Questions().size(), 1u);
        EXPECT_TRUE(DialogSeam::Questions()[0].text.contains(QStringLiteral("PNG")));
        EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("b.svg"))));
        const QImage png(pasta.filePath(QStringLiteral("b.png")));
        EXPECT_EQ(png.isNull(), !aceita);
        if (aceita) {
            EXPECT_EQ(png.size(), QSize(400, 400));
            // The inverted line is there, as on the screen.
            const QImage quatro = png.convertToFormat(QImage::Format_RGB32);
            EXPECT_NE(quatro.pixel(200, 200), tela.ScreenImage().pixel(0, 0));
        }
    }
}

TEST_F(MenuDaImagemTest, AFailedWriteIsReported)
{
    // The directories nao/existe are not created inside the temporary one, so the file cannot be
    // opened for writing.
    DialogSeam::AnswerSave(SaveAnswer{pasta.filePath(QStringLiteral("nao/existe/c.png")), 0});
    menu->Guardar();
    ASSERT_EQ(DialogSeam::Messages().size(), 1u);
    EXPECT_TRUE(DialogSeam::Messages()[0].text.startsWith(QStringLiteral("Não foi possível guardar a imagem")));
}

TEST(MenuDasJanelas, TheLessonAndTheExamplesCarryTheMenu)
{
    // This test has no fixture, so it clears the windows and the dialog records itself, here and
    // again at its end.
    Forms::ResetForTests();
    DialogSeam::Reset();
    DialogSeam::Record();
    Form9& licao = Forms::Show<Form9>();
    ASSERT_TRUE(MenuDaImagem::De(licao.Picture1));
    // An empty answer stands for a cancelled dialog: the request with its suggested file name is
    // still recorded, but no path is given to save to.
    DialogSeam::AnswerSave(std::nullopt);
    MenuDaImagem::De(licao.Picture1)->Guardar();
    ASSERT_EQ(DialogSeam::SaveRequests().size(), 1u);
    EXPECT_TRUE(
        DialogSeam::SaveRequests()[0].fileName.endsWith(QStringLiteral("licao-pagina-%1.png").arg(licao.PaginaActiva)));

    Form5& exemplos = Forms::Show<Form5>();
    int comMenu = 0;
    for (PlotCanvas* tela : exemplos.findChildren<PlotCanvas*>())
        comMenu += MenuDaImagem::De(tela) ? 1 : 0;
    // One for each of the window's six large pictures; a canvas found without the menu adds
    // nothing to the count.
    EXPECT_EQ(comMenu, 6);
    ASSERT_TRUE(MenuDaImagem::De(exemplos.Image1));
    DialogSeam::AnswerSave(std::nullopt);
    MenuDaImagem::De(exemplos.Image1)->Guardar();
    // The picture shows 5sen(x)/x; the slash, a path separator, is dropped from the suggested
    // name. The last request is read because the list still holds the lesson's.
    EXPECT_TRUE(DialogSeam::SaveRequests().back().fileName.endsWith(QStringLiteral("grafico-5sen(x)x.png")));
    DialogSeam::Reset();
    Forms::ResetForTests();
}

} // namespace
