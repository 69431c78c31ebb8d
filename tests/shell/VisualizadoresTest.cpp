// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The four reference windows, driven as a student drives them: the arrows, the keys, Fechar,
// and the menus that open them again. Nothing here depends on what the pages say.
#include "support/WindowTest.h"

#include <algorithm>
#include <utility>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

#include "shell/Form11.h"
#include "shell/Form3.h"
#include "shell/Form4.h"
#include "shell/Form6.h"
#include "shell/kit/LigacaoDaPagina.h"
#include "shell/kit/Module1.h"
#include "shell/kit/Pagina.h"
#include "shell/kit/Twips.h"
#include "shell/kit/Widgets.h"
#include "support/Acessivel.h"

namespace {

struct Janela {
    const char* nome;
    std::function<Visualizador&()> mostrar;
    std::function<bool()> existe;
};

template <class T> Janela De(const char* nome)
{
    return {nome, []() -> Visualizador& { return Forms::Show<T>(); }, [] { return Forms::Exists<T>(); }};
}

void PrintTo(const Janela& j, std::ostream* os) { *os << j.nome; }

const Janela Janelas[] = {De<Form3>("Form3"), De<Form4>("Form4"), De<Form6>("Form6"), De<Form11>("Form11")};

// The page the window shows: the one picture visible.
QList<int> PaginasVisiveis(const Visualizador& v)
{
    QList<int> r;
    for (int n = 1; n < int(v.Image1.size()); ++n)
        if (v.Image1[n]->isVisibleTo(v.Client()))
            r << n;
    return r;
}

void EsperaPagina(const Visualizador& v, int pagina)
{
    EXPECT_EQ(v.PaginaActual, pagina);
    EXPECT_EQ(v.Label2->text(), QString::number(pagina));
    EXPECT_EQ(PaginasVisiveis(v), QList<int>{pagina});
    EXPECT_EQ(v.SetaE->isEnabled(), pagina != 1) << "page " << pagina;
    EXPECT_EQ(v.SetaD->isEnabled(), pagina != v.Desenho().paginas) << "page " << pagina;
}

QPoint EmTwips(int left, int top) { return {Twips(left), Twips(top)}; }

class Visualizadores : public WindowTest, public ::testing::WithParamInterface<Janela> { };

} // namespace

