// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The relation window driven as a student would: type into Função1, click a button, read
// the pixels of the canvases and the messages through the dialog seam.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPoint>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "canvas/Fonts.h"
#include "canvas/PlotCanvas.h"
#include "interpreter/InterpreterError.h"
#include "interpreter/clsEquation.h"
#include "relation/Form13.h"
#include "shell/Form5.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "shell/kit/Window.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

using Handler = void (Form13::*)();

const Colour Azul = Palette::LightBlue;
const Colour Verde = Palette::LightGreen;
const Colour Vermelho = Palette::LightRed;
const Colour Ciano = Palette::LightCyan;
const Colour Magenta = Palette::LightMagenta;

// A blob of pixels of one colour, with its centre in world coordinates.
struct Mancha {
    double x = 0;
    double y = 0;
    int pixels = 0;
};

class Form13Test : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        janela = &Forms::Show<Form13>();
    }

    void Correr(const QString& expressao, Handler handler)
    {
        janela->Função1->SetText(expressao);
        std::invoke(handler, janela);
    }

    PlotCanvas& Tela(int i) { return *janela->Picture1[i]; }

    // Every pixel of the kept image of a canvas holding the colour.
    static std::vector<QPoint> Pixels(const PlotCanvas& tela, Colour cor)
    {
        const QImage img = tela.KeptImage();
        std::vector<QPoint> out;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (FromRgb32(img.pixel(x, y)) == cor)
                    out.emplace_back(x, y);
        return out;
    }

    static bool Tem(const PlotCanvas& tela, double x, double y, Colour cor)
    {
        const QPoint p = tela.PixelOf(x, y);
        return FromRgb32(tela.KeptImage().pixel(p)) == cor;
    }

    // The blobs of a colour (pixels joined by their sides or corners), left to right.
    static std::vector<Mancha> Manchas(const PlotCanvas& tela, Colour cor)
    {
        const QImage img = tela.KeptImage();
        std::vector<char> visto(size_t(img.width()) * img.height(), 0);
        std::vector<Mancha> out;
        const auto de = [&](int x, int y) { return FromRgb32(img.pixel(x, y)) == cor; };
        for (int x0 = 0; x0 < img.width(); ++x0)
            for (int y0 = 0; y0 < img.height(); ++y0) {
                if (visto[size_t(y0) * img.width() + x0] || !de(x0, y0))
                    continue;
                std::vector<QPoint> pilha{{x0, y0}};
                visto[size_t(y0) * img.width() + x0] = 1;
                double sx = 0, sy = 0;
                int n = 0;
                while (!pilha.empty()) {
                    const QPoint p = pilha.back();
                    pilha.pop_back();
                    sx += p.x() + 0.5;
                    sy += p.y() + 0.5;
                    ++n;
                    for (int dx = -1; dx <= 1; ++dx)
                        for (int dy = -1; dy <= 1; ++dy) {
                            const int nx = p.x() + dx, ny = p.y() + dy;
                            if (nx < 0 || ny < 0 || nx >= img.width() || ny >= img.height())
                                continue;
                            char& v = visto[size_t(ny) * img.width() + nx];
                            if (!v && de(nx, ny)) {
                                v = 1;
                                pilha.emplace_back(nx, ny);
                            }
                        }
                }
                const double px = sx / n, py = sy / n;
                out.push_back({tela.WorldLeft() + px * tela.ScaleX(), tela.WorldTop() + py * tela.ScaleY(), n});
            }
        return out;
    }

    // A narrow world window on an area's canvases, so that samples 0.001 apart fall on
    // different pixels.
    void Ampliar(int area, double meiaLargura)
    {
        for (int i : {2 * area - 1, 2 * area})
            Tela(i).SetWorldWindow(-meiaLargura, meiaLargura, meiaLargura, -meiaLargura);
    }

    static const std::vector<RecordedMessage>& Mensagens() { return DialogSeam::Messages(); }

    Form13* janela = nullptr;
};

// --- Layout -------------------------------------------------------------------------------

struct BotaoEsperado {
    PictureButton* Form13::*botao;
    Frame* Form13::*moldura;
    int left, top;
    const char* caption;
    const char* tooltip;
};

TEST_F(Form13Test, EveryButtonHasItsPlaceCaptionTooltipAndPicture)
{
    const BotaoEsperado botoes[] = {
        {&Form13::DesenharGráfico, &Form13::Frame2, 180, 300, "Desenhar",
         "Desenhar o gráfico da função cuja expressão analítica foi escrita."},
        {&Form13::ColocarCoresFunção, &Form13::Frame2, 1057, 300, "Colorir 1",
         "Colorir o gráfico para compará-lo com o da primeira derivada (com Colorir 1)."},
        {&Form13::ColocarCoresFunção2, &Form13::Frame2, 1934, 300, "Colorir 2",
         "Colorir o gráfico para compará-lo com o da segunda derivada (com Colorir 2)."},
        {&Form13::ApagarGráfico1, &Form13::Frame2, 2811, 300, "Apagar", "Apagar o gráfico da função."},
        {&Form13::CorDoGráfico, &Form13::Frame2, 3688, 300, "Cor", "Mudar a cor do gráfico da função."},
        {&Form13::CorDoFundo, &Form13::Frame2, 4565, 300, "Fundo", "Mudar a cor do fundo do gráfico da função."},
        {&Form13::EixosRad, &Form13::Frame2, 5442, 300, "Radianos", "Graduar os eixos das abcissas em radianos."},
        {&Form13::ExtremosFunção, &Form13::Frame2, 6319, 300, "Extremos",
         "Assinalar os extremos relativos no gráfico da função."},
        {&Form13::InflexõesFunção, &Form13::Frame2, 7200, 300, "Inflexões",
         "Assinalar os pontos de inflexão no gráfico da função."},
        {&Form13::DesenharPrimeira, &Form13::Frame4, 120, 600, "Desenhar",
         "Desenhar o gráfico da primeira derivada da função."},
        {&Form13::ApagarPrimeira, &Form13::Frame4, 900, 600, "Apagar",
         "Apagar o gráfico da primeira derivada da função."},
        {&Form13::ColocarCoresPrimeira1, &Form13::Frame4, 120, 1800, "Colorir 1",
         "Colorir o gráfico para compará-lo com o da função (com Colorir 1)."},
        {&Form13::ColocarCoresPrimeira2, &Form13::Frame4, 900, 1800, "Colorir 2",
         "Colorir o gráfico para compará-lo com o da função (com Colorir 2)."},
        {&Form13::EixosRad1, &Form13::Frame4, 120, 3000, "Radianos", "Graduar os eixos das abcissas em radianos."},
        {&Form13::ZerosPrimeira, &Form13::Frame4, 900, 3000, "Zeros", "Assinalar os zeros da primeira derivada."},
        {&Form13::CorPrimeira, &Form13::Frame4, 120, 4200, "Cor",
         "Mudar a cor do gráfico da primeira derivada da função."},
        {&Form13::CorFundoPrimeira, &Form13::Frame4, 900, 4200, "Fundo",
         "Mudar a cor do fundo do gráfico da primeira derivada da função."},
        {&Form13::DesenharSegunda, &Form13::Frame5, 120, 780, "Desenhar",
         "Desenhar o gráfico da segunda derivada da função."},
        {&Form13::ApagarSegunda, &Form13::Frame5, 900, 780, "Apagar",
         "Apagar o gráfico da segunda derivada da função."},
        {&Form13::ColocarCoresSegunda, &Form13::Frame5, 180, 2100, "Colorir 2",
         "Colorir o gráfico para compará-lo com o da função (com Colorir 2)."},
        {&Form13::EixosRad2, &Form13::Frame5, 900, 2100, "Radianos", "Graduar os eixos das abcissas em radianos."},
        {&Form13::ZerosSegunda, &Form13::Frame5, 540, 3120, "Zeros", "Assinalar os zeros da segunda derivada."},
        {&Form13::CorSegunda, &Form13::Frame5, 120, 4200, "Cor",
         "Mudar a cor do gráfico da segunda derivada da função."},
        {&Form13::CorFundoSegunda, &Form13::Frame5, 900, 4200, "Fundo",
         "Mudar a cor do fundo do gráfico da segunda derivada da função."},
    };
    for (const BotaoEsperado& e : botoes) {
        PictureButton* b = janela->*e.botao;
        SCOPED_TRACE(e.caption);
        SCOPED_TRACE(e.tooltip);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->parentWidget(), janela->*e.moldura);
        EXPECT_EQ(b->geometry(), QRect(Twips(e.left), Twips(e.top), Twips(615), Twips(615)));
        EXPECT_EQ(b->Caption(), QString::fromUtf8(e.caption));
        EXPECT_EQ(b->toolTip(), QString::fromUtf8(e.tooltip));
        EXPECT_TRUE(QSvgRenderer(b->Picture()).isValid()) << b->Picture().toStdString();
    }
    EXPECT_EQ(janela->Sair->Caption(), QStringLiteral("Sair "));
    EXPECT_EQ(janela->Sair->toolTip(), QStringLiteral("Sair do programa."));
    EXPECT_TRUE(QSvgRenderer(janela->Sair->Picture()).isValid());
}

