// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson window as a student uses it: its controls when it opens, the pages with their
// buttons, pictures and markers, the step back, the pause and the resume during a sweep,
// leaving the lesson in the middle of a sweep or a pause, the keyboard and the names a screen
// reader reads. The pages are those of the lesson's table (Form9::Paginas).
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

#include <QAccessible>
#include <QPointer>
#include <QTimer>

#include "LicaoFixture.h"
#include "canvas/CanvasImage.h"
#include "canvas/PlotCanvas.h"
#include "lesson/Form9.h"
#include "shell/kit/FontesDasPaginas.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "support/Acessivel.h"
#include "support/CaseNames.h"
#include "support/WindowTest.h"
#include "workbench/Form12.h"

namespace {

class Form9Licao : public LicaoTeste {
protected:
    static std::set<int> MarcadoresVisiveis(const Form9& w)
    {
        std::set<int> visiveis;
        for (int k = 0; k < NumeroDeMarcadores; ++k)
            if (!w.Image1[k]->isHidden())
                visiveis.insert(k);
        return visiveis;
    }

    static std::set<int> PaginasVisiveis(const Form9& w)
    {
        std::set<int> visiveis;
        for (int n = 0; n <= Form9::UltimaPagina(); ++n)
            if (!w.Image4[n]->isHidden())
                visiveis.insert(n);
        return visiveis;
    }

    static bool Varrimento(const Form9& w)
    {
        return !w.Seguinte->isEnabled() && !w.Anterior->isEnabled() && w.Parar->isEnabled() && w.Continuar->isEnabled();
    }
};

// --- Opening ---------------------------------------------------------------------------------

TEST_F(Form9Licao, OpensOnPageZeroWithOnlySeguinteEnabled)
{
    Form9& w = Forms::Show<Form9>();
    EXPECT_EQ(w.Caption(), QStringLiteral("VARELTA"));
    EXPECT_EQ(w.Client()->size(), QSize(Twips(15345), Twips(10605)));
    EXPECT_EQ(w.PaginaActiva, 0);
    EXPECT_FALSE(w.Retomar);
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("0"));
    EXPECT_EQ(PaginasVisiveis(w), std::set<int>{0});
    EXPECT_FALSE(w.Image5->isHidden());
    EXPECT_TRUE(MarcadoresVisiveis(w).empty());
    EXPECT_TRUE(w.Seguinte->isEnabled());
    EXPECT_FALSE(w.Anterior->isEnabled());
    EXPECT_FALSE(w.Parar->isEnabled());
    EXPECT_FALSE(w.Continuar->isEnabled());
    // Parar and Continuar share one place; Parar is the one shown.
    EXPECT_FALSE(w.Parar->isHidden());
    EXPECT_TRUE(w.Continuar->isHidden());
    EXPECT_EQ(w.Parar->geometry().topLeft().y(), w.Continuar->geometry().topLeft().y());
    EXPECT_EQ(w.HScroll1->Value(), 5);
    EXPECT_EQ(w.HScroll1->LeftEnd(), 10);
    EXPECT_EQ(w.HScroll1->RightEnd(), 0);
    EXPECT_EQ(w.Picture1->geometry(), QRect(Twips(60), Twips(1140), Twips(9465), Twips(9465)));
    EXPECT_EQ(w.Picture1->Background(), Palette::White);
    EXPECT_TRUE(w.Picture1->Persistent());
    EXPECT_EQ(w.Picture1->WorldLeft(), -10);
    EXPECT_EQ(w.Picture1->WorldTop(), 10);
    EXPECT_EQ(w.Picture1->WorldRight(), 10);
    EXPECT_EQ(w.Picture1->WorldBottom(), -10);
    EXPECT_EQ(w.Image5->pos(), QPoint(0, 0));
}

struct CasoControlo {
    const char* Text;
    std::function<QWidget*(Form9&)> controlo;
    QString legenda;
    QString dica;
    QRect twips; // within its frame for the controls of Opções
};

void PrintTo(const CasoControlo& c, std::ostream* os) { *os << c.Text; }

class ControloDaLicao : public Form9Licao, public ::testing::WithParamInterface<CasoControlo> { };