TEST_P(Visualizadores, OpensOnPage1WithItsDesign)
{
    Visualizador& v = GetParam().mostrar();
    const DesenhoDoVisualizador& d = v.Desenho();
    EXPECT_EQ(v.Caption(), QString::fromUtf8(d.caption));
    EsperaPagina(v, 1);
    EXPECT_EQ(v.Label1->text(), QStringLiteral("Página"));
    EXPECT_EQ(v.Label3->text(), QStringLiteral("de  %1").arg(d.paginas));
    EXPECT_EQ(v.Label4->text(), QStringLiteral("Feche esta janela quando terminar."));
    EXPECT_EQ(v.Command1->text(), QStringLiteral("Fechar"));
    EXPECT_EQ(int(v.Image1.size()), d.paginas + 1);

    // Places and sizes in twips.
    EXPECT_EQ(v.Image1[1]->geometry(), QRect(EmTwips(60, 120), CaixaDaPagina(QString::fromLatin1(d.pasta), 1)));
    EXPECT_EQ(v.Image1[d.paginas]->pos(), EmTwips(60, 120));
    EXPECT_EQ(v.SetaE->geometry(), QRect(EmTwips(d.setaE.left, d.setaE.top), QSize(Twips(435), Twips(435))));
    EXPECT_EQ(v.SetaD->geometry(), QRect(EmTwips(d.setaD.left, d.setaD.top), QSize(Twips(435), Twips(435))));
    EXPECT_EQ(v.Command1->geometry(), QRect(EmTwips(d.command1.left, d.command1.top), QSize(Twips(1275), Twips(315))));
    EXPECT_EQ(v.Label1->pos(), EmTwips(d.label1, d.labelsTop));
    EXPECT_EQ(v.Label2->pos(), EmTwips(d.label2, d.labelsTop));
    EXPECT_EQ(v.Label3->pos(), EmTwips(d.label3, d.labelsTop));
    EXPECT_EQ(v.Label4->pos(), EmTwips(d.label4.left, d.label4.top));
    // Everything lies inside the client area the window's outer size leaves.
    for (QWidget* w :
         {static_cast<QWidget*>(v.SetaE), static_cast<QWidget*>(v.SetaD), static_cast<QWidget*>(v.Command1),
          static_cast<QWidget*>(v.Label4), static_cast<QWidget*>(v.Image1[1])})
        EXPECT_TRUE(v.Client()->rect().contains(w->geometry())) << w->accessibleName().toStdString();

    // Colours and faces.
    for (Label* l : {v.Label1, v.Label2, v.Label3})
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(v.Label4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(v.Label4->font().bold());
    // The labels are sized to their text: side by side they read "Página 1 de  N".
    EXPECT_LE(v.Label1->geometry().right(), v.Label2->geometry().left());
    EXPECT_LE(v.Label2->geometry().right(), v.Label3->geometry().left());
}

TEST_P(Visualizadores, ArrowsTurnToTheLastPageAndBack)
{
    Visualizador& v = GetParam().mostrar();
    const int n = v.Desenho().paginas;
    for (int p = 2; p <= n; ++p) {
        Click(v.SetaD);
        EsperaPagina(v, p);
    }
    // A click on a disabled arrow does nothing; the handler itself changes nothing either.
    Click(v.SetaD);
    v.SetaD_Click();
    EsperaPagina(v, n);
    for (int p = n - 1; p >= 1; --p) {
        Click(v.SetaE);
        EsperaPagina(v, p);
    }
    v.SetaE_Click();
    EsperaPagina(v, 1);
}

TEST_P(Visualizadores, KeysTurnPagesAndEscapeCloses)
{
    Visualizador& v = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    QTest::keyClick(&v, Qt::Key_Left);
    EsperaPagina(v, 1);
    QTest::keyClick(&v, Qt::Key_Right);
    EsperaPagina(v, 2);
    QTest::keyClick(&v, Qt::Key_PageDown);
    EsperaPagina(v, 3);
    QTest::keyClick(&v, Qt::Key_PageUp);
    EsperaPagina(v, 2);
    // Also while a button has the focus.
    v.Command1->setFocus();
    QTest::keyClick(v.Command1, Qt::Key_Left);
    EsperaPagina(v, 1);
    QTest::keyClick(&v, Qt::Key_Escape);
    Settle();
    EXPECT_FALSE(GetParam().existe());
}

TEST_P(Visualizadores, ArrowsAndFecharAreReachedWithTab)
{
    Visualizador& v = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    Click(v.SetaD); // both arrows enabled
    QSet<QWidget*> alcancados;
    v.Command1->setFocus();
    // Round the window once (a page with links, the index of the instructions, has its links
    // in the round too).
    for (int i = 0; i < 64; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        alcancados.insert(QApplication::focusWidget());
        if (QApplication::focusWidget() == v.Command1)
            break;
    }
    EXPECT_TRUE(alcancados.contains(v.SetaE));
    EXPECT_TRUE(alcancados.contains(v.SetaD));
    EXPECT_TRUE(alcancados.contains(v.Command1));
    // Enter on the focused arrow turns the page.
    v.SetaD->setFocus();
    QTest::keyClick(v.SetaD, Qt::Key_Return);
    EsperaPagina(v, 3);
}

TEST_P(Visualizadores, PagesAndControlsSpeakToAScreenReader)
{
    // A TeX command or a formula's bracket; a lone backslash is the division sign of the syntax.
    static const QRegularExpression TeX(QStringLiteral(R"(\\[A-Za-z]{2,}|\\[()\[\]])"));
    Visualizador& v = GetParam().mostrar();
    const int n = v.Desenho().paginas;
    EXPECT_EQ(UnnamedControls(&v), QStringList());
    EXPECT_EQ(v.Image1[1]->accessibleName(), QStringLiteral("Página 1 de %1").arg(n));
    EXPECT_EQ(v.Image1[n]->accessibleName(), QStringLiteral("Página %1 de %1").arg(n));
    EXPECT_EQ(v.SetaE->accessibleName(), QStringLiteral("Página anterior"));
    EXPECT_EQ(v.SetaD->accessibleName(), QStringLiteral("Página seguinte"));
    EXPECT_EQ(v.Command1->accessibleName(), QStringLiteral("Fechar"));
    // The arrow's default action turns the page as a click does; the number is read anew.
    QAccessibleInterface* seta = QAccessible::queryAccessibleInterface(v.SetaD);
    ASSERT_TRUE(seta && seta->actionInterface());
    seta->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(QTest::qWaitFor([&v] { return v.PaginaActual == 2; }, 2000)); // the press is shown for a moment
    EsperaPagina(v, 2);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(v.Label2)->text(QAccessible::Name), QStringLiteral("2"));
    for (int p = 1; p <= n; ++p) {
        PaginaImagem* i = v.Image1[p];
        const auto pagina = PaginaGuardada(i->Pasta(), p, i->size());
        QAccessibleInterface* documento = QAccessible::queryAccessibleInterface(i);
        ASSERT_NE(documento->textInterface(), nullptr);
        const QString texto = documento->textInterface()->text(0, documento->textInterface()->characterCount());
        EXPECT_EQ(texto, pagina->TextoSimples()) << p;
        EXPECT_FALSE(texto.contains(TeX)) << "TeX on page " << p;
    }
}