TEST_F(Form13Test, FramesAndLabelsHaveTheirPlaces)
{
    const struct {
        QWidget* controlo;
        QWidget* dentro;
        int left, top, width, height; // 0: sized to its text
    } lugares[] = {
        {janela->Label4, janela->Client(), 960, 240, 5805, 525},
        {janela->Sair, janela->Client(), 7320, 180, 735, 735},
        {janela->Frame1, janela->Client(), 60, 960, 8000, 780},
        {janela->Label3, janela->Frame1, 420, 360, 0, 0},
        {janela->Label5, janela->Frame1, 3360, 360, 0, 0},
        {janela->Função1, janela->Frame1, 3720, 360, 3795, 285},
        {janela->Frame2, janela->Client(), 60, 9960, 7995, 1035},
        {janela->Label2, janela->Client(), 8280, 360, 4995, 195},
        {janela->Frame4, janela->Client(), 13380, 480, 1635, 5115},
        {janela->Label1, janela->Client(), 8280, 5760, 4995, 195},
        {janela->Frame5, janela->Client(), 13380, 5880, 1635, 5115},
    };
    for (const auto& l : lugares) {
        SCOPED_TRACE(l.controlo->accessibleName().toStdString());
        EXPECT_EQ(l.controlo->parentWidget(), l.dentro);
        EXPECT_EQ(l.controlo->pos(), QPoint(Twips(l.left), Twips(l.top)));
        if (l.width > 0) {
            EXPECT_EQ(l.controlo->size(), QSize(Twips(l.width), Twips(l.height)));
        }
    }
    EXPECT_EQ(janela->Client()->size(), QSize(Twips(15165), Twips(11100)));
    EXPECT_EQ(janela->Caption(), QStringLiteral("VARELTA"));
    EXPECT_EQ(janela->Função1->toolTip(), QStringLiteral("Escreva aqui a expressão analítica da função."));
    EXPECT_EQ(janela->Frame2->Caption(), QStringLiteral("Função"));
    EXPECT_EQ(janela->Frame4->Caption(), QStringLiteral("1ª derivada"));
    EXPECT_EQ(janela->Frame5->Caption(), QStringLiteral("2ª derivada"));
}

// The faces, sizes, weights and colours of the texts, and the centred titles.
TEST_F(Form13Test, TextsHaveTheirFacesAndColours)
{
    const struct {
        QWidget* controlo;
        const char* face;
        double pontos;
        bool negrito;
        Colour cor;
        bool centrado;
    } textos[] = {
        {janela->Label4, "Comic Sans MS", 18, true, Palette::LightRed, true},
        {janela->Label3, "MS Sans Serif", 8.25, true, Azul, false},
        {janela->Label5, "MS Sans Serif", 8.25, true, Azul, false},
        {janela->Label2, "MS Sans Serif", 8.25, true, Azul, true},
        {janela->Label1, "MS Sans Serif", 8.25, true, Azul, true},
        {janela->Sair, "MS Serif", 6.75, false, Palette::Black, false},
        {janela->DesenharGráfico, "MS Serif", 6, false, Palette::Black, false},
        {janela->CorFundoSegunda, "MS Serif", 6, false, Palette::Black, false},
    };
    for (const auto& t : textos) {
        SCOPED_TRACE(t.controlo->accessibleName().toStdString());
        const QFont esperada = FontFor(QString::fromUtf8(t.face), t.pontos, t.negrito);
        EXPECT_EQ(t.controlo->font().family(), esperada.family());
        EXPECT_EQ(t.controlo->font().pixelSize(), esperada.pixelSize());
        EXPECT_EQ(t.controlo->font().bold(), t.negrito);
        if (const auto* l = qobject_cast<QLabel*>(t.controlo)) {
            EXPECT_EQ(FromQColor(l->palette().color(QPalette::WindowText)), t.cor);
            EXPECT_EQ(l->alignment().testFlag(Qt::AlignHCenter), t.centrado);
        }
    }
}

TEST_F(Form13Test, OpensWithItsExpressionLiveCanvasesAndAxes)
{
    EXPECT_EQ(janela->Função1->Text(), QStringLiteral("x*(1-cos(x))"));
    EXPECT_EQ(janela->Label4->Caption(), QStringLiteral("RELAÇÃO FUNÇÃO/VARELTA"));
    EXPECT_EQ(janela->Label2->Caption(), QStringLiteral("Função  1ª derivada"));
    EXPECT_EQ(janela->Label1->Caption(), QStringLiteral("Função  2ª derivada"));
    EXPECT_EQ(janela->Label3->Caption(), QStringLiteral("Expressão analítica da função:"));
    EXPECT_EQ(janela->Label5->Caption(), QStringLiteral("y ="));
    const struct {
        int tela, left, top, lado;
    } telas[] = {{1, 60, 1800, 8000},  {2, 60, 1800, 8000},   {3, 8280, 600, 5000},
                 {4, 8280, 600, 5000}, {5, 8280, 6000, 5000}, {6, 8280, 6000, 5000}};
    for (const auto& t : telas) {
        SCOPED_TRACE(t.tela);
        PlotCanvas& tela = Tela(t.tela);
        EXPECT_EQ(tela.geometry(), QRect(Twips(t.left), Twips(t.top), Twips(t.lado), Twips(t.lado)));
        EXPECT_EQ(tela.Persistent(), t.tela % 2 == 1);
        EXPECT_EQ(tela.isVisible(), t.tela % 2 == 0);
        EXPECT_EQ(tela.WorldLeft(), -10);
        EXPECT_EQ(tela.WorldTop(), 10);
        EXPECT_EQ(tela.Background(), Palette::White);
        // The axes are drawn: the origin is black.
        EXPECT_EQ(tela.PixelAt(0, 0), Palette::Black);
    }
    EXPECT_EQ(janela->EixoRad, 0);
    EXPECT_EQ(janela->CommonDialog1.Value(), Palette::LightBlue);
    EXPECT_EQ(janela->CommonDialog6.Value(), Palette::White);
}

