// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The axes of the workbench and of the relation window, read off the pixels.
#include <gtest/gtest.h>

#include <string>

#include <array>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <QImage>

#include "canvas/CanvasImage.h"
#include "canvas/Colour.h"
#include "canvas/EixosBancada.h"
#include "canvas/EixosRelacao.h"
#include "canvas/PlotCanvas.h"

namespace {

// Draws the axes on small offscreen canvases and checks them by looking for dark pixels. Bancada
// and Area each hold a pair of canvases, one that keeps its drawing and one that draws on the
// screen only, and turn world coordinates into expected columns and rows. InkLines reduces a band
// of the image to the columns or rows holding ink, and Groups merges these into labels that can be
// counted. The drawing functions leave font and letter-size state behind on the canvases, so the
// order and number of drawing calls within a test matter.
constexpr QRgb Preto = ToRgb32(Palette::Black);

// Columns (or rows) of the image, inside the band, that hold ink: black, or the dark grey
// of smoothed small text.
std::set<int> InkLines(const QImage& image, const QRect& band, bool columns)
{
    // The band is clipped to the image first, so callers may pass one that runs past the edge; a
    // band wholly outside gives an empty set.
    std::set<int> out;
    const QRect r = band & image.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128)
                out.insert(columns ? x : y);
    return out;
}

// Groups of ink lines separated by at least `gap` empty lines: one group a label.
std::vector<std::pair<int, int>> Groups(const std::set<int>& lines, int gap)
{
    std::vector<std::pair<int, int>> out;
    for (int v : lines) {
        if (out.empty() || v - out.back().second > gap)
            out.push_back({v, v});
        else
            out.back().second = v;
    }
    return out;
}

// Writes the groups as "first-last" pairs, so that a failed count shows which labels merged or
// split.
std::string Show(const std::vector<std::pair<int, int>>& groups)
{
    std::string s;
    for (auto [a, b] : groups)
        s += std::to_string(a) + "-" + std::to_string(b) + " ";
    return s;
}

QRect Row(int y, int width) { return {0, y, width, 1}; }
QRect Column(int x, int height) { return {x, 0, 1, height}; }

// The canvases are declared before the two images that are given picture1's address: members are
// destroyed in reverse order, so the images go first.
struct Bancada {
    PlotCanvas picture1;
    PlotCanvas picture2;
    CanvasImage image3{&picture1, QStringLiteral(":/assets/canvas/seta_x.xpm")};
    CanvasImage image2{&picture1, QStringLiteral(":/assets/canvas/seta_y.xpm")};
    EixosBancada eixos;
    Bancada()
    {
        // 633 pixels less a border of two on each side leave the 629 used as the divisor of the
        // scale and as the band length.
        picture1.resize(633, 633);
        picture2.resize(633, 633);
        picture1.SetBackground(Palette::White);
        picture2.SetPersistent(false); // the live canvas keeps nothing
    }
    void Desenhar(std::int16_t eixoRad)
    {
        // The mode must be set before the call: 0 asks for unit graduation on the abscissa, -1 for
        // radians.
        eixos.EixoRad = eixoRad;
        DesenharEixos(picture1, picture2, image3, image2, eixos);
    }
    // Col and Lin use picture1's mapping, yet the tests apply them to picture2's image as well,
    // which holds only while both canvases have the same size and world window.
    int Col(double x) const { return picture1.PixelOf(x, 0).x(); }
    int Lin(double y) const { return picture1.PixelOf(0, y).y(); }
};

// Being a set, it absorbs order and duplicates, so two marks on the same pixel column count once,
// just as in InkLines.
std::set<int> Expected(std::initializer_list<int> base, const std::vector<int>& more)
{
    std::set<int> s(base);
    s.insert(more.begin(), more.end());
    return s;
}

} // namespace

