// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawings of the lesson read from the canvas pixels, where the drawing is the behaviour:
// the tangent of page 2, the ordinate ranges of pages 3, 4 and 18, the secant that becomes the
// tangent (pages 8, 9, 13, 14), the cusp's column (28), the corner's middle (30), and every
// sweep of pages 17 to 29 with the final directions of its two secants.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <QTimer>

#include "LicaoFixture.h"
#include "canvas/CanvasImage.h"
#include "canvas/Geometria.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/kit/Widgets.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"

namespace {

constexpr QRgb Branco = ToRgb32(Palette::White);
constexpr QRgb Azul = ToRgb32(Palette::LightBlue);
constexpr QRgb Vermelho = ToRgb32(Palette::LightRed);

class Form9Desenhos : public LicaoTeste {
protected:
    // Whether the colour lies on the pixel of the point or on one of its neighbours (a line
    // passes within a pixel of its mathematical place).
    static bool CorPerto(const Form9& w, double x, double y, Colour cor, int raio = 1)
    {
        const QImage imagem = w.Picture1->ScreenImage();
        const QPoint p = w.Picture1->PixelOf(x, y);
        for (int dy = -raio; dy <= raio; ++dy)
            for (int dx = -raio; dx <= raio; ++dx)
                if (imagem.valid(p.x() + dx, p.y() + dy) && imagem.pixel(p.x() + dx, p.y() + dy) == ToRgb32(cor))
                    return true;
        return false;
    }

    // The longest run of the colour down the pixel column of x, near the ordinate y.
    static int EspessuraVertical(const Form9& w, double x, double y, Colour cor)
    {
        const QImage imagem = w.Picture1->ScreenImage();
        const QPoint p = w.Picture1->PixelOf(x, y);
        int melhor = 0, corrente = 0;
        for (int r = p.y() - 6; r <= p.y() + 6; ++r) {
            corrente = imagem.valid(p.x(), r) && imagem.pixel(p.x(), r) == ToRgb32(cor) ? corrente + 1 : 0;
            melhor = std::max(melhor, corrente);
        }
        return melhor;
    }

    // Whether any pixel of the colour lies in the rows above the ordinate `topo` or below
    // `fundo` (the rows of the bounds themselves excluded).
    static bool CorForaDasOrdenadas(const Form9& w, double topo, double fundo, Colour cor)
    {
        const QImage imagem = w.Picture1->ScreenImage();
        const int linhaTopo = w.Picture1->PixelOf(0, topo).y();
        const int linhaFundo = w.Picture1->PixelOf(0, fundo).y();
        for (int r = 0; r < imagem.height(); ++r) {
            if (r >= linhaTopo && r <= linhaFundo)
                continue;
            for (int c = 0; c < imagem.width(); ++c)
                if (imagem.pixel(c, r) == ToRgb32(cor))
                    return true;
        }
        return false;
    }