TEST_P(ControloDaLicao, HasItsCaptionTooltipAndPlace)
{
    const CasoControlo& c = GetParam();
    Form9& w = Forms::Show<Form9>();
    QWidget* controlo = c.controlo(w);
    if (auto* botao = qobject_cast<PictureButton*>(controlo)) {
        EXPECT_EQ(botao->Caption(), c.legenda);
    } else if (auto* rotulo = qobject_cast<Label*>(controlo)) {
        EXPECT_EQ(rotulo->Caption(), c.legenda);
    } else if (auto* moldura = qobject_cast<Frame*>(controlo)) {
        EXPECT_EQ(moldura->Caption(), c.legenda);
    }
    EXPECT_EQ(controlo->toolTip(), c.dica);
    EXPECT_EQ(controlo->pos(), QPoint(Twips(c.twips.x()), Twips(c.twips.y())));
    if (c.twips.width() > 0) {
        EXPECT_EQ(controlo->size(), QSize(Twips(c.twips.width()), Twips(c.twips.height())));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controlos, ControloDaLicao,
    ::testing::Values(
        CasoControlo{"Label1",
                     [](Form9& w) { return w.Label1; },
                     QStringLiteral("CONCEITO DE DERIVADA DE UMA FUNÇÃO NUM PONTO "),
                     {},
                     {420, 360, 0, 0}},
        CasoControlo{
            "Opcoes", [](Form9& w) { return w.Opções; }, QStringLiteral("Opções"), {}, {9600, 9420, 5535, 1215}},
        CasoControlo{"Seguinte",
                     [](Form9& w) { return w.Seguinte; },
                     QStringLiteral("Seguinte"),
                     QStringLiteral("Ir para a página seguinte."),
                     {300, 360, 615, 615}},
        CasoControlo{"Anterior",
                     [](Form9& w) { return w.Anterior; },
                     QStringLiteral("Anterior"),
                     QStringLiteral("Ir para a página anterior."),
                     {1080, 360, 615, 615}},
        CasoControlo{"Parar",
                     [](Form9& w) { return w.Parar; },
                     QStringLiteral("Parar"),
                     QStringLiteral("Suspende a geração do gráfico (tecla P ou barra de espaços)"),
                     {2280, 360, 615, 615}},
        CasoControlo{"Continuar",
                     [](Form9& w) { return w.Continuar; },
                     QStringLiteral("Continuar"),
                     QStringLiteral("Continua a geração do gráfico (tecla P ou barra de espaços)"),
                     {2220, 360, 615, 615}},
        CasoControlo{"HScroll1", [](Form9& w) { return w.HScroll1; }, {}, {}, {3240, 720, 2175, 315}},
        CasoControlo{
            "Label2", [](Form9& w) { return w.Label2; }, QStringLiteral("Página activa:"), {}, {3480, 300, 0, 0}},
        CasoControlo{"Label3", [](Form9& w) { return w.Label3; }, QStringLiteral("0"), {}, {4620, 300, 675, 255}}),
    NamedBy<CasoControlo>([](const CasoControlo& c) { return std::string(c.Text); }));

// The rows of the table are the pages 0, 1, 2, … in order, and each has its page source: no
// source without a row, no row without a source.
TEST(PaginasDaLicao, AreNumberedInOrderEachWithItsPageSource)
{
    QList<int> numeros;
    for (const Form9::Pagina& p : Form9::Paginas())
        numeros.append(p.numero);
    QList<int> emOrdem;
    for (int n = 0; n <= Form9::UltimaPagina(); ++n)
        emOrdem.append(n);
    EXPECT_EQ(numeros, emOrdem);
    EXPECT_EQ(PaginasExistentes(QStringLiteral("licao")), numeros);
}

TEST_F(Form9Licao, EveryPagePictureFitsBesideTheCanvasWithinTheWindow)
{
    Form9& w = Forms::Show<Form9>();
    ASSERT_EQ(w.Image4.size(), Form9::Paginas().size());
    for (int n = 0; n <= Form9::UltimaPagina(); ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(w.Image4[n]->geometry(), QRect(Twips(9600), Twips(60), Twips(5595), Twips(9315)));
        EXPECT_LE(w.Image4[n]->geometry().right(), w.Client()->width());
        QAccessibleInterface* pagina = QAccessible::queryAccessibleInterface(w.Image4[n]);
        EXPECT_EQ(pagina->text(QAccessible::Name), QStringLiteral("Página %1 de %2").arg(n).arg(Form9::UltimaPagina()));
        ASSERT_NE(pagina->textInterface(), nullptr);
        EXPECT_GT(pagina->textInterface()->characterCount(), 0);
    }
}

TEST_F(Form9Licao, EveryControlHasANameForAScreenReader)
{
    Form9& w = Forms::Show<Form9>();
    EXPECT_EQ(UnnamedControls(&w), QStringList());
    EXPECT_EQ(w.HScroll1->accessibleName(), QStringLiteral("Velocidade"));
    // The page label keeps its name; the page is its value ("Página activa: 19", never
    // "Página activa: 19: 19").
    QAccessibleInterface* rotulo = QAccessible::queryAccessibleInterface(w.Label3);
    EXPECT_EQ(rotulo->text(QAccessible::Name), QStringLiteral("Página activa"));
    ASSERT_NE(rotulo->valueInterface(), nullptr);
    EXPECT_EQ(rotulo->valueInterface()->currentValue(), QVariant(0.0));
    Click(w.Seguinte);
    EXPECT_EQ(rotulo->text(QAccessible::Name), QStringLiteral("Página activa"));
    EXPECT_EQ(rotulo->text(QAccessible::Value), QStringLiteral("1"));
    EXPECT_EQ(rotulo->valueInterface()->currentValue(), QVariant(1.0));
    EXPECT_EQ(rotulo->text(QAccessible::Description), QStringLiteral("Página activa: 1"));
}

TEST_F(Form9Licao, AScreenReaderHearsThePageTheLessonTurnsTo)
{
    struct Caso {
        const char* nome;
        bool naPagina; // the focus on the page picture, else on Seguinte
    };
    for (const Caso& caso : {Caso{"Right on the page", true}, Caso{"Seguinte clicked", false}}) {
        SCOPED_TRACE(caso.nome);
        Forms::ResetForTests();
        Form9& w = Forms::Show<Form9>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        EXPECT_EQ(QApplication::focusWidget(), w.Image4[0]) << "the lesson opens on its page";
        EventosAcessiveis eventos;
        if (caso.naPagina) {
            QTest::keyClick(w.Image4[0], Qt::Key_Right);
            EXPECT_EQ(QApplication::focusWidget(), w.Image4[1]);
            EXPECT_EQ(eventos.Anuncios(), QStringList());
        } else {
            Click(w.Seguinte);
            const QString& texto = w.Image4[1]->Texto();
            EXPECT_EQ(eventos.Anuncios(),
                      QStringList{QStringLiteral("Página 1 de %1: ").arg(Form9::UltimaPagina())
                                  + texto.left(texto.indexOf(QLatin1Char('\n')))});
        }
        EXPECT_EQ(w.PaginaActiva, 1);
        for (int n = 0; n <= Form9::UltimaPagina(); ++n)
            EXPECT_EQ(QAccessible::queryAccessibleInterface(w.Image4[n])->state().invisible, n != 1) << n;
    }
}

// --- Through the whole lesson ------------------------------------------------------------------

// Calls its function when the widget it watches is shown: the moment the sequencer shows a
// page's picture, right before the page's drawing.
class AoMostrar : public QObject {
public:
    explicit AoMostrar(std::function<void()> f) : f(std::move(f)) { }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Show)
            f();
        return false;
    }