TEST(EixosBancada, UnitAxesHaveTicksAndNumbersAtOneToTwelveAndNoneAtZero)
{
    Bancada b;
    b.Desenhar(0);
    const EixosBancada& e = b.eixos;
    EXPECT_DOUBLE_EQ(e.MargemX, 0.48);
    // The window spans 24 units plus four margins of 0.48, that is 25.92, over 629 pixels. Half of
    // it gives the edges at 12.96, and the axes stop one margin short of them, at 12.48.
    EXPECT_DOUBLE_EQ(e.EscalaX, (24 + 4 * 0.48) / 629);
    EXPECT_DOUBLE_EQ(e.EscalaY, (24 + 4 * 0.48) / 629);
    EXPECT_DOUBLE_EQ(b.picture1.WorldLeft(), -12.96);
    EXPECT_DOUBLE_EQ(b.picture1.WorldTop(), 12.96);
    EXPECT_TRUE(b.picture1.Persistent());

    std::vector<int> cols, rows;
    for (int k = 1; k <= 12; ++k) {
        cols.insert(cols.end(), {b.Col(k), b.Col(-k)});
        rows.insert(rows.end(), {b.Lin(k), b.Lin(-k)});
    }
    const int c0 = b.Col(0), r0 = b.Lin(0);
    // The origin lies at 314.5 and is floored to 314. The bands below are offsets from this pixel,
    // so the test stops here if it moves.
    ASSERT_EQ(c0, 314);
    ASSERT_EQ(r0, 314);
    for (PlotCanvas* c : {&b.picture1, &b.picture2}) {
        const QImage screen = c->ScreenImage();
        // Ticks reach two pixels either side of the axis.
        EXPECT_EQ(InkLines(screen, Row(r0 - 2, 629), true), Expected({c0}, cols));
        EXPECT_EQ(InkLines(screen, Row(r0 + 2, 629), true), Expected({c0}, cols));
        // One row further out only the ordinate is left, which fixes the length of the ticks.
        EXPECT_EQ(InkLines(screen, Row(r0 - 3, 629), true), std::set<int>{c0});
        EXPECT_EQ(InkLines(screen, Column(c0 + 2, 629), false), Expected({r0}, rows));
        // The axes run from -12.48 to 12.48.
        const auto axis = InkLines(screen, Row(r0, 629), true);
        // 0.48 units from the left edge are 11.6 pixels, so the axis starts in column 11; it ends
        // in column 617.
        EXPECT_EQ(*axis.begin(), b.Col(-12.48));
        EXPECT_EQ(*axis.rbegin(), b.Col(12.48));
        const auto ordinate = InkLines(screen, Column(c0, 629), false);
        // Rows grow downwards, so the first inked row is the positive end of the ordinate.
        EXPECT_EQ(*ordinate.begin(), b.Lin(12.48));
        EXPECT_EQ(*ordinate.rbegin(), b.Lin(-12.48));

        // Numbers: 24 under the abscissa, 24 left of the ordinate, no 0 at the origin.
        const auto under = Groups(InkLines(screen, QRect(0, r0 + 8, 600, 9), true), 4);
        // The gap of 4 keeps the sign and the digits of one number in a single group.
        EXPECT_EQ(under.size(), 24u) << Show(under);
        // (Below the letter y; the abscissa axis crosses the band.)
        auto leftRows = InkLines(screen, QRect(c0 - 18, 15, 16, 614), false);
        leftRows.erase(r0);
        const auto left = Groups(leftRows, 3);
        EXPECT_EQ(left.size(), 24u) << Show(left);
        // The box ends one column left of the ordinate, so the abscissa's row is the only ink
        // allowed; a 0 at the origin would add rows.
        EXPECT_EQ(InkLines(screen, QRect(c0 - 20, r0 - 8, 20, 26), false), std::set<int>{r0});
    }
    // The live canvas drew on the screen only.
    EXPECT_FALSE(b.picture2.Persistent());
    EXPECT_TRUE(InkLines(b.picture2.KeptImage(), QRect(0, 0, 629, 629), true).empty());
}