    static bool CorNaLinha(const Form9& w, double y, Colour cor)
    {
        const QImage imagem = w.Picture1->ScreenImage();
        const int r = w.Picture1->PixelOf(0, y).y();
        for (int c = 0; c < imagem.width(); ++c)
            if (imagem.pixel(c, r) == ToRgb32(cor))
                return true;
        return false;
    }
};

TEST_F(Form9Desenhos, PageTwoLineTouchesTheCircleAtTheMarkedPoint)
{
    Form9& w = Licao();
    IrPara(w, 2);
    const double r = 2 * std::sqrt(2.0);
    EXPECT_EQ(w.Picture1->PixelAt(r, r), Palette::LightBlue);
    for (double x : {-1.5, 0.0, 5.0, 7.5})
        EXPECT_TRUE(CorPerto(w, x, -x + 4 * std::sqrt(2.0), Palette::LightBlue)) << x;
    for (double a : {0.0, 1.0, 3.0, 4.5})
        EXPECT_TRUE(CorPerto(w, 4 * std::cos(a), 4 * std::sin(a), Palette::LightBlue)) << a;
    // Inside the circle, between the touching point and the centre, nothing is drawn.
    EXPECT_EQ(w.Picture1->PixelAt(r * 0.9, r * 0.9), Palette::White);
    EXPECT_FALSE(w.Image1[5]->isHidden());
}

TEST_F(Form9Desenhos, PageThreeKeepsTheParabolaStrictlyWithinNine)
{
    Form9& w = Licao();
    IrPara(w, 3);
    EXPECT_FALSE(CorForaDasOrdenadas(w, 9, -9, Palette::LightBlue));
    EXPECT_TRUE(CorNaLinha(w, 8.99, Palette::LightBlue));
    // The vertical line through x = 4 meets the parabola once, at (4, 1).
    EXPECT_EQ(w.Picture1->PixelAt(4, 1), Palette::LightBlue);
    EXPECT_EQ(w.Picture1->PixelAt(4, 8.9), Palette::LightBlue);
    EXPECT_EQ(w.Picture1->PixelAt(4, -8.9), Palette::LightBlue);
}

TEST_F(Form9Desenhos, PageFourDrawsTheCubicUpToEightAndItsTangentAtP)
{
    Form9& w = Licao();
    IrPara(w, 4);
    EXPECT_FALSE(CorForaDasOrdenadas(w, 8, -8, Palette::LightBlue));
    EXPECT_TRUE(CorNaLinha(w, 8, Palette::LightBlue));
    EXPECT_TRUE(CorNaLinha(w, -8, Palette::LightBlue));
    for (double x : {-4.5, -2.0, 2.0, 4.5})
        EXPECT_TRUE(CorPerto(w, x, -2 * x / 3, Palette::LightBlue)) << x;
    EXPECT_EQ(w.Picture1->Mode(), DrawMode::Copy);
}

// --- The secant that becomes the tangent at A --------------------------------------------

struct CasoTangente {
    const char* Text;
    int varrimento; // the sweep that leaves the black secant
    double sentido; // +1 towards the right of A, −1 towards the left
    std::vector<double> distancias;
};

void PrintTo(const CasoTangente& c, std::ostream* os) { *os << c.Text; }

class SecanteFinal : public Form9Desenhos, public ::testing::WithParamInterface<CasoTangente> { };

TEST_P(SecanteFinal, IsTheTangentInBlackThenTwiceAsThickInLightRed)
{
    const CasoTangente& c = GetParam();
    Form9& w = Licao();
    IrPara(w, c.varrimento);
    // The tangent at A = (4, f(4)) has the slope f'(4) = 1/√3: thirty degrees.
    const double ax = 4, ay = Form9::ExemploUm(4);
    const double dx = c.sentido * std::cos(M_PI / 6), dy = c.sentido * std::sin(M_PI / 6);
    // The last position lies 6·10⁻¹⁴ from A: the difference quotient there loses most of its
    // digits, so the secant is only practically the tangent.
    EXPECT_NEAR((w.Ferramentas.FimSecanteY - w.Ferramentas.OrdenadaA)
                    / (w.Ferramentas.FimSecanteX - w.Ferramentas.AbcissaA),
                1 / std::sqrt(3.0), 0.02);
    for (double t : c.distancias) {
        EXPECT_TRUE(CorPerto(w, ax + t * dx, ay + t * dy, Palette::Black, 2)) << t;
        EXPECT_EQ(EspessuraVertical(w, ax + t * dx, ay + t * dy, Palette::Black), 1) << t;
    }
    Click(w.Seguinte);
    for (double t : c.distancias) {
        EXPECT_FALSE(CorPerto(w, ax + t * dx, ay + t * dy, Palette::Black, 2)) << t;
        EXPECT_GE(EspessuraVertical(w, ax + t * dx, ay + t * dy, Palette::LightRed), 2) << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, SecanteFinal,
                         ::testing::Values(CasoTangente{"from the right pages 8 and 9", 8, 1, {2, 3, 4.8}},
                                           CasoTangente{"from the left pages 13 and 14", 13, -1, {2, 3, 4}}),
                         NamedBy<CasoTangente>([](const CasoTangente& c) { return std::string(c.Text); }));

TEST_F(Form9Desenhos, PageEightWipesTheSecantOfPageSix)
{
    Form9& w = Licao();
    IrPara(w, 6);
    const double ax = 4, ay = Form9::ExemploUm(4);
    const double bx = 7 - ax, by = Form9::ExemploUm(7) - ay;
    const double r = std::hypot(bx, by);
    const std::vector<double> distancias = {2, 4};
    for (double t : distancias)
        EXPECT_TRUE(CorPerto(w, ax + t * bx / r, ay + t * by / r, Palette::LightBlue)) << t;
    IrPara(w, 8);
    for (double t : distancias) {
        EXPECT_FALSE(CorPerto(w, ax + t * bx / r, ay + t * by / r, Palette::LightBlue)) << t;
        EXPECT_FALSE(CorPerto(w, ax + t * bx / r, ay + t * by / r, Palette::Black)) << t;
    }
}

// --- The sweeps of pages 7, 8, 12 and 13 over the picture of page 5 -------------------------

struct CasoDeslize {
    const char* Text;
    int pagina;
    // The secant the page wipes before its sweep, from A through X at this abscissa (0: none).
    double secanteApagada;
};

void PrintTo(const CasoDeslize& c, std::ostream* os) { *os << c.Text; }

class VarrimentoSobreAFigura : public Form9Desenhos, public ::testing::WithParamInterface<CasoDeslize> {
protected:
    // Whether the centre of the image pixel lies within 1.5 pixels of the segment.
    static bool NoSegmento(const Form9& w, int col, int r, double x1, double y1, double x2, double y2)
    {
        const QPointF a = w.Picture1->ToPixel(x1, y1), b = w.Picture1->ToPixel(x2, y2);
        const QPointF p(col + 0.5, r + 0.5);
        const QPointF ab = b - a;
        const double t = std::clamp(QPointF::dotProduct(p - a, ab) / QPointF::dotProduct(ab, ab), 0.0, 1.0);
        const QPointF perto = a + t * ab;
        return std::hypot(p.x() - perto.x(), p.y() - perto.y()) <= 1.5;
    }
};

// The moving lines leave no trace: the frame stays black, the graph and the light blue lines
// light blue, the red leg red; nothing turns magenta or yellow. What changes is only what the
// page itself draws around its sweep: the wiped secant of the page before and the last secant,
// black where it lies on white.
TEST_P(VarrimentoSobreAFigura, LeavesTheLinesItCrossedInTheirOwnColours)
{
    const CasoDeslize& c = GetParam();
    Form9& w = Licao();
    IrPara(w, c.pagina - 1);
    const QImage antes = w.Picture1->ScreenImage();
    Click(w.Seguinte);
    ASSERT_EQ(w.PaginaActiva, c.pagina);
    const QImage depois = w.Picture1->ScreenImage();
    EXPECT_EQ(depois, w.Picture1->KeptImage());

    const double ax = 4, ay = Form9::ExemploUm(4);
    QPointF fim(ax, ay);
    if (c.secanteApagada != 0)
        fim = PontoNaDireccao({ax, ay}, {c.secanteApagada - ax, Form9::ExemploUm(c.secanteApagada) - ay}, 5).value();
    int vestigios = 0;
    QString primeiro;
    int mudados = 0;
    for (int r = 0; r < depois.height(); ++r)
        for (int col = 0; col < depois.width(); ++col) {
            const QRgb era = antes.pixel(col, r);
            const QRgb e = depois.pixel(col, r);
            if (e == era)
                continue;
            ++mudados;
            const bool ultimaSecante = c.secanteApagada != 0 && e == ToRgb32(Palette::Black) && era == Branco;
            const bool apagada = c.secanteApagada != 0 && (e == Branco || e == ToRgb32(Palette::Black))
                && NoSegmento(w, col, r, ax, ay, fim.x(), fim.y());
            if (!ultimaSecante && !apagada && vestigios++ == 0)
                primeiro = QStringLiteral("(%1, %2) %3 -> %4").arg(col).arg(r).arg(era, 0, 16).arg(e, 0, 16);
        }
    EXPECT_EQ(vestigios, 0) << primeiro.toStdString();
    // Pages 8 and 13 do draw: the last secant.
    EXPECT_EQ(mudados > 100, c.secanteApagada != 0);
}

INSTANTIATE_TEST_SUITE_P(Paginas, VarrimentoSobreAFigura,
                         ::testing::Values(CasoDeslize{"7 X slides from the right", 7, 0},
                                           CasoDeslize{"8 the secant from the right", 8, 7},
                                           CasoDeslize{"12 X slides from the left", 12, 0},
                                           CasoDeslize{"13 the secant from the left", 13, 1.5}),
                         NamedBy<CasoDeslize>([](const CasoDeslize& c) { return std::string(c.Text); }));

// --- Pages 18, 28 and 30 ------------------------------------------------------------------

TEST_F(Form9Desenhos, PageEighteenJumpsWithTheRightBranchFromThree)
{
    Form9& w = Licao();
    IrPara(w, 18);
    EXPECT_EQ(w.Picture1->PixelAt(0, 3), Palette::LightBlue);
    EXPECT_FALSE(CorForaDasOrdenadas(w, 8, -8, Palette::LightBlue));
    // Both branches reach the edges of the visible range.
    EXPECT_TRUE(CorPerto(w, -7, 49.0 / 5 - 2, Palette::LightBlue));
    EXPECT_TRUE(CorPerto(w, 7.4, 3 - 7.4 * 7.4 / 5, Palette::LightBlue));
    EXPECT_EQ(w.Picture1->PixelAt(0, 9.5), Palette::White);
}

TEST_F(Form9Desenhos, PageTwentyEightFillsTheGapUnderTheCuspWithTenPoints)
{
    Form9& w = Licao();
    IrPara(w, 28);
    const QImage imagem = w.Picture1->ScreenImage();
    const int coluna = w.Picture1->PixelOf(0, 0).x();
    // Between the cusp at −4 and the graph's points at x = ±0.001 (y ≈ −3.6) the sampled graph
    // leaves a gap; the column's points −3.7, −3.8, −3.9 are the only light blue there.
    std::vector<int> linhasDaColuna;
    for (double y : {-3.7, -3.8, -3.9})
        linhasDaColuna.push_back(w.Picture1->PixelOf(0, y).y());
    const int de = w.Picture1->PixelOf(0, -3.65).y();
    const int ate = w.Picture1->PixelOf(0, -3.97).y();
    for (int r = de; r <= ate; ++r) {
        const bool daColuna = std::find(linhasDaColuna.begin(), linhasDaColuna.end(), r) != linhasDaColuna.end();
        EXPECT_EQ(imagem.pixel(coluna, r) == Azul, daColuna) << r;
    }
    EXPECT_TRUE(CorPerto(w, 5, 4 * std::cbrt(5.0) - 4, Palette::LightBlue));
}

TEST_F(Form9Desenhos, PageThirtyHasALightRedMiddle)
{
    Form9& w = Licao();
    IrPara(w, 30);
    for (double x : {-4.9, -3.0, -1.0, 1.0, 3.0, 4.9})
        EXPECT_TRUE(CorPerto(w, x, 3 - std::fabs(x), Palette::LightRed)
                    && !CorPerto(w, x, 3 - std::fabs(x), Palette::LightBlue))
            << x;
    for (double x : {-7.5, -5.5, 5.5, 7.5})
        EXPECT_TRUE(CorPerto(w, x, 3 - std::fabs(x), Palette::LightBlue)
                    && !CorPerto(w, x, 3 - std::fabs(x), Palette::LightRed))
            << x;
}

// --- The sweeps of pages 17 to 29 -----------------------------------------------------------

struct CasoVarrimento {
    const char* Text;
    int pagina;
    double v;
    double direitaX, direitaY; // the direction of the last right-hand secant
    double esquerdaX, esquerdaY; // and of the last left-hand secant
};

void PrintTo(const CasoVarrimento& c, std::ostream* os) { *os << c.Text; }

class VarrimentoDeSecantes : public Form9Desenhos, public ::testing::WithParamInterface<CasoVarrimento> { };

TEST_P(VarrimentoDeSecantes, LeavesTheStaticPicturePlusTwoRedSecants)
{
    const CasoVarrimento& c = GetParam();
    Form9& w = Licao();
    IrPara(w, c.pagina - 1);
    const QImage estatica = w.Picture1->ScreenImage();

    // The far end of the secant at every step: the right-hand sweep's ends lie right of A, the
    // left-hand sweep's left of it.
    double direitaX = 0, direitaY = 0;
    bool direitaVista = false;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (w.PaginaActiva == c.pagina && w.Ferramentas.FimSecanteX > 0) {
            direitaX = w.Ferramentas.FimSecanteX;
            direitaY = w.Ferramentas.FimSecanteY;
            direitaVista = true;
        }
    });
    relogio.start();
    Click(w.Seguinte);
    relogio.stop();
    ASSERT_EQ(w.PaginaActiva, c.pagina);
    ASSERT_TRUE(direitaVista);
    EXPECT_EQ(w.Ferramentas.AbcissaA, 0);
    EXPECT_EQ(w.Ferramentas.OrdenadaA, c.v);
    auto sentido = [&](double fx, double fy, double ex, double ey) {
        const double n = std::hypot(fx, fy - c.v);
        const double m = std::hypot(ex, ey);
        EXPECT_NEAR(fx / n, ex / m, 1e-3);
        EXPECT_NEAR((fy - c.v) / n, ey / m, 1e-3);
    };
    sentido(direitaX, direitaY, c.direitaX, c.direitaY);
    sentido(w.Ferramentas.FimSecanteX, w.Ferramentas.FimSecanteY, c.esquerdaX, c.esquerdaY);
    EXPECT_EQ(w.Picture1->Mode(), DrawMode::Copy);