TEST_F(Form13Test, EachPlotAreaIsAPictureThatSaysWhatItShows)
{
    // Both canvases of an area are named and described alike: whichever is shown, a screen
    // reader hears the same.
    const auto descricao = [this](int area) {
        const QString guardada
            = QAccessible::queryAccessibleInterface(&Tela(2 * area - 1))->text(QAccessible::Description);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&Tela(2 * area))->text(QAccessible::Description), guardada);
        return guardada.toStdString();
    };
    for (int i = 1; i <= 6; ++i) {
        QAccessibleInterface* tela = QAccessible::queryAccessibleInterface(&Tela(i));
        EXPECT_EQ(tela->role(), QAccessible::Graphic) << i;
        EXPECT_FALSE(tela->text(QAccessible::Name).contains(QStringLiteral("a desenhar"))) << i;
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&Tela(2))->text(QAccessible::Name),
              QStringLiteral("Gráfico da função"));
    EXPECT_EQ(descricao(1), "Eixos, sem gráfico");
    janela->Função1->SetText(QStringLiteral("x^3"));
    janela->DesenharGráfico->click();
    janela->ExtremosFunção->click();
    janela->DesenharPrimeira->click();
    janela->ZerosPrimeira->click();
    EXPECT_EQ(descricao(1), "Gráfico de x^3; extremos relativos assinalados");
    EXPECT_EQ(descricao(2), "Gráfico da primeira derivada de x^3; zeros assinalados");
    EXPECT_EQ(descricao(3), "Eixos, sem gráfico");
    janela->ApagarGráfico1->click();
    EXPECT_EQ(descricao(1), "Eixos, sem gráfico");
    EXPECT_EQ(descricao(2), "Gráfico da primeira derivada de x^3; zeros assinalados");
    janela->EixosRad1->click();
    EXPECT_EQ(descricao(2), "Eixos, sem gráfico");
    // A refused expression draws nothing and says nothing new.
    janela->Função1->SetText(QString());
    janela->DesenharSegunda->click();
    EXPECT_EQ(descricao(3), "Eixos, sem gráfico");
}

// --- The graphs ---------------------------------------------------------------------------

TEST_F(Form13Test, DrawsFThenShowsTheKeptCanvas)
{
    Correr(QStringLiteral("x*(1-cos(x))"), &Form13::DesenharGráfico_Click);
    EXPECT_TRUE(Tela(1).isVisible());
    EXPECT_FALSE(Tela(2).isVisible());
    for (double x : {-5.0, -1.5, 2.0, 4.0}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Tem(Tela(1), x, x * (1 - std::cos(x)), Azul));
    }
    EXPECT_TRUE(Mensagens().empty());
}

// Values at or beyond +-8 are never drawn, and a sample of exactly 0 is left out.
TEST_F(Form13Test, GraphsStayInsideThePlotWindow)
{
    Correr(QStringLiteral("x^3"), &Form13::DesenharGráfico_Click);
    for (const QPoint& p : Pixels(Tela(1), Azul)) {
        const double y = Tela(1).WorldTop() + (p.y() + 0.5) * Tela(1).ScaleY();
        ASSERT_LT(std::abs(y), 8.05);
    }
    EXPECT_FALSE(Pixels(Tela(1), Azul).empty());

    Correr(QStringLiteral("0"), &Form13::DesenharGráfico_Click);
    Correr(QStringLiteral("0"), &Form13::ApagarGráfico1_Click);
    Correr(QStringLiteral("0"), &Form13::DesenharGráfico_Click);
    EXPECT_TRUE(Pixels(Tela(1), Azul).empty());
    // The quotients of the constant 0 are the line y = 0, from just after -8 to just under 8.
    Correr(QStringLiteral("0"), &Form13::DesenharPrimeira_Click);
    EXPECT_TRUE(Tem(Tela(3), -7.99, 0, Azul));
    EXPECT_TRUE(Tem(Tela(3), 7.99, 0, Azul));
    EXPECT_FALSE(Tem(Tela(3), -8.5, 0, Azul));
}

// A parabola whose quotient is small only at one end of the range shows whether the sample
// at that end is drawn: q(-8) = -0.1 and q(8) = -0.1 would sit below the axis, while
// every sample the walk draws lies elsewhere.
TEST_F(Form13Test, TheQuotientWalkStartsAfterMinus8AndStopsShortOf8)
{
    struct Caso {
        const char* expressao;
        double x;
    } casos[] = {{"100*(x+8)^2", -8}, {"100*(x-8)^2", 8}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.expressao);
        Correr(QStringLiteral("0"), &Form13::ApagarPrimeira_Click);
        Ampliar(2, 10); // the usual window, redrawn clean
        Correr(QString::fromUtf8(c.expressao), &Form13::DesenharPrimeira_Click);
        EXPECT_FALSE(Pixels(Tela(3), Azul).empty());
        EXPECT_FALSE(Tem(Tela(3), c.x, -0.1, Azul));
    }
    // Seen closely, the first drawn quotient of 100*(x+8)^2 is 0.1 at -7.999.
    Correr(QStringLiteral("0"), &Form13::ApagarPrimeira_Click);
    for (int i : {3, 4})
        Tela(i).SetWorldWindow(-8.01, 0.5, -7.99, -0.5);
    Correr(QStringLiteral("100*(x+8)^2"), &Form13::DesenharPrimeira_Click);
    const std::vector<Mancha> pontos = Manchas(Tela(3), Azul);
    ASSERT_FALSE(pontos.empty());
    EXPECT_NEAR(pontos.front().x, -7.999, 0.0005);
    EXPECT_NEAR(pontos.front().y, 0.1, 0.01);
}

// Where each walk begins and ends, seen through narrow world windows at both ends of its
// range: the repeated additions of 0.0005 end just under 8 and those of 0.001 one step short
// of it (of 8.1 for the zeros of f''); the quotient walks never draw their first sample.
TEST_F(Form13Test, EachWalkBeginsAndEndsWhereItsStepsCarryIt)
{
    struct Caso {
        const char* expressao;
        Handler handler;
        Handler apagar;
        int tela;
        Colour cor;
        double extremo; // the walk runs from -extremo to extremo
        double primeiro, ultimo; // abscissas of the first and the last point drawn
    } casos[] = {
        {"0.3", &Form13::DesenharGráfico_Click, &Form13::ApagarGráfico1_Click, 1, Azul, 8, -8, 8},
        {"0.01*x+0.5", &Form13::ColocarCoresFunção_Click, &Form13::ApagarGráfico1_Click, 1, Verde, 8, -8, 8},
        {"0.3*x", &Form13::DesenharPrimeira_Click, &Form13::ApagarPrimeira_Click, 3, Azul, 8, -7.999, 7.999},
        {"0.15*x^2", &Form13::DesenharSegunda_Click, &Form13::ApagarSegunda_Click, 5, Azul, 8, -7.999, 7.999},
        {"3", &Form13::ColocarCoresSegunda_Click, &Form13::ApagarSegunda_Click, 5, Ciano, 8, -7.999, 7.999},
        {"3", &Form13::ZerosSegunda_Click, &Form13::ApagarSegunda_Click, 5, Verde, 8.1, -8.099, 8.099},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.expressao);
        for (const bool inicio : {true, false}) {
            SCOPED_TRACE(inicio ? "start" : "end");
            // 0.04 wide: about 6e-5 a pixel, so samples 0.0005 apart are 8 pixels apart.
            const double esquerda = inicio ? -c.extremo - 0.01 : c.extremo - 0.03;
            std::invoke(c.apagar, janela);
            for (int i : {c.tela, c.tela + 1})
                Tela(i).SetWorldWindow(esquerda, 1, esquerda + 0.04, -1);
            Correr(QString::fromUtf8(c.expressao), c.handler);
            const std::vector<Mancha> pontos = Manchas(Tela(c.tela), c.cor);
            ASSERT_FALSE(pontos.empty());
            EXPECT_NEAR(inicio ? pontos.front().x : pontos.back().x, inicio ? c.primeiro : c.ultimo, 0.0002);
        }
    }
}

TEST_F(Form13Test, SecondQuotientOfTheSquareIsTwo)
{
    Correr(QStringLiteral("x^2"), &Form13::DesenharSegunda_Click);
    EXPECT_TRUE(Tela(5).isVisible());
    for (double x : {-7.5, 0.0, 7.5})
        EXPECT_TRUE(Tem(Tela(5), x, 2, Azul)) << x;
    // The first quotients of the square: 2x - 0.001.
    Correr(QStringLiteral("x^2"), &Form13::DesenharPrimeira_Click);
    for (double x : {-3.0, 0.5, 3.0})
        EXPECT_TRUE(Tem(Tela(3), x, 2 * x, Azul)) << x;
}

// --- Failures -------------------------------------------------------------------------------