TEST(EixosBancada, ArrowheadsSitOnTheAxisEnds)
{
    Bancada b;
    b.Desenhar(0);
    EXPECT_FALSE(b.image3.isHidden());
    EXPECT_FALSE(b.image2.isHidden());
    // The > tip one pixel right of the abscissa's end, on the axis; the ^ tip on the top
    // end of the ordinate.
    EXPECT_EQ(b.image3.PixelPosition() + QPoint(4, 4), QPoint(b.Col(12.48) + 1, b.Lin(0)));
    EXPECT_EQ(b.image2.PixelPosition() + QPoint(4, 0), QPoint(b.Col(0), b.Lin(12.48)));
    // And so in the grabbed canvas: the tips are black, the pictures otherwise transparent.
    b.picture1.show();
    const QImage shot = b.picture1.grab().toImage();
    // A grab includes the widget's border, so inner coordinates are moved by its two pixels.
    const QPoint inner(2, 2);
    EXPECT_EQ(shot.pixel(inner + QPoint(b.Col(12.48) + 1, b.Lin(0))), Preto);
    EXPECT_EQ(shot.pixel(inner + b.image3.PixelPosition() + QPoint(0, 0)), Preto);
    // A point inside the picture but off the arrowhead must show the canvas's white.
    EXPECT_EQ(shot.pixel(inner + b.image3.PixelPosition() + QPoint(10, 10)), ToRgb32(Palette::White));
    EXPECT_EQ(shot.pixel(inner + b.image2.PixelPosition() + QPoint(8, 4)), Preto);
}

TEST(EixosBancada, LettersKeepTheCanvasFontSizeBigOnlyOnTheFirstDrawing)
{
    Bancada b;
    // Measures the inked rows in the strip right of the abscissa's tip and just below the axis,
    // where its letter stands. Rows 5 to 12 would give 8; no ink gives 0, which the last height
    // check rules out.
    auto letterHeight = [&] {
        const QImage s = b.picture1.ScreenImage();
        const QRect around(b.Col(12.48) + 2, b.Lin(0) + 4, 629 - b.Col(12.48) - 2, 16);
        const auto rows = InkLines(s, around, false);
        return rows.empty() ? 0 : *rows.rbegin() - *rows.begin() + 1;
    };
    b.Desenhar(0);
    const int first = letterHeight();
    EXPECT_DOUBLE_EQ(b.picture1.FontSize(), 6);
    b.Desenhar(0);
    const int later = letterHeight();
    EXPECT_GT(first, later);
    EXPECT_GT(later, 0);
    EXPECT_EQ(b.picture1.FontFace(), QStringLiteral("MS Serif"));
}

TEST(EixosBancada, RadianGraduationOnTheKeptCanvasOnly)
{
    Bancada b;
    b.Desenhar(-1);
    const int c0 = b.Col(0), r0 = b.Lin(0);
    std::vector<int> ticks;
    // Seven multiples of a quarter turn reach 10.996; the eighth, 12.566, would lie beyond the
    // axis end at 12.48.
    for (int k = 1; k <= 7; ++k)
        ticks.insert(ticks.end(), {b.Col(k * 1.570795), b.Col(-k * 1.570795)});
    const QImage kept = b.picture1.ScreenImage();
    EXPECT_EQ(InkLines(kept, Row(r0 - 2, 629), true), Expected({c0}, ticks));
    auto labelColumns = InkLines(kept, QRect(0, r0 + 6, 600, 12), true);
    // The ordinate crosses this band and would count as a label.
    labelColumns.erase(c0);
    const auto labels = Groups(labelColumns, 5);
    ASSERT_EQ(labels.size(), 14u) << Show(labels);
    // Each label starts within a few pixels right of its text position.
    const double lefts[] = {
        -7 * 1.570795 - 6 * b.eixos.EscalaX, -9.42477 - 6 * b.eixos.EscalaX,      -5 * 1.570795 - 6 * b.eixos.EscalaX,
        -6.28318 - 6 * b.eixos.EscalaX,      -3 * 1.570795 - 6 * b.eixos.EscalaX, -3.14159 - 4 * b.eixos.EscalaX,
        -1.570795 - 6 * b.eixos.EscalaX,     1.570795 - 4 * b.eixos.EscalaX,      3.14159 - 2 * b.eixos.EscalaX,
        3 * 1.570795 - 6 * b.eixos.EscalaX,  6.28318 - 6 * b.eixos.EscalaX,       5 * 1.570795 - 6 * b.eixos.EscalaX,
        9.42477 - 6 * b.eixos.EscalaX,       7 * 1.570795 - 6 * b.eixos.EscalaX};
    // The groups come out from left to right, so the expected positions are listed in that order.
    // For the label at 1.570795, four pixels to the left gives column 348, and its first ink must
    // fall in columns 348 to 354.
    for (int i = 0; i < 14; ++i) {
        EXPECT_GE(labels[i].first, b.Col(lefts[i])) << i;
        EXPECT_LE(labels[i].first, b.Col(lefts[i]) + 6) << i;
    }
    // The ordinate keeps its units.
    auto leftRows = InkLines(kept, QRect(c0 - 18, 15, 16, 614), false);
    leftRows.erase(r0);
    EXPECT_EQ(Groups(leftRows, 3).size(), 24u) << Show(Groups(leftRows, 3));

    // The live canvas gets neither radian nor unit graduation on its abscissa.
    const QImage live = b.picture2.ScreenImage();
    // The only ink in the tick row is the ordinate passing through.
    EXPECT_EQ(InkLines(live, Row(r0 - 2, 629), true), std::set<int>{c0});
    auto under = InkLines(live, QRect(0, r0 + 6, 600, 12), true);
    under.erase(c0);
    EXPECT_TRUE(under.empty());
}