TEST_P(Visualizadores, TheShownPageIsADocumentThatTabReachesAndAScreenReaderReadsByLineAndWord)
{
    Visualizador& v = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    PaginaImagem* pagina = v.Image1[1];
    EXPECT_EQ(QApplication::focusWidget(), pagina) << "the window opens on its page";
    QAccessibleInterface* documento = QAccessible::queryAccessibleInterface(pagina);
    EXPECT_EQ(documento->role(), QAccessible::Document);
    EXPECT_TRUE(documento->state().readOnly);
    EXPECT_TRUE(documento->state().focusable);
    EXPECT_TRUE(documento->text(QAccessible::Description).isEmpty()) << "the text is the document's, not a description";
    // Only the shown page is showing to the reader.
    for (int p = 1; p <= v.Desenho().paginas; ++p)
        EXPECT_EQ(QAccessible::queryAccessibleInterface(v.Image1[p])->state().invisible, p != 1) << p;

    QAccessibleTextInterface* texto = documento->textInterface();
    ASSERT_NE(texto, nullptr);
    const QString todo = pagina->Texto();
    const QString primeira = todo.left(todo.indexOf(QLatin1Char('\n')) + 1);
    int inicio = -1;
    int fim = -1;
    // A line runs to the next one, its line break included; the first word is a word.
    EXPECT_EQ(texto->textAtOffset(3, QAccessible::LineBoundary, &inicio, &fim), primeira);
    EXPECT_EQ(inicio, 0);
    EXPECT_EQ(fim, primeira.size());
    EXPECT_EQ(texto->textAfterOffset(0, QAccessible::LineBoundary, &inicio, &fim),
              todo.mid(primeira.size(), todo.indexOf(QLatin1Char('\n'), primeira.size()) + 1 - primeira.size()));
    EXPECT_EQ(inicio, primeira.size());
    // What ends a word: anything but a letter or a digit.
    static const QRegularExpression ForaDaPalavra(QStringLiteral("\\W"),
                                                  QRegularExpression::UseUnicodePropertiesOption);
    const QString palavra = texto->textAtOffset(0, QAccessible::WordBoundary, &inicio, &fim);
    EXPECT_EQ(palavra, todo.left(todo.indexOf(ForaDaPalavra)));

    // The keys move the caret, and the reader hears of each move.
    struct Tecla {
        const char* nome;
        Qt::Key tecla;
        Qt::KeyboardModifiers modificadores;
        int posicao; // where the caret lands, from the start of the page
    };
    const qsizetype segunda = primeira.size();
    const Tecla teclas[] = {
        {"Down: the next line", Qt::Key_Down, Qt::NoModifier, int(segunda)},
        {"Ctrl+Right: the end of that line's first word", Qt::Key_Right, Qt::ControlModifier,
         int(todo.indexOf(ForaDaPalavra, segunda))},
        {"Home: the start of the line", Qt::Key_Home, Qt::NoModifier, int(segunda)},
        {"Up: the first line", Qt::Key_Up, Qt::NoModifier, 0},
        {"Ctrl+End: the end of the page", Qt::Key_End, Qt::ControlModifier, int(todo.size())},
        {"Ctrl+Home: the start of the page", Qt::Key_Home, Qt::ControlModifier, 0},
    };
    EventosAcessiveis eventos;
    for (const Tecla& t : teclas) {
        SCOPED_TRACE(t.nome);
        eventos.Esquecer();
        QTest::keyClick(pagina, t.tecla, t.modificadores);
        EXPECT_EQ(texto->cursorPosition(), t.posicao);
        EXPECT_EQ(eventos.De(pagina, QAccessible::TextCaretMoved), 1);
        EXPECT_EQ(v.PaginaActual, 1) << "these keys do not turn the page";
    }

    // Tab goes round the page and the controls that act.
    QSet<QWidget*> alcancados;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        alcancados.insert(QApplication::focusWidget());
    }
    EXPECT_EQ(alcancados, (QSet<QWidget*>{pagina, v.SetaD, v.Command1}));
}