private:
    std::function<void()> f;
};

struct LinhaDaPagina {
    int pagina;
    bool varre; // the page's block runs in the sweep state
    bool anima; // a sweep: the event pump runs while it draws
    std::set<int> marcadores; // visible at the end of the page
};

const LinhaDaPagina PaginasEsperadas[] = {
    {1, false, false, {}},
    {2, false, false, {5}},
    {3, false, false, {5}},
    {4, false, false, {5}},
    {5, false, false, {0, 9, 11, 1, 5, 12}},
    {6, false, false, {1, 5, 12}},
    {7, true, true, {1, 5, 12}},
    {8, true, true, {}},
    {9, false, false, {}},
    {10, false, false, {0, 9, 11, 2, 6, 14}},
    {11, false, false, {0, 9, 11, 2, 6, 14}},
    {12, true, true, {0, 9, 11, 4, 2, 6, 14}},
    {13, true, true, {0, 9, 11, 4, 2, 6, 14}},
    {14, false, false, {0, 9, 11, 4, 2, 6, 14}},
    {15, false, false, {0, 9, 11, 4, 2, 6, 14}},
    {16, false, false, {10}},
    {17, true, true, {10}},
    {18, false, false, {16, 17, 18}},
    {19, true, true, {16, 17, 18}},
    {20, false, false, {16, 18}},
    {21, true, true, {16, 18}},
    {22, true, false, {16, 17, 18}},
    {23, true, true, {16, 17, 18}},
    {24, false, false, {16, 17}},
    {25, true, true, {16, 17}},
    {26, false, false, {16, 17, 18}},
    {27, true, true, {16, 17, 18}},
    {28, false, false, {10, 16}},
    {29, true, true, {10, 16}},
    {30, true, false, {16}},
};