TEST_F(Form13Test, MalformedExpressionIsReportedByDrawingFAndSilentElsewhere)
{
    Correr(QStringLiteral("x*("), &Form13::DesenharGráfico_Click);
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].title, QStringLiteral("Relações"));
    EXPECT_TRUE(Mensagens()[0].text.startsWith(QStringLiteral("Erro:\r\n\r\n")));
    EXPECT_GT(Mensagens()[0].text.size(), 9);
    EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(Tela(1).isVisible());
    EXPECT_FALSE(Tela(2).isVisible());
    EXPECT_EQ(janela->focusWidget(), janela->Função1);

    const Handler silenciosos[] = {
        &Form13::DesenharPrimeira_Click,      &Form13::DesenharSegunda_Click,       &Form13::ZerosPrimeira_Click,
        &Form13::ZerosSegunda_Click,          &Form13::ExtremosFunção_Click,        &Form13::InflexõesFunção_Click,
        &Form13::ColocarCoresPrimeira1_Click, &Form13::ColocarCoresPrimeira2_Click, &Form13::ColocarCoresSegunda_Click};
    for (Handler h : silenciosos) {
        std::invoke(h, janela);
        EXPECT_EQ(Mensagens().size(), 1u);
    }
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        for (Colour c : {Azul, Verde, Vermelho, Ciano, Magenta})
            EXPECT_TRUE(Pixels(Tela(i), c).empty());
    }
}

// Faults of the text that no abscissa mends: drawing f reports the interpreter's words, the
// operations that skip failed samples draw nothing and say nothing.
TEST_F(Form13Test, FaultsOfTheTextWhateverX)
{
    const Handler silenciosos[] = {
        &Form13::DesenharPrimeira_Click,      &Form13::DesenharSegunda_Click,       &Form13::ZerosPrimeira_Click,
        &Form13::ZerosSegunda_Click,          &Form13::ExtremosFunção_Click,        &Form13::InflexõesFunção_Click,
        &Form13::ColocarCoresPrimeira1_Click, &Form13::ColocarCoresPrimeira2_Click, &Form13::ColocarCoresSegunda_Click};
    // An undefined name, met only where the square root is defined; an unknown function;
    // an operator without its operand.
    for (const char* texto : {"sqr(x)*a+x", "foo(x)", "x+*2"}) {
        SCOPED_TRACE(texto);
        ForgetMessages();
        std::string descricao;
        try {
            clsEquation eq;
            eq.Equation(texto);
            eq.Var("x", 1);
            eq.Solve();
        } catch (const InterpreterError& erro) {
            descricao = erro.Description();
        }
        ASSERT_FALSE(descricao.empty());
        Correr(QString::fromUtf8(texto), &Form13::ApagarGráfico1_Click);
        for (Handler h : silenciosos)
            std::invoke(h, janela);
        EXPECT_TRUE(Mensagens().empty());
        for (int i = 1; i <= 6; ++i)
            for (Colour c : {Azul, Verde, Vermelho, Ciano, Magenta})
                EXPECT_TRUE(Pixels(Tela(i), c).empty()) << i;
        janela->DesenharGráfico_Click();
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].text, QStringLiteral("Erro:\r\n\r\n") + QString::fromStdString(descricao));
    }
}

TEST_F(Form13Test, ColouringsOfFReportFailuresInAPlainBox)
{
    for (Handler h : {&Form13::ColocarCoresFunção_Click, &Form13::ColocarCoresFunção2_Click}) {
        ForgetMessages();
        Correr(QStringLiteral("cos(x"), h);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].title, QStringLiteral("VARELTA"));
        EXPECT_EQ(Mensagens()[0].text, QStringLiteral("Erro:\r\n\r\nNúmero de parênteses incorrecto."));
        EXPECT_EQ(Mensagens()[0].icon, MessageIcon::None);
        EXPECT_TRUE(Tela(1).isVisible());
        EXPECT_EQ(janela->focusWidget(), janela->Função1);
    }
}

// The integer division 7\x fails once x rounds to 0: the points drawn before stay.
TEST_F(Form13Test, AbortKeepsThePointsDrawnBeforeTheFailure)
{
    Correr(QStringLiteral("7\\x"), &Form13::DesenharGráfico_Click);
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].text, QStringLiteral("Erro:\r\n\r\nDivisão por zero"));
    EXPECT_TRUE(Tem(Tela(1), -1, -7, Azul));
    EXPECT_FALSE(Tem(Tela(1), 1, 7, Azul));
}

// 1\x raises wherever x rounds to 0, that is on [-0.5, 0.5], but at 0 itself it is outside
// the domain. The skipped samples keep the number held before them, but it is no value of f
// there: neither the drawings nor the colourings of f' and f'' show anything on the stretch,
// not even the colouring of f'', which does not evaluate f again and would otherwise colour
// the zero second quotients of the held number. Nothing is said.
TEST_F(Form13Test, SkippedSamplesOfARaisingStretch)
{
    const struct {
        Handler handler;
        int tela;
        Colour cor;
        double y; // where the samples outside the stretch lie
    } casos[] = {
        {&Form13::DesenharPrimeira_Click, 3, Azul, 1},
        {&Form13::ColocarCoresPrimeira1_Click, 3, Verde, 1},
        {&Form13::DesenharSegunda_Click, 5, Azul, 0},
        {&Form13::ColocarCoresSegunda_Click, 5, Ciano, -0.1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.tela);
        Correr(QStringLiteral("x+(1\\x)"), &Form13::ApagarPrimeira_Click);
        janela->ApagarSegunda_Click();
        std::invoke(c.handler, janela);
        for (double x : {-3.0, -1.0, 1.0, 3.0})
            EXPECT_TRUE(Tem(Tela(c.tela), x, c.y, c.cor)) << x;
        for (double x : {-0.3, -0.2, 0.2, 0.3})
            EXPECT_FALSE(Tem(Tela(c.tela), x, c.y, c.cor)) << x;
    }
    EXPECT_TRUE(Mensagens().empty());
}

// Outside the domain the interpreter gives its failure value; the quotients built on it
// are not slopes and are never drawn or marked.
TEST_F(Form13Test, NothingIsDrawnOrMarkedOutsideTheDomain)
{
    const Handler operacoes[] = {
        &Form13::DesenharPrimeira_Click,    &Form13::DesenharSegunda_Click,       &Form13::ZerosPrimeira_Click,
        &Form13::ZerosSegunda_Click,        &Form13::ColocarCoresPrimeira1_Click, &Form13::ColocarCoresPrimeira2_Click,
        &Form13::ColocarCoresSegunda_Click, &Form13::ExtremosFunção_Click,        &Form13::InflexõesFunção_Click};
    for (Handler h : operacoes)
        Correr(QStringLiteral("sqr(x)+1"), h);
    for (int i = 1; i <= 6; ++i)
        for (Colour c : {Azul, Verde, Vermelho, Ciano, Magenta})
            for (const QPoint& p : Pixels(Tela(i), c)) {
                const double x = Tela(i).WorldLeft() + (p.x() + 0.5) * Tela(i).ScaleX();
                ASSERT_GT(x, -0.2) << "canvas " << i;
            }
    // f' of the square root is coloured on the right of 0.
    EXPECT_FALSE(Pixels(Tela(3), Magenta).empty());
    EXPECT_TRUE(Mensagens().empty());

    // The logarithm rises wherever it is defined: no fall at the edge of its domain.
    Correr(QStringLiteral("log(x)"), &Form13::ApagarGráfico1_Click);
    Correr(QStringLiteral("log(x)"), &Form13::ColocarCoresFunção_Click);
    EXPECT_FALSE(Pixels(Tela(1), Verde).empty());
    EXPECT_TRUE(Pixels(Tela(1), Vermelho).empty());
}

// --- Blank expressions ----------------------------------------------------------------------