TEST_P(Visualizadores, AScreenReaderHearsThePageItTurnsTo)
{
    struct Viragem {
        const char* nome;
        bool naPagina; // the focus is on the page, else on the arrow
        std::function<void(Visualizador&)> virar;
    };
    const Viragem viragens[] = {
        {"Right on the page", true, [](Visualizador&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); }},
        {"Page Down on the page", true,
         [](Visualizador&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown); }},
        {"Space on the arrow", false,
         [](Visualizador& v) {
             v.SetaD->setFocus();
             QTest::keyClick(v.SetaD, Qt::Key_Space);
         }},
        {"the arrow's accessible press", false,
         [](Visualizador& v) {
             v.SetaD->setFocus();
             QAccessible::queryAccessibleInterface(v.SetaD)->actionInterface()->doAction(
                 QAccessibleActionInterface::pressAction());
             EXPECT_TRUE(QTest::qWaitFor([&v] { return v.PaginaActual == 2; }, 2000));
         }},
    };
    for (const Viragem& viragem : viragens) {
        SCOPED_TRACE(viragem.nome);
        Forms::ResetForTests();
        Visualizador& v = GetParam().mostrar();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
        ASSERT_EQ(QApplication::focusWidget(), v.Image1[1]);
        QWidget* antes = viragem.naPagina ? static_cast<QWidget*>(v.Image1[1]) : v.SetaD;
        EventosAcessiveis eventos;
        viragem.virar(v);
        EsperaPagina(v, 2);
        PaginaImagem* nova = v.Image1[2];
        const QString titulo = nova->Texto().left(nova->Texto().indexOf(QLatin1Char('\n')));
        if (viragem.naPagina) {
            // The focus moves on to the new page, which the reader then reads.
            EXPECT_EQ(QApplication::focusWidget(), nova);
            EXPECT_EQ(nova->Cursor(), 0);
            EXPECT_EQ(eventos.Anuncios(), QStringList());
        } else {
            EXPECT_EQ(QApplication::focusWidget(), antes);
            EXPECT_EQ(eventos.Anuncios(),
                      QStringList{QStringLiteral("Página 2 de %1: %2").arg(v.Desenho().paginas).arg(titulo)});
        }
    }
}

TEST_P(Visualizadores, TooltipsOnAllButComentarios)
{
    Visualizador& v = GetParam().mostrar();
    const bool dicas = std::string(GetParam().nome) != "Form11";
    EXPECT_EQ(v.SetaE->toolTip(), dicas ? QStringLiteral("Ir para a página anterior.") : QString());
    EXPECT_EQ(v.SetaD->toolTip(), dicas ? QStringLiteral("Ir para a página seguinte.") : QString());
    EXPECT_EQ(v.Command1->toolTip(), dicas ? QStringLiteral("Fechar esta janela.") : QString());
}

TEST_P(Visualizadores, ShownAgainKeepsItsPageAndAfterFecharStartsAgain)
{
    Visualizador& v = GetParam().mostrar();
    Click(v.SetaD);
    Click(v.SetaD);
    Visualizador& outra = GetParam().mostrar();
    EXPECT_EQ(&outra, &v);
    EsperaPagina(v, 3);
    Click(v.Command1);
    Settle();
    EXPECT_FALSE(GetParam().existe());
    EsperaPagina(GetParam().mostrar(), 1);
}