// Every page of the table in the lesson's order. An animation lets the event pump run, and
// with it the buttons: only a page in the sweep state may animate.
TEST_F(Form9Licao, EveryPageWithItsButtonsPicturesAndMarkers)
{
    Form9& w = Licao();
    // The buttons as the first step of a sweep finds them.
    bool aClicar = false;
    int passos = 0;
    bool varrimentoVisto = false;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (aClicar && passos++ == 0)
            varrimentoVisto = Varrimento(w) && !w.Parar->isHidden();
    });
    relogio.start();
    for (int pagina = 1; pagina <= Form9::UltimaPagina(); ++pagina) {
        SCOPED_TRACE(pagina);
        const Form9::Pagina& linha = Form9::Paginas()[pagina];
        // The buttons as the sequencer leaves them for the drawing, when it shows the picture.
        bool varreAoMostrar = false;
        AoMostrar vigia([&] { varreAoMostrar = Varrimento(w); });
        w.Image4[pagina]->installEventFilter(&vigia);
        passos = 0;
        varrimentoVisto = false;
        aClicar = true;
        Click(w.Seguinte);
        aClicar = false;
        w.Image4[pagina]->removeEventFilter(&vigia);
        EXPECT_EQ(w.PaginaActiva, pagina);
        EXPECT_EQ(varreAoMostrar, linha.varre);
        if (passos > 0) {
            EXPECT_TRUE(linha.varre);
            EXPECT_TRUE(varrimentoVisto);
        }
        for (const LinhaDaPagina& esperada : PaginasEsperadas)
            if (esperada.pagina == pagina) {
                EXPECT_EQ(linha.varre, esperada.varre);
                EXPECT_EQ(passos > 0, esperada.anima);
                EXPECT_EQ(MarcadoresVisiveis(w), esperada.marcadores);
            }
        EXPECT_EQ(PaginasVisiveis(w), std::set<int>{pagina});
        EXPECT_EQ(w.Image5->isHidden(), pagina != 1);
        if (pagina == 1) {
            EXPECT_FALSE(w.Anterior->isEnabled());
            EXPECT_TRUE(w.Seguinte->isEnabled());
        } else {
            EXPECT_TRUE(Navegacao(w));
        }
        EXPECT_EQ(w.Label3->Caption(),
                  pagina == Form9::UltimaPagina() ? QStringLiteral("Final") : QString::number(pagina));
        EXPECT_FALSE(w.Parar->isHidden());
        EXPECT_TRUE(w.Continuar->isHidden());
    }
}

TEST_F(Form9Licao, SeguinteOnTheLastPageRunsItAgainPastItsNumberThenFinal)
{
    Form9& w = Licao();
    const int ultima = Form9::UltimaPagina();
    w.PaginaActiva = static_cast<std::int16_t>(ultima - 1);
    w.Seguinte->setEnabled(true);
    Click(w.Seguinte);
    ASSERT_EQ(w.Label3->Caption(), QStringLiteral("Final"));
    const QImage primeira = w.Picture1->ScreenImage();

    w.Image4[ultima]->hide();
    QString durante;
    AoMostrar vigia([&] { durante = w.Label3->Caption(); });
    w.Image4[ultima]->installEventFilter(&vigia);
    Click(w.Seguinte);
    w.Image4[ultima]->removeEventFilter(&vigia);

    EXPECT_EQ(w.PaginaActiva, ultima);
    EXPECT_EQ(durante, QString::number(ultima + 1));
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Final"));
    EXPECT_TRUE(Navegacao(w));
    EXPECT_EQ(PaginasVisiveis(w), std::set<int>{ultima});
    EXPECT_EQ(w.Picture1->ScreenImage(), primeira);
}

// --- The step back ------------------------------------------------------------------------------

struct CasoAnterior {
    const char* Text;
    int de;
    int para;
};

void PrintTo(const CasoAnterior& c, std::ostream* os) { *os << c.Text; }

class PassoAtras : public Form9Licao, public ::testing::WithParamInterface<CasoAnterior> { };

TEST_P(PassoAtras, LandsOnThePageOfTheTable)
{
    const CasoAnterior& c = GetParam();
    Form9& w = Licao();
    // Standing on the page: the step back reads only the counter.
    w.PaginaActiva = static_cast<std::int16_t>(c.de);
    w.Anterior->setEnabled(true);
    Click(w.Anterior);
    EXPECT_EQ(w.PaginaActiva, c.para);
    EXPECT_EQ(PaginasVisiveis(w), std::set<int>{c.para});
    EXPECT_EQ(w.Label3->Caption(), QString::number(c.para));
}