TEST(EixosBancada, RedrawingClearsBothCanvasesAndTogglingTwiceGivesUnitsBack)
{
    Bancada b;
    b.Desenhar(0);
    // The second drawing is needed before the reference is taken: the first one has larger
    // letters, and the comparisons below would fail on them.
    b.Desenhar(0);
    const QImage units = b.picture1.ScreenImage();
    b.picture1.DrawPoint(5, 5, Palette::LightBlue);
    b.picture2.DrawPoint(5, 5, Palette::LightBlue);
    // Drawing is left in screen-only mode on purpose: the kept image must still receive the new
    // axes, as the comparison with KeptImage shows.
    b.picture1.SetPersistent(false);
    b.Desenhar(-1);
    EXPECT_EQ(b.picture1.PixelAt(5, 5), Palette::White);
    EXPECT_NE(b.picture1.ScreenImage(), units);
    b.Desenhar(0);
    EXPECT_EQ(b.picture1.ScreenImage(), units);
    EXPECT_EQ(b.picture1.KeptImage(), units);
    EXPECT_NE(b.picture2.PixelAt(5, 5), Palette::LightBlue);
}

TEST(EixosBancada, ANewBackgroundIsKeptUnderFreshAxes)
{
    Bancada b;
    b.Desenhar(0);
    b.picture1.SetBackground(Palette::LightCyan);
    b.Desenhar(0);
    EXPECT_EQ(b.picture1.PixelAt(5, 5), Palette::LightCyan);
    // The origin, where the axes cross, shows that they were drawn again over the new colour.
    EXPECT_EQ(b.picture1.PixelAt(0, 0), Palette::Black);
    // The live canvas keeps its own background.
    EXPECT_EQ(b.picture2.PixelAt(5, 5), Palette::ControlFace);
}

namespace {

// A pair of equal canvases whose world window is set here, before any axes are drawn. Col and Lin
// read the kept canvas's mapping and serve for both.
struct Area {
    PlotCanvas kept;
    PlotCanvas live;
    explicit Area(int size)
    {
        for (PlotCanvas* c : {&kept, &live}) {
            c->resize(size, size);
            c->SetBackground(Palette::White);
            c->SetWorldWindow(-10, 10, 10, -10);
        }
        live.SetPersistent(false);
    }
    int Col(double x) const { return kept.PixelOf(x, 0).x(); }
    int Lin(double y) const { return kept.PixelOf(0, y).y(); }
};

// The parameter is the side of the canvas in pixels, border included.
class EixosRelacaoTest : public ::testing::TestWithParam<int> { };

} // namespace