TEST_P(Visualizadores, TheShownPageIsDrawnWhiteWhereItHasNoText)
{
    // Whatever the page says (or if it is not written yet), its picture is a white page.
    Visualizador& v = GetParam().mostrar();
    const QImage i = v.Image1[1]->grab().toImage();
    EXPECT_EQ(i.size(), v.Image1[1]->size() * i.devicePixelRatio());
    EXPECT_EQ(i.pixelColor(i.width() - 2, i.height() - 2), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Janelas, Visualizadores, ::testing::ValuesIn(Janelas),
                         [](const ::testing::TestParamInfo<Janela>& info) { return std::string(info.param.nome); });

class Visualizador1 : public WindowTest { };

// A window keeps laid out only the page it shows: the pages turned past give back their
// layouts, with their pictures and formulas, and closing the window gives back the last one.
TEST_P(Visualizadores, KeepsOnlyItsShownPageLaidOutAndGivesItBackWhenClosed)
{
    EsquecerPaginas();
    const int paginas = PaginasVivas();
    const int formulas = FormulasVivas();
    Visualizador& v = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    while (v.SetaD->isEnabled()) {
        v.SetaD->click();
        v.repaint();
    }
    EsquecerPaginas(); // the few laid out last that the cache keeps of its own
    EXPECT_EQ(PaginasVivas(), paginas + 1) << "the shown page only";
    v.Command1_Click();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EsquecerPaginas();
    EXPECT_EQ(PaginasVivas(), paginas);
    EXPECT_EQ(FormulasVivas(), formulas);
}

// Opening a window lays out the page it shows and no other; each page gets its links when it
// is first shown, and Tab goes from the page through its links, in the order of its text, and
// then on to the arrows as from a page without links, whether the page is the first shown or
// one turned to later.
TEST_P(Visualizadores, OpensLayingOutItsShownPageOnlyAndGivesEachPageItsLinksInTabOrder)
{
    EsquecerPaginas();
    const int paginas = PaginasVivas();
    Visualizador& v = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    EXPECT_LE(PaginasVivas(), paginas + 1) << "the shown page only";
    const int total = v.Desenho().paginas;
    for (int n = 1; n <= total; ++n) {
        if (!v.Image1[n]->isVisibleTo(&v)) {
            EXPECT_TRUE(v.Image1[n]->findChildren<LigacaoDaPagina*>().isEmpty()) << n;
        }
    }
    int comLigacoes = 0;
    for (int n = 1; n <= total; ++n) {
        SCOPED_TRACE(n);
        v.IrParaPagina(n);
        const QList<LigacaoDaPagina*> ligacoes = v.Image1[n]->findChildren<LigacaoDaPagina*>();
        comLigacoes += !ligacoes.isEmpty();
        // The order of the page's text: by the first area of each link.
        QList<LigacaoDaPagina*> esperadas = ligacoes;
        std::stable_sort(esperadas.begin(), esperadas.end(), [](const LigacaoDaPagina* a, const LigacaoDaPagina* b) {
            return std::pair(a->y(), a->x()) < std::pair(b->y(), b->x());
        });
        v.Image1[n]->setFocus();
        for (LigacaoDaPagina* l : esperadas) {
            ASSERT_TRUE(l->isVisible());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            ASSERT_EQ(QApplication::focusWidget(), l) << l->accessibleName().toStdString();
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* depois = QApplication::focusWidget();
        EXPECT_TRUE(depois == v.SetaE || depois == v.SetaD || depois == v.Command1) << "after the links, the arrows";
    }
    if (std::string(GetParam().nome) == "Form6") {
        EXPECT_GT(comLigacoes, 0);
    }
}

TEST_F(Visualizador1, SintaxeReachesPage4InThreeClicksAndComesBackFrom2)
{
    Form3& v = Forms::Show<Form3>();
    EXPECT_EQ(v.Label3->text(), QStringLiteral("de  4"));
    EXPECT_FALSE(v.SetaE->isEnabled());
    for (int i = 0; i < 3; ++i)
        Click(v.SetaD);
    EsperaPagina(v, 4);
    Click(v.SetaE);
    Click(v.SetaE);
    EsperaPagina(v, 2);
    Click(v.SetaE);
    EsperaPagina(v, 1);
}

TEST_F(Visualizador1, ComentariosClosedOnPage7OpensOnPage1)
{
    Form11& v = Forms::Show<Form11>();
    for (int i = 0; i < 6; ++i)
        Click(v.SetaD);
    EsperaPagina(v, 7);
    Click(v.Command1);
    Settle();
    EsperaPagina(Forms::Show<Form11>(), 1);
}

TEST_F(Visualizador1, InstrucoesOpenOnTheirStartPage)
{
    struct Caso {
        int inicio;
        int pagina;
    };
    // Out of the range of pages the window opens on the nearest page.
    for (const Caso c : {Caso{1, 1}, Caso{5, 5}, Caso{22, 22}, Caso{0, 1}, Caso{40, 22}}) {
        InstructionsStartPage = std::int16_t(c.inicio);
        Form6& v = Forms::Show<Form6>();
        EsperaPagina(v, c.pagina);
        v.Command1_Click();
        Settle();
    }
}

TEST_F(Visualizador1, InstrucoesPage17IsTaller)
{
    Form6& v = Forms::Show<Form6>();
    EXPECT_EQ(v.Image1[17]->size(), QSize(Twips(8835), Twips(9480)));
    EXPECT_EQ(v.Image1[16]->size(), QSize(Twips(8835), Twips(9375)));
    EXPECT_EQ(v.Image1[17]->size(), CaixaDaPagina(QStringLiteral("instrucoes"), 17));
}

TEST_P(Visualizadores, SpaceOnAnArrowTurnsToTheEndAndLeavesTheFocusOnTheOtherArrow)
{
    Visualizador& v = GetParam().mostrar();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    const int n = v.Desenho().paginas;
    v.SetaD->setFocus();
    // More presses than pages: those past the end fall on the other arrow, never on Fechar.
    for (int p = 2; p <= n; ++p)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EsperaPagina(v, n);
    EXPECT_EQ(QApplication::focusWidget(), v.SetaE);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Settle();
    ASSERT_TRUE(GetParam().existe()) << "the window stays open";
    EsperaPagina(v, n - 1);
    // Back to the first page with the keys that stand for the arrows: the focus goes over.
    v.SetaE->setFocus();
    for (int p = n - 1; p > 1; --p)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EsperaPagina(v, 1);
    EXPECT_EQ(QApplication::focusWidget(), v.SetaD);
}

// The index of the instructions: each entry is a link to its page, followed by the mouse, by
// Enter or Space after Tab, and by a screen reader's default action; it lies over its text.
TEST_F(Visualizador1, TheIndexOfTheInstructionsTurnsToThePageOfEachEntry)
{
    struct Entrada {
        const char* texto;
        int pagina;
    };
    const Entrada entradas[]
        = {{"A janela principal e o seu menu", 3}, {"Derivada num ponto", 10}, {"Funções definidas", 22}};
    InstructionsStartPage = 2;
    Form6& v = Forms::Show<Form6>();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&v));
    EsperaPagina(v, 2);
    const QList<LigacaoDaPagina*> ligacoes = v.Image1[2]->findChildren<LigacaoDaPagina*>();
    const auto ligacao = [&](const char* texto) -> LigacaoDaPagina* {
        for (LigacaoDaPagina* l : ligacoes)
            if (l->accessibleName() == QString::fromUtf8(texto))
                return l;
        return nullptr;
    };
    const QImage desenho = PaginaDesenhada(QStringLiteral("instrucoes"), 2, v.Image1[2]->size(), 1).toImage();
    for (const Entrada& e : entradas) {
        SCOPED_TRACE(e.texto);
        LigacaoDaPagina* l = ligacao(e.texto);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Destino(), e.pagina);
        EXPECT_TRUE(l->focusPolicy() & Qt::TabFocus);
        int tinta = 0; // the link's own blue, under the control
        for (int y = l->y(); y <= l->geometry().bottom(); ++y)
            for (int x = l->x(); x <= l->geometry().right(); ++x)
                tinta += desenho.pixelColor(x, y).blue() > 150 && desenho.pixelColor(x, y).red() < 100;
        EXPECT_GT(tinta, l->width()) << "the control lies over the link's text";

        {
            SCOPED_TRACE("mouse");
            QTest::mouseClick(l, Qt::LeftButton);
            EsperaPagina(v, e.pagina);
        }
        v.IrParaPagina(2);
        EsperaPagina(v, 2);

        l->setFocus();
        {
            SCOPED_TRACE("Enter");
            QTest::keyClick(l, Qt::Key_Return);
            EsperaPagina(v, e.pagina);
            // The focus stays on the pages: on the page turned to, not on Fechar.
            EXPECT_EQ(QApplication::focusWidget(), v.Image1[e.pagina]);
        }
        v.IrParaPagina(2);
        l->setFocus();
        {
            SCOPED_TRACE("Space");
            QTest::keyClick(l, Qt::Key_Space);
            EsperaPagina(v, e.pagina);
        }
        v.IrParaPagina(2);

        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->role(), QAccessible::Link);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(e.texto));
        EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Ir para a página %1.").arg(e.pagina));
        ASSERT_NE(a->actionInterface(), nullptr);
        {
            SCOPED_TRACE("screen reader");
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
            EsperaPagina(v, e.pagina);
        }
        v.IrParaPagina(2);
    }

    // Tab goes from one entry to the next, in the order of the index.
    LigacaoDaPagina* primeira = ligacao(entradas[0].texto);
    primeira->setFocus();
    QTest::keyClick(primeira, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->accessibleName(), QStringLiteral("Para que serve o programa"));
    // A page's links are reached only while it is shown.
    v.IrParaPagina(5);
    EXPECT_FALSE(primeira->isVisibleTo(&v));
}