// Pages 6 to 15 build one picture from page 5 on; from 16 on a sweep page draws over the
// static page before it.
const CasoAnterior CasosAnterior[] = {
    {"from 2", 2, 1},    {"from 3", 3, 2},    {"from 4", 4, 3},    {"from 5", 5, 4},    {"from 6", 6, 5},
    {"from 7", 7, 5},    {"from 8", 8, 5},    {"from 9", 9, 5},    {"from 10", 10, 5},  {"from 11", 11, 5},
    {"from 12", 12, 5},  {"from 13", 13, 5},  {"from 14", 14, 5},  {"from 15", 15, 5},  {"from 16", 16, 15},
    {"from 17", 17, 16}, {"from 18", 18, 16}, {"from 19", 19, 18}, {"from 20", 20, 18}, {"from 21", 21, 20},
    {"from 22", 22, 20}, {"from 23", 23, 22}, {"from 24", 24, 22}, {"from 25", 25, 24}, {"from 26", 26, 24},
    {"from 27", 27, 26}, {"from 28", 28, 26}, {"from 29", 29, 28}, {"from 30", 30, 28},
};

INSTANTIATE_TEST_SUITE_P(DeParaPagina, PassoAtras, ::testing::ValuesIn(CasosAnterior),
                         NamedBy<CasoAnterior>([](const CasoAnterior& c) { return std::string(c.Text); }));

// What the canvas and the markers show.
struct Vista {
    QImage tela;
    std::set<int> marcadores;
    bool operator==(const Vista&) const = default;
};

class PaginasDaTabela : public Form9Licao {
protected:
    static Vista VistaDe(const Form9& w) { return {w.Picture1->ScreenImage(), MarcadoresVisiveis(w)}; }

    // The lesson in its order, page by page from page 1.
    static std::vector<Vista> EmOrdem(Form9& w)
    {
        std::vector<Vista> vistas(Form9::Paginas().size());
        for (int p = 1; p <= Form9::UltimaPagina(); ++p) {
            Click(w.Seguinte);
            vistas[p] = VistaDe(w);
        }
        return vistas;
    }
};

// A page that starts from a clear canvas, turned to from a later page (as Anterior turns to it),
// shows what it shows in the lesson's order.
TEST_F(PaginasDaTabela, APageThatClearsLooksTheSameTurnedToFromALaterPage)
{
    Form9& w = Licao();
    const std::vector<Vista> emOrdem = EmOrdem(w);
    for (int p = Form9::UltimaPagina(); p >= 1; --p) {
        if (!Form9::Paginas()[p].limpa)
            continue;
        SCOPED_TRACE(p);
        VirarPara(w, p);
        EXPECT_TRUE(VistaDe(w) == emOrdem[p]);
    }
}

// Anterior from every page lands on an earlier page, which either draws its picture again from
// a clear canvas, as in the lesson's order, or has no drawing and keeps what the canvas and
// the markers show.
TEST_F(PaginasDaTabela, AnteriorLandsWhereThePictureIsBuiltAgain)
{
    Form9& w = Licao();
    const std::vector<Vista> emOrdem = EmOrdem(w);
    for (int p = 2; p <= Form9::UltimaPagina(); ++p) {
        SCOPED_TRACE(p);
        IrPara(w, p);
        const Vista antes = VistaDe(w);
        Click(w.Anterior);
        const int q = w.PaginaActiva;
        ASSERT_EQ(q, Form9::Paginas()[p].anterior);
        EXPECT_LT(q, p);
        const Form9::Pagina& destino = Form9::Paginas()[q];
        EXPECT_TRUE(destino.limpa || !destino.desenho);
        if (destino.limpa) {
            EXPECT_TRUE(VistaDe(w) == emOrdem[q]);
        } else {
            EXPECT_EQ(w.Picture1->ScreenImage(), antes.tela);
            if (q != 1) {
                EXPECT_EQ(MarcadoresVisiveis(w), antes.marcadores);
            }
        }
    }
}

TEST_F(Form9Licao, AnteriorToPageOneShowsTheIntroductionOverTheCanvas)
{
    Form9& w = Licao();
    Avancar(w, 2);
    const QImage pagina2 = w.Picture1->ScreenImage();
    Click(w.Anterior);
    EXPECT_EQ(w.PaginaActiva, 1);
    EXPECT_FALSE(w.Image5->isHidden());
    EXPECT_TRUE(MarcadoresVisiveis(w).empty());
    EXPECT_FALSE(w.Anterior->isEnabled());
    // The canvas itself is not cleared under the picture.
    EXPECT_EQ(w.Picture1->ScreenImage(), pagina2);
}