TEST_P(EixosRelacaoTest, UnitAxesEndInArrowsAtNinePointOneAndNine)
{
    Area a(GetParam());
    EixosUnidades(a.kept, a.live);
    const int n = a.kept.InnerWidth();
    const int c0 = a.Col(0), r0 = a.Lin(0);
    std::vector<int> cols, rows;
    for (int k = -8; k <= 8; ++k) {
        cols.push_back(a.Col(k));
        rows.push_back(a.Lin(k));
    }
    for (PlotCanvas* c : {&a.kept, &a.live}) {
        const QImage s = c->ScreenImage();
        const auto axis = InkLines(s, Row(r0, n), true);
        EXPECT_EQ(*axis.begin(), a.Col(-9));
        EXPECT_EQ(*axis.rbegin(), a.Col(9.1));
        // Makes sure that 9 and 9.1 fall on different columns at this size; otherwise the check of
        // the tip could not tell them apart.
        EXPECT_LT(a.Col(9), a.Col(9.1));
        // Nothing right of the tip on the axis's row or beside it, but the letter x.
        EXPECT_TRUE(InkLines(s, QRect(a.Col(9.1) + 1, r0 - 3, a.Col(9.2) - a.Col(9.1) - 1, 7), true).empty());
        const auto ordinate = InkLines(s, Column(c0, n), false);
        EXPECT_EQ(*ordinate.begin(), a.Lin(9));
        EXPECT_EQ(*ordinate.rbegin(), a.Lin(-9));
        // Arrowhead arms reach back to 8.7.
        EXPECT_EQ(c->PixelAt(8.7, 0.15), Palette::Black);
        EXPECT_EQ(c->PixelAt(8.7, -0.15), Palette::Black);
        EXPECT_EQ(c->PixelAt(-0.15, 8.7), Palette::Black);
        EXPECT_EQ(c->PixelAt(0.15, 8.7), Palette::Black);
        // Ticks at -8 .. 8, the one at 0 under the other axis (short of the arrowheads).
        EXPECT_EQ(InkLines(s, QRect(0, a.Lin(0.09), a.Col(8.6), 1), true), std::set<int>(cols.begin(), cols.end()));
        // Starts at 8.6, below the arms of the upper arrowhead, which reach back to 8.7. The
        // height n runs past the bottom and is clipped by InkLines.
        EXPECT_EQ(InkLines(s, QRect(a.Col(0.09), a.Lin(8.6), 1, n), false), std::set<int>(rows.begin(), rows.end()));
        // Sixteen numbers under the abscissa (none at 0), left of the ordinate's numbers.
        auto underColumns = InkLines(s, QRect(0, a.Lin(-0.4), a.Col(8.8), 6), true);
        // Removes the ordinate and the numbers beside it, which share these rows and would be
        // counted as labels.
        for (int x = a.Col(-0.75); x <= c0; ++x)
            underColumns.erase(x);
        const auto under = Groups(underColumns, 4);
        EXPECT_EQ(under.size(), 16u) << Show(under);
    }
    EXPECT_TRUE(InkLines(a.live.KeptImage(), QRect(0, 0, n, n), true).empty());
    // The canvas is left bold, and the next radian drawing takes this weight over for the
    // ordinate's numbers.
    EXPECT_TRUE(a.kept.FontBold());
    EXPECT_DOUBLE_EQ(a.kept.FontSize(), 6);
}