TEST_F(Form13Test, BlankExpressionMessagesAndFocus)
{
    const QString longa
        = QStringLiteral("Deve escrever a expressão analítica da função que pretende representar graficamente.");
    const QString curta = QStringLiteral("Deve escrever a expressão analítica da função.");
    struct Caso {
        Handler handler;
        bool longa;
        bool foco;
        int vivaMostrada; // 0: the visible canvases do not change
    } casos[] = {
        {&Form13::DesenharGráfico_Click, true, true, 0},
        {&Form13::ColocarCoresFunção_Click, true, true, 0},
        {&Form13::ColocarCoresFunção2_Click, true, true, 0},
        {&Form13::DesenharPrimeira_Click, false, false, 0},
        {&Form13::DesenharSegunda_Click, false, false, 0},
        {&Form13::ColocarCoresPrimeira1_Click, false, false, 0},
        {&Form13::ColocarCoresPrimeira2_Click, false, false, 0},
        {&Form13::ColocarCoresSegunda_Click, false, false, 0},
        {&Form13::ZerosPrimeira_Click, false, false, 0},
        {&Form13::ZerosSegunda_Click, false, false, 0},
        {&Form13::ExtremosFunção_Click, false, false, 0},
        {&Form13::InflexõesFunção_Click, false, true, 0},
    };
    for (const Caso& c : casos) {
        ForgetMessages();
        // Every area showing its kept canvas first.
        for (int area = 1; area <= 3; ++area) {
            Tela(2 * area - 1).show();
            Tela(2 * area).hide();
        }
        janela->DesenharGráfico->setFocus();
        Correr(QStringLiteral("   "), c.handler);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].title, QStringLiteral("Relações"));
        EXPECT_EQ(Mensagens()[0].text, c.longa ? longa : curta);
        EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
        EXPECT_EQ(janela->focusWidget() == janela->Função1, c.foco);
        for (int i = 1; i <= 6; ++i)
            EXPECT_EQ(Tela(i).isVisible(), i % 2 == 1 ? i + 1 != c.vivaMostrada : i == c.vivaMostrada) << i;
    }
}

// After a drawing of f that stops at a failure, or a blank text on an operation of f' or
// f'', each area shows its kept canvas: the axes, the graphs and marks drawn before and the
// points drawn up to the failure, never an emptied area. No operation leaves the hourglass.
TEST_F(Form13Test, AnAbortOrABlankTextShowsTheWorkSoFar)
{
    const Colour Preto = Palette::At(0);
    const auto mostraGuardada
        = [this](int area) { return Tela(2 * area - 1).isVisible() && !Tela(2 * area).isVisible(); };

    // A malformed text after a graph with its extrema: all of it is still there.
    Correr(QStringLiteral("x^3-3*x"), &Form13::DesenharGráfico_Click);
    janela->ExtremosFunção_Click();
    Correr(QStringLiteral("x+*2"), &Form13::DesenharGráfico_Click);
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_TRUE(Mensagens()[0].text.startsWith(QStringLiteral("Erro:\r\n\r\n")));
    EXPECT_TRUE(mostraGuardada(1));
    EXPECT_TRUE(Tem(Tela(1), 2, 2, Azul));
    EXPECT_TRUE(Tem(Tela(1), -1, 2, Vermelho));
    EXPECT_TRUE(Tem(Tela(1), 1, -2, Vermelho));
    EXPECT_TRUE(Tem(Tela(1), 9, 0, Preto));
    EXPECT_FALSE(HourglassShown());

    // A failure half-way: the part drawn before it stays on its axes.
    janela->ApagarGráfico1_Click();
    ForgetMessages();
    Correr(QStringLiteral("(2-x)^0.5"), &Form13::DesenharGráfico_Click);
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_TRUE(mostraGuardada(1));
    EXPECT_TRUE(Tem(Tela(1), -2, 2, Azul));
    EXPECT_TRUE(Tem(Tela(1), 0, 9, Preto));
    EXPECT_FALSE(HourglassShown());

    // A blank text on the operations of f' and f'': their graphs stay shown.
    Correr(QStringLiteral("x^2"), &Form13::DesenharPrimeira_Click);
    janela->DesenharSegunda_Click();
    const struct {
        Handler handler;
        int area;
    } brancos[] = {
        {&Form13::DesenharPrimeira_Click, 2},      {&Form13::ColocarCoresPrimeira1_Click, 2},
        {&Form13::ColocarCoresPrimeira2_Click, 2}, {&Form13::DesenharSegunda_Click, 3},
        {&Form13::ColocarCoresSegunda_Click, 3},
    };
    for (const auto& b : brancos) {
        SCOPED_TRACE(b.area);
        ForgetMessages();
        Correr(QStringLiteral("  "), b.handler);
        EXPECT_EQ(Mensagens().size(), 1u);
        EXPECT_TRUE(mostraGuardada(b.area));
        EXPECT_TRUE(b.area == 2 ? Tem(Tela(3), 1, 2, Azul) : Tem(Tela(5), 1, 2, Azul));
        EXPECT_FALSE(HourglassShown());
    }

    // The operations that skip failed samples stay silent and end on their kept canvases.
    ForgetMessages();
    for (Handler h : {&Form13::DesenharPrimeira_Click, &Form13::DesenharSegunda_Click, &Form13::ZerosPrimeira_Click,
                      &Form13::ZerosSegunda_Click, &Form13::ExtremosFunção_Click, &Form13::InflexõesFunção_Click,
                      &Form13::ColocarCoresPrimeira1_Click, &Form13::ColocarCoresSegunda_Click}) {
        Correr(QStringLiteral("x+*2"), h);
        EXPECT_FALSE(HourglassShown());
    }
    EXPECT_TRUE(Mensagens().empty());
    for (int area = 1; area <= 3; ++area)
        EXPECT_TRUE(mostraGuardada(area)) << area;
}

// A decimal written with a comma would draw another function (0,5x^2 is 0): every operation
// that reads the expression refuses it with one message, and draws nothing. The commas of an
// argument list are no decimals.
TEST_F(Form13Test, ADecimalCommaIsRefusedByEveryOperation)
{
    const Handler operacoes[] = {
        &Form13::DesenharGráfico_Click,       &Form13::ColocarCoresFunção_Click,    &Form13::ColocarCoresFunção2_Click,
        &Form13::ExtremosFunção_Click,        &Form13::InflexõesFunção_Click,       &Form13::DesenharPrimeira_Click,
        &Form13::ColocarCoresPrimeira1_Click, &Form13::ColocarCoresPrimeira2_Click, &Form13::ZerosPrimeira_Click,
        &Form13::DesenharSegunda_Click,       &Form13::ColocarCoresSegunda_Click,   &Form13::ZerosSegunda_Click};
    for (Handler h : operacoes) {
        ForgetMessages();
        janela->Sair->setFocus();
        Correr(QStringLiteral("0,5x^2"), h);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].title, QStringLiteral("Relações"));
        EXPECT_EQ(Mensagens()[0].text,
                  QStringLiteral("Nos números decimais use o ponto e não a vírgula (por exemplo 0.5)."));
        EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
        EXPECT_EQ(janela->focusWidget(), janela->Função1);
    }
    for (int i = 1; i <= 6; ++i)
        for (Colour c : {Azul, Verde, Vermelho, Ciano, Magenta})
            EXPECT_TRUE(Pixels(Tela(i), c).empty()) << i;

    ForgetMessages();
    Correr(QStringLiteral("max(1,2)*x"), &Form13::DesenharGráfico_Click);
    janela->DesenharPrimeira_Click();
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_TRUE(Tem(Tela(1), 1, 2, Azul));
    EXPECT_TRUE(Tem(Tela(3), 1, 2, Azul));
}

// --- Marks ----------------------------------------------------------------------------------

struct CasoMarcas {
    const char* nome;
    const char* expressao;
    Handler handler;
    int tela;
    Colour cor;
    std::vector<double> xs; // centres of the expected dots, left to right
    double tolerancia;
    double ampliar = 0; // half-width of a closer world window on the area, 0 for the usual
};

void PrintTo(const CasoMarcas& c, std::ostream* os) { *os << c.nome << " of " << c.expressao; }

class MarcasTest : public Form13Test, public ::testing::WithParamInterface<CasoMarcas> { };