TEST_F(Form9Licao, AnteriorFromASweepPageRebuildsPageFiveFromAClearCanvas)
{
    Form9& w = Licao();
    Avancar(w, 5);
    const QImage pagina5 = w.Picture1->ScreenImage();
    Avancar(w, 12);
    Click(w.Anterior);
    EXPECT_EQ(w.PaginaActiva, 5);
    EXPECT_EQ(w.Picture1->ScreenImage(), pagina5);
    EXPECT_EQ(MarcadoresVisiveis(w), (std::set<int>{0, 9, 11, 1, 5, 12}));
    EXPECT_EQ(w.Picture1->Mode(), DrawMode::Copy);
}

// --- Pause and resume ---------------------------------------------------------------------------

TEST_F(Form9Licao, PararFreezesTheSweepUntilContinuar)
{
    Form9& w = Licao();
    Avancar(w, 6);
    int passos = 0;
    QPoint naPausa, depoisDaPausa;
    QImage telaNaPausa, telaDepois;
    bool pausaVista = false, retomaVista = false;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (++passos != 100)
            return;
        relogio.stop();
        QTimer::singleShot(0, [&] {
            naPausa = w.Image1[1]->PixelPosition();
            telaNaPausa = w.Picture1->ScreenImage();
            pausaVista = !w.Continuar->isHidden() && w.Continuar->isEnabled() && w.Parar->isHidden() && !w.Retomar;
            // The speed bar may move meanwhile.
            w.HScroll1->SetValue(1);
        });
        QTimer::singleShot(150, [&] {
            depoisDaPausa = w.Image1[1]->PixelPosition();
            telaDepois = w.Picture1->ScreenImage();
            w.HScroll1->SetValue(0);
            Click(w.Continuar);
            retomaVista = w.Continuar->isHidden() && !w.Continuar->isEnabled() && !w.Parar->isHidden() && w.Retomar;
        });
        Click(w.Parar);
    });
    relogio.start();
    Click(w.Seguinte);
    EXPECT_EQ(w.PaginaActiva, 7);
    EXPECT_TRUE(pausaVista);
    EXPECT_TRUE(retomaVista);
    EXPECT_EQ(naPausa, depoisDaPausa);
    EXPECT_EQ(telaNaPausa, telaDepois);
    // The sweep went on to its end.
    EXPECT_GE(passos, 100);
    EXPECT_TRUE(Navegacao(w));
    EXPECT_FALSE(w.Parar->isHidden());
    EXPECT_TRUE(w.Continuar->isHidden());
}

TEST_F(Form9Licao, TheArrowsTurnThePagesFromTheWindowAndFromAButton)
{
    Form9& w = Licao();
    QTest::keyClick(&w, Qt::Key_Right);
    EXPECT_EQ(w.PaginaActiva, 1);
    // Anterior is disabled on page 1: the left arrow does nothing.
    QTest::keyClick(&w, Qt::Key_Left);
    EXPECT_EQ(w.PaginaActiva, 1);
    w.Seguinte->setFocus();
    QTest::keyClick(w.Seguinte, Qt::Key_Right);
    EXPECT_EQ(w.PaginaActiva, 2);
    QTest::keyClick(w.Seguinte, Qt::Key_Left);
    EXPECT_EQ(w.PaginaActiva, 1);
}

// A key as the student presses it: to the widget with the focus (the window when none has it),
// from which the window sees what the widget leaves.
void Premir(Form9& w, QWidget* foco, Qt::Key tecla)
{
    if (foco)
        foco->setFocus();
    else if (QWidget* antes = w.focusWidget())
        antes->clearFocus();
    QTest::keyClick(foco ? foco : static_cast<QWidget*>(&w), tecla);
}

// Where the focus is for a key: on a control, or on none.
QWidget* NoSeguinte(Form9& w) { return w.Seguinte; }
QWidget* NoAnterior(Form9& w) { return w.Anterior; }
QWidget* NoParar(Form9& w) { return w.Parar; }
QWidget* NoContinuar(Form9& w) { return w.Continuar; }
QWidget* NaBarra(Form9& w) { return w.HScroll1; }
QWidget* EmNenhum(Form9&) { return nullptr; }

struct CasoTeclaNaNavegacao {
    const char* Text;
    std::function<QWidget*(Form9&)> foco;
    Qt::Key tecla;
    int pagina; // from page 3
};