TEST_P(EixosRelacaoTest, RadianAxesHaveElevenTicksAndTenLabels)
{
    Area a(GetParam());
    EixosUnidades(a.kept, a.live);
    // A leftover mark on the kept canvas, which the radian axes must erase.
    a.kept.DrawPoint(5, 5, Palette::LightRed);
    EixosRadianos(a.kept, a.live);
    const int n = a.kept.InnerWidth();
    std::vector<int> cols;
    // Five quarter turns either side reach 7.85; with the tick at 0 that makes eleven.
    for (int k = -5; k <= 5; ++k)
        cols.push_back(a.Col(k * 3.14159 / 2));
    for (PlotCanvas* c : {&a.kept, &a.live}) {
        const QImage s = c->ScreenImage();
        EXPECT_EQ(c->PixelAt(5, 5), Palette::White);
        const auto ticks = InkLines(s, QRect(0, a.Lin(0.09), a.Col(8.6), 1), true);
        EXPECT_EQ(ticks, std::set<int>(cols.begin(), cols.end()));
        EXPECT_EQ(ticks.count(a.Col(3 * 3.14159)), 0u);
        const int top = a.Lin(-0.6);
        auto labelColumns = InkLines(s, QRect(0, top, a.Col(8.8), 13), true);
        // Less the ordinate's numbers and ticks, which reach into the band.
        for (int x = a.Col(-0.75); x <= a.Col(0.15); ++x)
            labelColumns.erase(x);
        const auto labels = Groups(labelColumns, 3);
        EXPECT_EQ(labels.size(), 10u) << Show(labels);
        // Both canvases must be left regular, in the symbol face and at size 9, whatever the unit
        // axes had set.
        EXPECT_FALSE(c->FontBold());
        EXPECT_EQ(c->FontFace(), QStringLiteral("symbol"));
        EXPECT_DOUBLE_EQ(c->FontSize(), 9);
        const auto axis = InkLines(s, Row(a.Lin(0), n), true);
        EXPECT_EQ(*axis.rbegin(), a.Col(9.1));
    }
}

TEST_P(EixosRelacaoTest, RadianOrdinateNumbersKeepTheWeightTheCanvasWasLeftWith)
{
    Area a(GetParam());
    EixosUnidades(a.kept, a.live);
    EixosRadianos(a.kept, a.live);
    const QImage afterUnits = a.kept.ScreenImage();
    // The calls are the same; only the weight left on the canvas differs, bold before the first
    // and regular before this one.
    EixosRadianos(a.kept, a.live);
    const QImage afterRadians = a.kept.ScreenImage();
    // Bold after unit axes, regular after radian axes: only the ordinate's numbers differ.
    int inside = 0, outside = 0;
    // Ends left of the ordinate's own column, so a change in the axis itself would count as
    // outside.
    const QRect numbers(a.Col(-0.75), 0, a.Col(-0.05) - a.Col(-0.75), a.kept.InnerHeight());
    for (int y = 0; y < afterUnits.height(); ++y)
        for (int x = 0; x < afterUnits.width(); ++x)
            if (afterUnits.pixel(x, y) != afterRadians.pixel(x, y))
                ++(numbers.contains(x, y) ? inside : outside);
    // Without this the test would also pass if the weight had no effect at all.
    EXPECT_GT(inside, 0);
    EXPECT_EQ(outside, 0);
}

// The two sides are those of the canvases in the test of IniciarTelas; the cases are named Lado533
// and Lado333.
INSTANTIATE_TEST_SUITE_P(Tamanhos, EixosRelacaoTest, ::testing::Values(533, 333),
                         [](const ::testing::TestParamInfo<int>& info) { return "Lado" + std::to_string(info.param); });

TEST(EixosRelacao, IniciarTelasDrawsUnitAxesOnAllSix)
{
    std::array<std::unique_ptr<Area>, 3> areas
        = {std::make_unique<Area>(533), std::make_unique<Area>(333), std::make_unique<Area>(333)};
    Area reference333(333);
    EixosUnidades(reference333.kept, reference333.live);
    Area reference533(533);
    EixosUnidades(reference533.kept, reference533.live);
    // The canvases start with radian axes and their font, so equality with fresh references shows
    // that neither the old drawing nor the font state carries over.
    for (auto& a : areas)
        EixosRadianos(a->kept, a->live);
    // Each kept canvas is followed by its live one, the larger pair first.
    IniciarTelas(
        {&areas[0]->kept, &areas[0]->live, &areas[1]->kept, &areas[1]->live, &areas[2]->kept, &areas[2]->live});
    EXPECT_EQ(areas[0]->kept.ScreenImage(), reference533.kept.ScreenImage());
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(areas[i]->kept.ScreenImage(), reference333.kept.ScreenImage());
        EXPECT_EQ(areas[i]->live.ScreenImage(), reference333.live.ScreenImage());
    }
}