TEST_P(MarcasTest, DotsWhereThePropertyHolds)
{
    const CasoMarcas& c = GetParam();
    if (c.ampliar > 0)
        Ampliar((c.tela + 1) / 2, c.ampliar);
    Correr(QString::fromUtf8(c.expressao), c.handler);
    const std::vector<Mancha> manchas = Manchas(Tela(c.tela), c.cor);
    ASSERT_EQ(manchas.size(), c.xs.size());
    for (size_t i = 0; i < manchas.size(); ++i)
        EXPECT_NEAR(manchas[i].x, c.xs[i], c.tolerancia) << i;
    EXPECT_EQ(Tela(c.tela).PenWidth(), 1);
}

std::vector<double> DezAmostrasJuntoDeZero()
{
    std::vector<double> xs;
    for (int k = -4; k <= 5; ++k)
        xs.push_back(k * 0.001);
    return xs;
}

INSTANTIATE_TEST_SUITE_P(
    Form13, MarcasTest,
    ::testing::Values(
        CasoMarcas{"ExtremaOfTheSquare", "x^2", &Form13::ExtremosFunção_Click, 1, Vermelho, {0.0}, 0.05},
        CasoMarcas{"InflexionsOfTheSquare", "x^2", &Form13::InflexõesFunção_Click, 1, Verde, {}, 0},
        // f' of the square is 2x - 0.001: inside (-0.01, 0.01) at the ten samples from four
        // steps left of 0 to five steps right of it.
        CasoMarcas{"ZerosOfTheSquaresQuotient", "x^2", &Form13::ZerosPrimeira_Click, 3, Vermelho,
                   DezAmostrasJuntoDeZero(), 0.0002, 0.0125},
        // A steep crossing between two samples is missed.
        CasoMarcas{"ZerosOfFifteenSquares", "15*x^2", &Form13::ZerosPrimeira_Click, 3, Vermelho, {}, 0},
        CasoMarcas{"InflexionsOfTheIdentity", "x", &Form13::InflexõesFunção_Click, 1, Verde, {}, 0},
        CasoMarcas{"ExtremaOfTheStartFunction",
                   "x*(1-cos(x))",
                   &Form13::ExtremosFunção_Click,
                   1,
                   Vermelho,
                   {-6.28, -3.67, 3.67, 6.28},
                   0.05},
        CasoMarcas{"InflexionsOfTheStartFunction",
                   "x*(1-cos(x))",
                   &Form13::InflexõesFunção_Click,
                   1,
                   Verde,
                   {-5.08, -2.28, 0, 2.29, 5.09},
                   0.05},
        // f' of the start function is nearly flat at 0: a long run there, short ones elsewhere.
        CasoMarcas{"ZerosOfTheStartFunctionsQuotient",
                   "x*(1-cos(x))",
                   &Form13::ZerosPrimeira_Click,
                   3,
                   Vermelho,
                   {-6.28, -3.67, 0, 3.67, 6.28},
                   0.05},
        // At the edge of the domain a neighbour outside it is no value to build a chord on.
        CasoMarcas{"NoInflexionAtTheEdgeOfTheSquareRoot", "sqr(x)", &Form13::InflexõesFunção_Click, 1, Verde, {}, 0},
        // At an end of the domain the defined side decides: rising away is a minimum,
        // falling away a maximum.
        CasoMarcas{"MinimumAtTheEndOfTheSquareRoot", "sqr(x)", &Form13::ExtremosFunção_Click, 1, Vermelho, {0.0}, 0.05},
        CasoMarcas{
            "MaximumAtTheEndOfMinusTheSquareRoot", "-sqr(x)", &Form13::ExtremosFunção_Click, 1, Vermelho, {0.0}, 0.05},
        CasoMarcas{"MinimaAtBothEndsOfTheSemicircle",
                   "sqr(4-x^2)",
                   &Form13::ExtremosFunção_Click,
                   1,
                   Vermelho,
                   {-2.0, 0.0, 2.0},
                   0.05},
        CasoMarcas{"MinimaAtTheInnerEndsOfTwoBranches",
                   "sqr(x^2-1)",
                   &Form13::ExtremosFunção_Click,
                   1,
                   Vermelho,
                   {-1.0, 1.0},
                   0.05},
        // The logarithm's first sample lies below the window: no end mark.
        CasoMarcas{"NoExtremumAtTheEndOfTheLogarithm", "ln(x)", &Form13::ExtremosFunção_Click, 1, Vermelho, {}, 0},
        // A lone undefined sample is a hole in the graph, not an end of it.
        CasoMarcas{
            "NoExtremumBesideTheHoleOfALine", "(x^2-1)/(x-1)", &Form13::ExtremosFunção_Click, 1, Vermelho, {}, 0},
        CasoMarcas{"ZerosOfTheCubesSecondQuotient", "x^3", &Form13::ZerosSegunda_Click, 5, Verde, {0.0}, 0.05}),
    [](const ::testing::TestParamInfo<CasoMarcas>& info) { return std::string(info.param.nome); });

// --- The end of a domain -------------------------------------------------------------------

// A function whose domain ends inside the range, either in a point outside the domain (the
// interpreter's failure value) or in a raised failure (a fractional power of a negative
// number). Past the end no operation may mark or colour anything: a value held over from
// the last sample that had one is no value of f there. The ends themselves keep the marks
// of their extrema.
struct CasoFim {
    const char* expressao;
    double desde, ate; // the domain inside the widest range, -8.1 to 8.1
    std::vector<Mancha> extremos; // the red dots of ExtremosFunção, left to right
};

void PrintTo(const CasoFim& c, std::ostream* os) { *os << c.expressao; }

class FimDoDominioTest : public Form13Test, public ::testing::WithParamInterface<CasoFim> { };

TEST_P(FimDoDominioTest, NothingPastTheEndAndTheEndsKeepTheirMarks)
{
    const CasoFim& c = GetParam();
    const auto nadaAlemDoFim = [&] {
        for (int i = 1; i <= 6; ++i) {
            // A dot of 7 pixels reaches 3.5 pixels beyond the sample it marks.
            const double margem = 4 * Tela(i).ScaleX();
            for (Colour cor : {Azul, Verde, Vermelho, Ciano, Magenta})
                for (const QPoint& p : Pixels(Tela(i), cor)) {
                    const double x = Tela(i).WorldLeft() + (p.x() + 0.5) * Tela(i).ScaleX();
                    ASSERT_TRUE(x > c.desde - margem && x < c.ate + margem)
                        << "canvas " << i << " at x = " << x
                        << ", y = " << Tela(i).WorldTop() + (p.y() + 0.5) * Tela(i).ScaleY();
                }
        }
    };

    Correr(QString::fromUtf8(c.expressao), &Form13::ExtremosFunção_Click);
    const std::vector<Mancha> extremos = Manchas(Tela(1), Vermelho);
    EXPECT_EQ(extremos.size(), c.extremos.size());
    for (size_t i = 0; i < std::min(extremos.size(), c.extremos.size()); ++i) {
        // An end is marked at the last sample inside the domain, a step from the end.
        EXPECT_NEAR(extremos[i].x, c.extremos[i].x, 0.05) << i;
        EXPECT_NEAR(extremos[i].y, c.extremos[i].y, 0.1) << i;
    }
    {
        SCOPED_TRACE("ExtremosFunção");
        nadaAlemDoFim();
    }

    const struct {
        const char* nome;
        Handler handler;
    } operacoes[] = {
        {"ZerosPrimeira", &Form13::ZerosPrimeira_Click},
        {"ZerosSegunda", &Form13::ZerosSegunda_Click},
        {"InflexõesFunção", &Form13::InflexõesFunção_Click},
        {"ColocarCoresFunção", &Form13::ColocarCoresFunção_Click},
        {"ColocarCoresFunção2", &Form13::ColocarCoresFunção2_Click},
        {"ColocarCoresPrimeira1", &Form13::ColocarCoresPrimeira1_Click},
        {"ColocarCoresPrimeira2", &Form13::ColocarCoresPrimeira2_Click},
        {"ColocarCoresSegunda", &Form13::ColocarCoresSegunda_Click},
        {"DesenharPrimeira", &Form13::DesenharPrimeira_Click},
        {"DesenharSegunda", &Form13::DesenharSegunda_Click},
    };
    // One operation at a time on erased areas, so that a point past the end names its
    // operation.
    for (const auto& op : operacoes) {
        janela->ApagarGráfico1_Click();
        janela->ApagarPrimeira_Click();
        janela->ApagarSegunda_Click();
        SCOPED_TRACE(op.nome);
        Correr(QString::fromUtf8(c.expressao), op.handler);
        nadaAlemDoFim();
    }
}