    // Every pixel is the static picture's or a red secant's: the frame, the dotted vertical
    // and the red secant of the right-hand side keep their colours where the secants crossed
    // them.
    const QImage depois = w.Picture1->ScreenImage();
    int vermelhos = 0;
    int estranhos = 0;
    for (int r = 0; r < depois.height(); ++r)
        for (int col = 0; col < depois.width(); ++col) {
            const QRgb agora = depois.pixel(col, r);
            if (agora == Vermelho)
                ++vermelhos;
            if (agora != estatica.pixel(col, r) && agora != Vermelho)
                ++estranhos;
        }
    EXPECT_EQ(estranhos, 0);
    EXPECT_GT(vermelhos, 200);
}

INSTANTIATE_TEST_SUITE_P(Paginas, VarrimentoDeSecantes,
                         ::testing::Values( // The tangent y = −2x/3 runs along (3, −2).
                             CasoVarrimento{"17 the cubic's tangent", 17, 0, 3, -2, -3, 2},
                             CasoVarrimento{"19 both down", 19, 6, 0, -1, 0, -1},
                             CasoVarrimento{"21 horizontal and down", 21, 3, 1, 0, 0, -1},
                             CasoVarrimento{"23 up and down", 23, 1, 0, 1, 0, -1},
                             CasoVarrimento{"25 up and horizontal", 25, -2, 0, 1, -1, 0},
                             CasoVarrimento{"27 both up", 27, -4, 0, 1, 0, 1},
                             CasoVarrimento{"29 the cusp both up", 29, -4, 0, 1, 0, 1}),
                         NamedBy<CasoVarrimento>([](const CasoVarrimento& c) { return std::string(c.Text); }));

} // namespace