void PrintTo(const CasoTeclaNaNavegacao& c, std::ostream* os) { *os << c.Text; }

class TeclaNaNavegacao : public Form9Licao, public ::testing::WithParamInterface<CasoTeclaNaNavegacao> { };

// Between sweeps the space bar presses the focused button and pauses nothing; P has nothing
// to pause.
TEST_P(TeclaNaNavegacao, TurnsThePageOfTheFocusedButtonOrNone)
{
    const CasoTeclaNaNavegacao& c = GetParam();
    Form9& w = Licao();
    Avancar(w, 3);
    Premir(w, c.foco(w), c.tecla);
    EXPECT_EQ(w.PaginaActiva, c.pagina);
    EXPECT_TRUE(Navegacao(w));
    EXPECT_FALSE(w.Parar->isHidden());
    EXPECT_TRUE(w.Continuar->isHidden());
}

INSTANTIATE_TEST_SUITE_P(Teclas, TeclaNaNavegacao,
                         ::testing::Values(CasoTeclaNaNavegacao{"Space on Seguinte", NoSeguinte, Qt::Key_Space, 4},
                                           CasoTeclaNaNavegacao{"Space on Anterior", NoAnterior, Qt::Key_Space, 2},
                                           CasoTeclaNaNavegacao{"Right on Anterior", NoAnterior, Qt::Key_Right, 4},
                                           CasoTeclaNaNavegacao{"Left on Seguinte", NoSeguinte, Qt::Key_Left, 2},
                                           CasoTeclaNaNavegacao{"Space on the speed bar", NaBarra, Qt::Key_Space, 3},
                                           CasoTeclaNaNavegacao{"Space on nothing", EmNenhum, Qt::Key_Space, 3},
                                           CasoTeclaNaNavegacao{"P on Seguinte", NoSeguinte, Qt::Key_P, 3},
                                           CasoTeclaNaNavegacao{"P on nothing", EmNenhum, Qt::Key_P, 3}),
                         NamedBy<CasoTeclaNaNavegacao>([](const CasoTeclaNaNavegacao& c) {
                             return std::string(c.Text);
                         }));

struct CasoTeclaNoVarrimento {
    const char* Text;
    Qt::Key tecla;
    // Where the focus is for the key that pauses, and for the one that resumes.
    std::function<QWidget*(Form9&)> focoParaParar;
    std::function<QWidget*(Form9&)> focoParaContinuar;
};

void PrintTo(const CasoTeclaNoVarrimento& c, std::ostream* os) { *os << c.Text; }

class TeclaNoVarrimento : public Form9Licao, public ::testing::WithParamInterface<CasoTeclaNoVarrimento> { };

// During a sweep P and the space bar pause and resume, whether the focus is on the pause or
// resume button (which the space bar then presses), on the speed bar or on nothing.
TEST_P(TeclaNoVarrimento, PausesAndResumesTheSweep)
{
    const CasoTeclaNoVarrimento& c = GetParam();
    Form9& w = Licao();
    Avancar(w, 6);
    int passos = 0;
    bool pausaVista = false, retomaVista = false;
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (++passos != 50)
            return;
        relogio.stop();
        QTimer::singleShot(60, [&] {
            pausaVista = !w.Continuar->isHidden() && w.Continuar->isEnabled() && w.Parar->isHidden() && !w.Retomar;
            // Inside the pause the arrows find the navigation disabled.
            QTest::keyClick(&w, Qt::Key_Right);
            Premir(w, c.focoParaContinuar(w), c.tecla);
            retomaVista = w.Retomar && w.Continuar->isHidden() && !w.Parar->isHidden();
        });
        Premir(w, c.focoParaParar(w), c.tecla);
    });
    relogio.start();
    Click(w.Seguinte);
    relogio.stop();
    EXPECT_TRUE(pausaVista);
    EXPECT_TRUE(retomaVista);
    EXPECT_EQ(w.PaginaActiva, 7);
    EXPECT_TRUE(Navegacao(w));
    EXPECT_FALSE(w.Parar->isHidden());
}