INSTANTIATE_TEST_SUITE_P(Form13, FimDoDominioTest,
                         ::testing::Values(
                             // Raised past 2: one dot at the end, where the graph meets the axis.
                             CasoFim{"(2-x)^0.5", -8.1, 2, {{2, 0}}},
                             // Raised left of 0.
                             CasoFim{"x^(1/3)", 0, 8.1, {{0, 0}}},
                             // Outside the domain left of 0: the failure value.
                             CasoFim{"sqr(x)", 0, 8.1, {{0, 0}}}, CasoFim{"-sqr(x)", 0, 8.1, {{0, 0}}},
                             CasoFim{"sqr(4-x^2)", -2, 2, {{-2, 0}, {0, 2}, {2, 0}}},
                             // Undefined at 0 only: no maximum there, whatever the values beside it say.
                             CasoFim{
                                 "sen(x)/x", -8.1, 8.1, {{-7.73, 0.13}, {-4.49, -0.22}, {4.49, -0.22}, {7.73, 0.13}}}),
                         NamedBy<CasoFim>([](const CasoFim& c) { return std::string(c.expressao); }));

// The extrema and inflections go to the kept canvas of f only: asked for before f is
// drawn, they wait on the hidden canvas and show with the graph.
TEST_F(Form13Test, MarksOfFWaitOnTheKeptCanvas)
{
    Correr(QStringLiteral("x^2"), &Form13::ExtremosFunção_Click);
    EXPECT_FALSE(Tela(1).isVisible());
    EXPECT_TRUE(Tela(2).isVisible());
    EXPECT_NE(Tela(2).PixelAt(0, 0), Vermelho);
    EXPECT_TRUE(Tem(Tela(1), 0, 0, Vermelho));
    Correr(QStringLiteral("x^2"), &Form13::DesenharGráfico_Click);
    EXPECT_TRUE(Tela(1).isVisible());
    EXPECT_EQ(Tela(1).PixelAt(-0.04, 0.08), Vermelho); // the dot, above the graph
}

TEST_F(Form13Test, ConstantFunctionMarks)
{
    Correr(QStringLiteral("3"), &Form13::ExtremosFunção_Click);
    Correr(QStringLiteral("3"), &Form13::ZerosPrimeira_Click);
    Correr(QStringLiteral("3"), &Form13::ZerosSegunda_Click);
    Correr(QStringLiteral("3"), &Form13::InflexõesFunção_Click);
    for (double x : {-7.9, 0.0, 7.9}) {
        SCOPED_TRACE(x);
        EXPECT_TRUE(Tem(Tela(1), x, 3, Vermelho));
        EXPECT_TRUE(Tem(Tela(3), x, 0, Vermelho));
        EXPECT_TRUE(Tem(Tela(5), x, 0, Verde));
    }
    // The zeros of f'' are sought a little beyond the graphs' range.
    EXPECT_TRUE(Tem(Tela(5), -8.05, 0, Verde));
    EXPECT_TRUE(Tem(Tela(5), 8.05, 0, Verde));
    EXPECT_TRUE(Pixels(Tela(1), Verde).empty());
}

// --- Colourings -----------------------------------------------------------------------------

TEST_F(Form13Test, ColouringsOfTheSquare)
{
    Correr(QStringLiteral("x^2"), &Form13::ColocarCoresFunção_Click);
    Correr(QStringLiteral("x^2"), &Form13::ColocarCoresPrimeira1_Click);
    const struct {
        int tela;
        double x, y;
        Colour cor;
    } pontos[] = {{1, -2, 4, Vermelho}, {1, 2, 4, Verde}, {3, -2, -4, Vermelho}, {3, 2, 4, Verde}};
    for (const auto& p : pontos)
        EXPECT_TRUE(Tem(Tela(p.tela), p.x, p.y, p.cor)) << p.tela << " " << p.x;

    Correr(QStringLiteral("x^2"), &Form13::ColocarCoresFunção2_Click);
    Correr(QStringLiteral("x^2"), &Form13::ColocarCoresPrimeira2_Click);
    Correr(QStringLiteral("x^2"), &Form13::ColocarCoresSegunda_Click);
    EXPECT_TRUE(Tem(Tela(1), 1.5, 2.25, Ciano));
    EXPECT_TRUE(Tem(Tela(3), 1.5, 3, Ciano));
    EXPECT_TRUE(Tem(Tela(5), 1.5, 2, Ciano));
    for (int i : {1, 3, 5})
        EXPECT_TRUE(Pixels(Tela(i), Magenta).empty()) << i;
    for (int i : {1, 3, 5})
        EXPECT_TRUE(Tela(i).isVisible()) << i;
}

TEST_F(Form13Test, ColouringsOfAConstant)
{
    const QString tres = QStringLiteral("3");
    for (Handler h : {&Form13::ColocarCoresFunção_Click, &Form13::ColocarCoresPrimeira1_Click,
                      &Form13::ColocarCoresPrimeira2_Click, &Form13::ColocarCoresSegunda_Click})
        Correr(tres, h);
    for (double x : {-7.0, 0.0, 7.0}) {
        SCOPED_TRACE(x);
        // A flat stretch: green 0.02 below, red 0.01 above.
        EXPECT_TRUE(Tem(Tela(1), x, 2.98, Verde));
        EXPECT_TRUE(Tem(Tela(1), x, 3.01, Vermelho));
        EXPECT_TRUE(Tem(Tela(5), x, -0.1, Ciano));
    }
    for (Colour c : {Verde, Vermelho, Ciano, Magenta})
        EXPECT_TRUE(Pixels(Tela(3), c).empty());

    // On the chord both concavity colours are drawn, magenta last.
    Correr(tres, &Form13::ColocarCoresFunção2_Click);
    EXPECT_TRUE(Tem(Tela(1), 0, 3, Magenta));

    // Where f is 0 the f' colouring leaves the sample alone.
    Correr(tres, &Form13::ApagarPrimeira_Click);
    Correr(QStringLiteral("0"), &Form13::ColocarCoresPrimeira1_Click);
    Correr(QStringLiteral("0"), &Form13::ColocarCoresPrimeira2_Click);
    for (Colour c : {Verde, Vermelho, Ciano, Magenta})
        EXPECT_TRUE(Pixels(Tela(3), c).empty());
}

// --- Housekeeping of the areas ------------------------------------------------------------

TEST_F(Form13Test, GraduationButtonsNameTheGraduationTheySwitchTo)
{
    struct Caso {
        Handler handler;
        PictureButton* Form13::*botao;
        std::int16_t Form13::*flag;
        Handler desenhar;
        Handler apagar;
        int tela;
    } casos[] = {{&Form13::EixosRad_Click, &Form13::EixosRad, &Form13::EixoRad, &Form13::DesenharGráfico_Click,
                  &Form13::ApagarGráfico1_Click, 1},
                 {&Form13::EixosRad1_Click, &Form13::EixosRad1, &Form13::EixoRad1, &Form13::DesenharPrimeira_Click,
                  &Form13::ApagarPrimeira_Click, 3},
                 {&Form13::EixosRad2_Click, &Form13::EixosRad2, &Form13::EixoRad2, &Form13::DesenharSegunda_Click,
                  &Form13::ApagarSegunda_Click, 5}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tela);
        Correr(QStringLiteral("x^3/6"), c.desenhar);
        ASSERT_FALSE(Pixels(Tela(c.tela), Azul).empty());
        std::invoke(c.handler, janela);
        EXPECT_TRUE(Pixels(Tela(c.tela), Azul).empty()); // switching clears the area
        EXPECT_EQ(janela->*c.flag, -1);
        EXPECT_EQ((janela->*c.botao)->Caption(), QStringLiteral("Unidades"));
        EXPECT_EQ((janela->*c.botao)->toolTip(), QStringLiteral("Graduar o eixo das abcissas em unidades"));
        // The radian tick at pi lies under the axis; the unit tick at 3 is gone.
        EXPECT_EQ(Tela(c.tela).PixelAt(3.14159, 0.05), Palette::Black);
        EXPECT_NE(Tela(c.tela).PixelAt(3, 0.05), Palette::Black);
        EXPECT_EQ(Tela(c.tela + 1).PixelAt(3.14159, 0.05), Palette::Black);
        // Erasing keeps radians.
        std::invoke(c.apagar, janela);
        EXPECT_EQ(janela->*c.flag, -1);
        EXPECT_EQ(Tela(c.tela).PixelAt(3.14159, 0.05), Palette::Black);
        std::invoke(c.handler, janela);
        EXPECT_EQ(janela->*c.flag, 0);
        EXPECT_EQ((janela->*c.botao)->Caption(), QStringLiteral("Radianos"));
        EXPECT_EQ((janela->*c.botao)->toolTip(), QStringLiteral("Graduar o eixo das abcissas em radianos"));
        EXPECT_EQ(Tela(c.tela).PixelAt(3, 0.05), Palette::Black);
    }
}