namespace {

class EcraEscaladoPaginas : public WindowTest { };

} // namespace

// A page is drawn straight from its layout onto its window, at the screen's ratio: pixel for
// pixel the picture of its layout (Desenhar), painted whole or a strip of it at a time. The
// pages: links of the index, a picture with its drawing at twice the size, the page with the
// most formulas.
TEST_F(EcraEscaladoPaginas, APageShowsThePictureOfItsLayoutPixelForPixel)
{
    struct Caso {
        std::function<Visualizador&()> mostrar;
        int numero;
    };
    const Caso casos[] = {{[]() -> Visualizador& { return Forms::Show<Form6>(); }, 2},
                          {[]() -> Visualizador& { return Forms::Show<Form6>(); }, 3},
                          {[]() -> Visualizador& { return Forms::Show<Form4>(); }, 6}};
    for (const Caso& c : casos) {
        Visualizador& v = c.mostrar();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
        v.IrParaPagina(c.numero);
        v.Command1->setFocus(); // no focus mark on the page
        PaginaImagem* i = v.Image1[c.numero];
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(i->Pasta()).arg(c.numero).toStdString());
        const double dpr = i->devicePixelRatioF();
        const QImage esperada = PaginaGuardada(i->Pasta(), c.numero, i->size())
                                    ->Desenhar(dpr)
                                    .toImage()
                                    .convertToFormat(QImage::Format_RGB32);
        const QImage toda = i->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_LE(std::abs(toda.width() - esperada.width()), 1);
        ASSERT_LE(std::abs(toda.height() - esperada.height()), 1);
        const QRect comum = toda.rect() & esperada.rect();
        EXPECT_EQ(toda.copy(comum), esperada.copy(comum));

        // A strip across the middle, as a paint event of part of the page asks for it.
        const QRect tira(0, i->height() / 3 + 1, i->width(), i->height() / 5);
        QPixmap faixa(toda.size());
        faixa.setDevicePixelRatio(dpr);
        faixa.fill(Qt::magenta);
        i->render(&faixa, tira.topLeft(), QRegion(tira)); // the strip lands where it lies
        const QImage pintada = faixa.toImage().convertToFormat(QImage::Format_RGB32);
        // Inside the strip, a device pixel off its edges.
        const QRect dentro = QRect(QPoint(int(std::ceil(tira.left() * dpr)) + 1, int(std::ceil(tira.top() * dpr)) + 1),
                                   QPoint(int(tira.right() * dpr) - 1, int(tira.bottom() * dpr) - 1))
            & comum;
        EXPECT_EQ(pintada.copy(dentro), esperada.copy(dentro));
        EXPECT_EQ(pintada.pixelColor(0, 0), QColor(Qt::magenta)) << "above the strip nothing is painted";
        v.Fechar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}