INSTANTIATE_TEST_SUITE_P(
    Teclas, TeclaNoVarrimento,
    ::testing::Values(CasoTeclaNoVarrimento{"Space on Parar then on Continuar", Qt::Key_Space, NoParar, NoContinuar},
                      CasoTeclaNoVarrimento{"Space on the speed bar", Qt::Key_Space, NaBarra, NaBarra},
                      CasoTeclaNoVarrimento{"Space on nothing", Qt::Key_Space, EmNenhum, EmNenhum},
                      CasoTeclaNoVarrimento{"P on Parar then on Continuar", Qt::Key_P, NoParar, NoContinuar},
                      CasoTeclaNoVarrimento{"P on the speed bar", Qt::Key_P, NaBarra, NaBarra},
                      CasoTeclaNoVarrimento{"P on nothing", Qt::Key_P, EmNenhum, EmNenhum}),
    NamedBy<CasoTeclaNoVarrimento>([](const CasoTeclaNoVarrimento& c) { return std::string(c.Text); }));

// --- Leaving in the middle ---------------------------------------------------------------------------

enum class Saida { Fechar, Varelta, Abandonar };

struct CasoSaida {
    const char* Text;
    Saida saida;
    bool emPausa;
};

void PrintTo(const CasoSaida& c, std::ostream* os) { *os << c.Text; }

class SaidaDaLicao : public Form9Licao, public ::testing::WithParamInterface<CasoSaida> { };

TEST_P(SaidaDaLicao, StopsTheAnimationAndDrawsNothingMore)
{
    const CasoSaida& c = GetParam();
    Form9& w = Licao();
    Avancar(w, 6);
    QPointer<Form9> janela(&w);
    int passos = 0;
    QPoint marcadorNaSaida;
    QImage telaNaSaida;
    auto sair = [&] {
        switch (c.saida) {
        case Saida::Fechar: Choose(w.FecharPágina); break;
        case Saida::Varelta: Choose(w.Varelta); break;
        case Saida::Abandonar: Choose(w.AbandonarPrograma); break;
        }
        telaNaSaida = w.Picture1->ScreenImage();
        marcadorNaSaida = w.Image1[1]->PixelPosition();
    };
    QTimer relogio;
    relogio.setInterval(0);
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (++passos != 40)
            return;
        if (c.emPausa) {
            QTimer::singleShot(80, sair);
            Click(w.Parar);
        } else {
            sair();
        }
    });
    relogio.start();
    Click(w.Seguinte);
    relogio.stop();

    ASSERT_FALSE(janela.isNull());
    // The sweep ended at once: no further step moved X or drew, the page stayed where it was,
    // and the navigation held for the sweep was let go.
    EXPECT_EQ(w.Image1[1]->PixelPosition(), marcadorNaSaida);
    EXPECT_EQ(w.Picture1->ScreenImage(), telaNaSaida);
    EXPECT_TRUE(w.Seguinte->isEnabled());
    EXPECT_FALSE(w.Parar->isEnabled());
    EXPECT_EQ(w.Label3->Caption(), QStringLiteral("7"));
    switch (c.saida) {
    case Saida::Fechar: EXPECT_FALSE(Forms::Exists<Form9>()); break;
    case Saida::Varelta:
        EXPECT_FALSE(Forms::Exists<Form9>());
        EXPECT_TRUE(Forms::Exists<Form12>() && Forms::Get<Form12>().isVisible());
        break;
    case Saida::Abandonar: EXPECT_TRUE(Forms::ProgramEnding()); break;
    }
    if (c.saida != Saida::Abandonar) {
        Settle();
        EXPECT_TRUE(janela.isNull());
    }
}

INSTANTIATE_TEST_SUITE_P(Saidas, SaidaDaLicao,
                         ::testing::Values(CasoSaida{"Fechar during the sweep", Saida::Fechar, false},
                                           CasoSaida{"Fechar during a pause", Saida::Fechar, true},
                                           CasoSaida{"Varelta during the sweep", Saida::Varelta, false},
                                           CasoSaida{"Varelta during a pause", Saida::Varelta, true},
                                           CasoSaida{"Abandonar during the sweep", Saida::Abandonar, false},
                                           CasoSaida{"Abandonar during a pause", Saida::Abandonar, true}),
                         NamedBy<CasoSaida>([](const CasoSaida& c) { return std::string(c.Text); }));

TEST_F(Form9Licao, AFreshOpeningStartsAgainFromPageZero)
{
    Form9& w = Licao();
    Avancar(w, 5);
    Choose(w.FecharPágina);
    Settle();
    Form9& outra = Forms::Show<Form9>();
    EXPECT_EQ(outra.PaginaActiva, 0);
    EXPECT_EQ(outra.Label3->Caption(), QStringLiteral("0"));
    EXPECT_EQ(outra.Ferramentas.AbcissaA, 0);
    EXPECT_EQ(outra.HScroll1->Value(), 5);
    EXPECT_FALSE(outra.Image5->isHidden());
}

} // namespace