TEST_F(Form13Test, EraseRemovesGraphsOfEveryColour)
{
    Correr(QStringLiteral("x"), &Form13::DesenharGráfico_Click);
    janela->CommonDialog1.SetValue(Palette::LightRed);
    Correr(QStringLiteral("-x"), &Form13::DesenharGráfico_Click);
    EXPECT_TRUE(Tem(Tela(1), 2, 2, Azul));
    EXPECT_TRUE(Tem(Tela(1), 2, -2, Vermelho));
    janela->ApagarGráfico1_Click();
    EXPECT_TRUE(Pixels(Tela(1), Azul).empty());
    EXPECT_TRUE(Pixels(Tela(1), Vermelho).empty());
    EXPECT_TRUE(Tela(1).isVisible()); // erasing does not change the visible canvas
}

TEST_F(Form13Test, GraphColourAppliesToTheNextDrawing)
{
    const Colour escolhida = 0x00008000;
    DialogSeam::AnswerColour(escolhida);
    janela->CorPrimeira_Click();
    ASSERT_EQ(DialogSeam::ColourRequests().size(), 1u);
    EXPECT_EQ(DialogSeam::ColourRequests()[0], Palette::LightBlue);
    EXPECT_TRUE(Pixels(Tela(3), escolhida).empty()); // nothing redrawn
    Correr(QStringLiteral("x^2"), &Form13::DesenharPrimeira_Click);
    EXPECT_TRUE(Tem(Tela(3), 1, 2, escolhida));
}

TEST_F(Form13Test, BackgroundResetsTheAreaAlsoOnCancel)
{
    const Colour amarelo = Palette::Yellow;
    Correr(QStringLiteral("x"), &Form13::DesenharSegunda_Click);
    Correr(QStringLiteral("x"), &Form13::DesenharGráfico_Click);
    DialogSeam::AnswerColour(amarelo);
    janela->CorFundoSegunda_Click();
    EXPECT_EQ(Tela(5).Background(), amarelo);
    EXPECT_EQ(Tela(6).Background(), amarelo);
    EXPECT_EQ(Tela(5).PixelAt(5, 5), amarelo);
    EXPECT_EQ(Tela(5).PixelAt(0, 0), Palette::Black);
    // Cancel: the graph is erased and the old background stays.
    DialogSeam::AnswerColour(std::nullopt);
    janela->CorDoFundo_Click();
    EXPECT_EQ(Tela(1).Background(), Palette::White);
    EXPECT_TRUE(Pixels(Tela(1), Azul).empty());
    EXPECT_EQ(Tela(1).PixelAt(0, 0), Palette::Black);
}

// Moving to another window and back clears the areas, gives back the colours and units,
// and leaves every graduation button naming radians again.
TEST_F(Form13Test, ActivationResetsAreasColoursAndGraduation)
{
    DialogSeam::AnswerColour(Palette::LightRed);
    janela->CorDoGráfico_Click();
    DialogSeam::AnswerColour(Palette::Yellow);
    janela->CorFundoPrimeira_Click();
    janela->EixosRad_Click();
    janela->EixosRad2_Click();
    Correr(QStringLiteral("x"), &Form13::DesenharGráfico_Click);
    ASSERT_TRUE(Tem(Tela(1), 2, 2, Vermelho));

    ExamplesOrigin = 3;
    Forms::Show<Form5>();
    Forms::Show<Form13>();

    EXPECT_TRUE(Pixels(Tela(1), Vermelho).empty());
    EXPECT_EQ(janela->CommonDialog1.Value(), Palette::LightBlue);
    EXPECT_EQ(janela->CommonDialog4.Value(), Palette::White);
    EXPECT_EQ(Tela(3).Background(), Palette::Yellow); // backgrounds stay
    for (auto flag : {janela->EixoRad, janela->EixoRad1, janela->EixoRad2})
        EXPECT_EQ(flag, 0);
    for (PictureButton* b : {janela->EixosRad, janela->EixosRad1, janela->EixosRad2})
        EXPECT_EQ(b->Caption(), QStringLiteral("Radianos"));
    EXPECT_EQ(Tela(1).PixelAt(3, 0.05), Palette::Black);
}

TEST_F(Form13Test, SairHidesAndKeepsTheInstance)
{
    janela->Função1->SetText(QStringLiteral("x^2"));
    janela->EixosRad1_Click();
    janela->Sair_Click();
    EXPECT_FALSE(janela->isVisible());
    EXPECT_TRUE(Forms::Exists<Form13>());
    ExamplesOrigin = 3;
    Forms::Show<Form5>();
    Form13& denovo = Forms::Show<Form13>();
    EXPECT_EQ(&denovo, janela);
    EXPECT_EQ(denovo.Função1->Text(), QStringLiteral("x^2"));
    EXPECT_EQ(denovo.EixoRad1, 0);
    EXPECT_EQ(denovo.EixosRad1->Caption(), QStringLiteral("Radianos"));
    // A click then switches to radians, as the caption says.
    denovo.EixosRad1_Click();
    EXPECT_EQ(denovo.EixoRad1, -1);
}

// --- From the workbench -----------------------------------------------------------------

using Form13HandOff = WindowTest;

TEST_F(Form13HandOff, RelacionarBringsTheWorkbenchExpression)
{
    Form12& bancada = Forms::Show<Form12>();
    bancada.Função1->SetText(QStringLiteral("x^2"));
    bancada.Relacionar_Click();
    Form13& relacao = Forms::Get<Form13>();
    EXPECT_TRUE(relacao.isVisible());
    EXPECT_EQ(relacao.Função1->Text(), QStringLiteral("x^2"));

    // Back in the workbench with an empty box: the relation window, hidden by Sair and shown
    // again, comes back cleared and empty, and its drawing buttons ask for an expression.
    relacao.DesenharGráfico_Click();
    relacao.EixosRad_Click();
    relacao.Sair_Click();
    EXPECT_FALSE(relacao.isVisible());
    Forms::Show<Form12>();
    bancada.Função1->SetText(QString());
    bancada.Relacionar_Click();
    EXPECT_EQ(&Forms::Get<Form13>(), &relacao);
    EXPECT_TRUE(relacao.isVisible());
    EXPECT_EQ(relacao.Função1->Text(), QString());
    EXPECT_EQ(relacao.EixoRad, 0);
    EXPECT_EQ(relacao.EixosRad->Caption(), QStringLiteral("Radianos"));
    const QImage kept = relacao.Picture1[1]->KeptImage();
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            ASSERT_NE(FromRgb32(kept.pixel(x, y)), Palette::LightBlue);
    relacao.DesenharGráfico_Click();
    ASSERT_EQ(DialogSeam::Messages().size(), 1u);
    EXPECT_EQ(DialogSeam::Messages()[0].text,
              QStringLiteral("Deve escrever a expressão analítica da função que pretende representar graficamente."));
}

} // namespace
