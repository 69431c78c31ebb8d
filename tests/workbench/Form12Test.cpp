// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench window: layout, menu, the graph, its options and the hand-offs.
#include "BancadaFixture.h"

#include <QMenu>
#include <QMenuBar>

#include "canvas/CanvasImage.h"
#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/kit/Module1.h"
#include "support/WindowTest.h"

namespace {

// The colour a new window draws its graph in, held by CommonDialog1, as the first test checks. A
// test that picks another colour for the graph compares with that one instead.
constexpr Colour AzulClaro = Palette::LightBlue;

// Graph-coloured pixels in the columns whose abscissae lie within [x1, x2].
int PixelsDaCor(const PlotCanvas& tela, double x1, double x2, Colour cor)
{
    // The kept image leaves out what is drawn only on the screen, so pixels of screen-only drawing
    // are not counted.
    const QImage imagem = tela.KeptImage();
    // The ordinate passed here is arbitrary: only the column of the result is used, and 0 serves
    // for both ends.
    const int c1 = tela.PixelOf(x1, 0).x();
    const int c2 = tela.PixelOf(x2, 0).x();
    int n = 0;
    // Both end columns are counted, and in each column every row, so a point of the colour counts
    // at whatever ordinate it lies. Each match adds 1 to n, since the comparison yields a bool.
    for (int c = c1; c <= c2; ++c)
        for (int r = 0; r < imagem.height(); ++r)
            n += FromRgb32(imagem.pixel(c, r)) == cor;
    return n;
}

} // namespace

TEST_F(Bancada, ShowsItsControlsWithTheirCaptionsAndTooltips)
{
    EXPECT_EQ(f->Caption(), "VARELTA");
    struct Botao {
        PictureButton* botao;
        const char* legenda;
        const char* dica;
    };
    // Parar and Parar1 share a caption and a tooltip, as do Continuar and Continuar1: one pair
    // serves the constructions at a point, the other the sweep. Each button is listed, so that a
    // text changed in one pair alone is noticed.
    const Botao botoes[] = {
        {f->DesenharGráfico, "Desenhar", "Desenhar o gráfico cuja expressão analítica foi escrita acima"},
        {f->ApagarGráfico, "Apagar", "Apagar o gráfico desenhado."},
        {f->CorGráfico, "Cor", "Mudar a cor do gráfico."},
        {f->CorFundo, "Fundo", "Alterar a cor do fundo do gráfico."},
        {f->EixosRad, "Radianos", "Graduar o eixo das abcissas em radianos."},
        {f->Exemplos, "Exemplos", "Abrir a página com exemplos de funções."},
        {f->Parar, "Parar", "Suspende a geração do gráfico"},
        {f->Continuar, "Continuar", "Continua a geração do gráfico"},
        {f->Calcular, "Calcular", "Vai mostrando a derivava em todos os pontos."},
        {f->Relacionar, "Relacionar", "Mostra a página onde se relaciona a função com as suas varelta."},
        {f->Parar1, "Parar", "Suspende a geração do gráfico"},
        {f->Continuar1, "Continuar", "Continua a geração do gráfico"},
    };
    // The texts are UTF-8 literals with accented letters, so they are converted explicitly before
    // the comparison.
    for (const Botao& b : botoes) {
        EXPECT_EQ(b.botao->Caption(), QString::fromUtf8(b.legenda));
        EXPECT_EQ(b.botao->toolTip(), QString::fromUtf8(b.dica)) << b.legenda;
    }
    // The two spaces before the last word belong to the expected caption; joining them into one
    // makes the comparison fail.
    EXPECT_EQ(f->Frame2->Caption(), "Expressão analítica da  função");
    EXPECT_EQ(f->FrameOpções->Caption(), "Opções sobre o gráfico");
    EXPECT_EQ(f->Frame1->Caption(), "Derivada num ponto");
    EXPECT_EQ(f->Frame3->Caption(), "Derivada em todos os pontos");
    EXPECT_EQ(f->Velocidade->Caption(), "Velocidade");
    EXPECT_EQ(f->Função1->Text(), "x*(1-cos(x))/2");
    EXPECT_EQ(f->Abcissa->Text(), "2");
    EXPECT_EQ(f->DerivadaEsquerda->Caption(), "derivada à esquerda");
    EXPECT_EQ(f->DerivadaDireita->Caption(), "derivada à direita");
    EXPECT_EQ(f->Label1->Caption(), "Abcissa do ponto:");
    EXPECT_EQ(f->Label7->Caption(), "Valor da derivada:");
    // The bar runs backwards, from 10 at the left to 0 at the right. Its value is the wait of each
    // animation step, so moving the thumb to the right makes the animation faster.
    EXPECT_EQ(f->HScroll1->LeftEnd(), 10);
    EXPECT_EQ(f->HScroll1->RightEnd(), 0);
    EXPECT_FALSE(f->DerivadaEsquerda->Value());
    EXPECT_FALSE(f->DerivadaDireita->Value());
    EXPECT_FALSE(f->Image1[0]->isVisible());
    EXPECT_FALSE(f->Image1[1]->isVisible());
    EXPECT_EQ(f->CommonDialog1.Value(), AzulClaro);
    EXPECT_EQ(f->CommonDialog2.Value(), Palette::White);
    // Opening the window draws axes but no graph, so the flag starts false; the tests below follow
    // when it turns true.
    EXPECT_FALSE(f->GraficoDesenhado);
}

TEST_F(Bancada, MenuCommandsInTheirOrder)
{
    QStringList legendas;
    for (QAction* accao : f->menuBar()->actions())
        legendas << Legenda(accao);
    // The parentheses around the list are needed: the preprocessor does not treat braces as
    // grouping, and the commas between the captions would split it into extra macro arguments.
    EXPECT_EQ(
        legendas,
        (QStringList{"Ficheiro", "Conceito de derivada", "Instruções", "Comentários", "Sintaxe", "Funções definidas"}));
    QStringList ficheiro;
    for (QAction* accao : f->Ficheiro->actions())
        ficheiro << Legenda(accao);
    EXPECT_EQ(ficheiro, (QStringList{"Fechar esta página", "Abandonar o programa"}));
}

TEST_F(Bancada, MenuClosesTheWorkbenchOrOpensTheOtherWindows)
{
    // The order matters: the instructions open beside the workbench and leave it there, while the
    // command after them closes it, after which f must not be used.
    f->Instruções->trigger();
    EXPECT_TRUE(Forms::Exists<Form6>());
    EXPECT_TRUE(Forms::Exists<Form12>());

    f->ConceitoDerivada->trigger();
    EXPECT_FALSE(Forms::Exists<Form12>());
    EXPECT_TRUE(Forms::Exists<Form9>());

    // The window f pointed to was closed by the command above, so closing by the menu is tried on
    // a new one, reached through its own reference.
    Form12& nova = Forms::Show<Form12>();
    nova.FecharPágina->trigger();
    EXPECT_FALSE(Forms::Exists<Form12>());
    QApplication::processEvents();
}

TEST_F(Bancada, DrawsTheInitialFunctionOnTheKeptCanvas)
{
    // What the live canvas showed, taken as it is hidden at the end (its pixels go then).
    QImage viva;
    // An event filter is used because the live canvas is shown and hidden again within the single
    // click below; once click() returns it is too late to read its pixels.
    struct AoEsconder : QObject {
        QImage* imagem;
        explicit AoEsconder(QImage* i) : imagem(i) { }
        bool eventFilter(QObject* objecto, QEvent* evento) override
        {
            // The cast holds because the filter is installed on Picture2 alone, which is a
            // PlotCanvas.
            if (evento->type() == QEvent::Hide)
                *imagem = static_cast<PlotCanvas*>(objecto)->ScreenImage();
            // Returning false lets the event go on to the canvas, so watching it does not change
            // how it is hidden.
            return false;
        }
    } filtro(&viva);
    f->Picture2->installEventFilter(&filtro);
    f->DesenharGráfico->click();
    // Taken off at once, so that a later hiding of the canvas cannot replace the picture in viva.
    f->Picture2->removeEventFilter(&filtro);
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_TRUE(f->GraficoDesenhado);
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
    // Single points of the graph colour, on both canvases, on the curve.
    ASSERT_FALSE(viva.isNull());
    // Abscissae on both sides of 0, near the ends and in the middle. For x = 2 the ordinate is 2 *
    // (1 + 0.416) / 2, about 1.42; for x = -9.63 it is about -9.53.
    for (double x : {-9.63, -2.0, 2.0, 5.0, 9.63}) {
        const double y = x * (1 - std::cos(x)) / 2;
        EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->KeptImage(), x, y, AzulClaro)) << x;
        EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->ScreenImage(), x, y, AzulClaro)) << x;
        EXPECT_TRUE(CorPerto(*f->Picture2, viva, x, y, AzulClaro)) << x;
    }
}

TEST_F(Bancada, TheLiveCanvasKeepsNoAxesOfItsOwn)
{
    // The axes drawn on the live canvas at activation are screen-only, so when it is shown
    // for the first graph nothing but the background lies under the points.
    const QImage kept = f->Picture2->KeptImage();
    // ASSERT rather than EXPECT ends the test at the first pixel that differs, instead of
    // reporting thousands of them.
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            ASSERT_EQ(FromRgb32(kept.pixel(x, y)), f->Picture2->Background()) << x << "," << y;
}

TEST_F(Bancada, OneOverXHasNoLineJoiningItsBranches)
{
    // The two points checked below lie one on each branch: 1/1 = 1 on the right and 1/(-0.5) = -2
    // on the left. A line joining the branches would cross the columns around 0 and colour many of
    // their rows, which the count at the end would show.
    Desenhar("1/x");
    ASSERT_TRUE(Mensagens().empty());
    EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->KeptImage(), 1, 1, AzulClaro));
    EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->KeptImage(), -0.5, -2, AzulClaro));
    // Around the ordinate axis only the one sample next to 0 may be drawn.
    EXPECT_LE(PixelsDaCor(*f->Picture1, -0.05, 0.05, AzulClaro), 1);
}

TEST_F(Bancada, SquareRootDrawsOnlyItsDomain)
{
    // In the expressions sqr is the square root, so the graph passes through (4, 2).
    Desenhar("sqr(x)");
    EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->KeptImage(), 4, 2, AzulClaro));
    // The range stops at -0.1, short of the origin, so the first points of the graph, near x = 0,
    // are not counted.
    EXPECT_EQ(PixelsDaCor(*f->Picture1, -12, -0.1, AzulClaro), 0);
}

TEST_F(Bancada, EmptyExpressionIsRefusedAndThePlotAreaStaysInFront)
{
    // A first graph is drawn from the initial expression, so that there is something the refused
    // drawing could wrongly erase or cover.
    f->DesenharGráfico->click();
    Desenhar("");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].text,
              "Deve escrever a expressão analítica da função que pretende representar graficamente.");
    EXPECT_EQ(Mensagens()[0].title, "Limites");
    EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
    // The axes and the graph drawn before are still shown.
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
    EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->ScreenImage(), 2, 2 * (1 - std::cos(2.0)) / 2, AzulClaro));
}

TEST_F(Bancada, InterpreterErrorStopsTheDrawingAndKeepsWhatWasDrawn)
{
    // exp overflows past x = 7.09: the samples before it are drawn.
    Desenhar("exp(100*x)");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_TRUE(Mensagens()[0].text.startsWith("Erro na expressão analítica:\r\n\r\n"));
    // The text must be longer than its fixed beginning: an explanation of the error has to follow
    // it.
    EXPECT_GT(Mensagens()[0].text.size(), QString("Erro na expressão analítica:\r\n\r\n").size());
    EXPECT_EQ(Mensagens()[0].title, "Limites");
    EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
    EXPECT_TRUE(f->GraficoDesenhado);
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
    // At x = -5 the function is exp(-500), zero for any pixel, so the graph's point is looked for
    // at ordinate 0.
    EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->ScreenImage(), -5, 0, AzulClaro));
    // The focus ends in the expression box, where the student can correct the text.
    EXPECT_EQ(QApplication::focusWidget(), f->Função1);
}

TEST_F(Bancada, MalformedExpressionStillCountsAsDrawn)
{
    Desenhar("x+*2");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_TRUE(Mensagens()[0].text.startsWith("Erro na expressão analítica:\r\n\r\n"));
    // The flag tells that a drawing was attempted, not that it succeeded: an expression the
    // interpreter rejects sets it, while an empty one, refused before that, leaves it as it was.
    EXPECT_TRUE(f->GraficoDesenhado);
}

TEST_F(Bancada, TheGraphColourAppliesToTheNextDrawing)
{
    // The answer is given before the click, because the dialog asks for it while the click is
    // still being handled.
    DialogSeam::AnswerColour(Palette::LightGreen);
    f->CorGráfico->click();
    EXPECT_EQ(f->CommonDialog1.Value(), Palette::LightGreen);
    f->DesenharGráfico->click();
    EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->KeptImage(), 2, 2 * (1 - std::cos(2.0)) / 2, Palette::LightGreen));

    // An empty answer stands for a cancelled dialog, which must leave the colour chosen before.
    DialogSeam::AnswerColour(std::nullopt);
    f->CorGráfico->click();
    EXPECT_EQ(f->CommonDialog1.Value(), Palette::LightGreen);
}

// Every command that redraws the axes erases the graph; the graph still counts as drawn.
TEST_F(Bancada, ClearingCommandsEraseTheGraph)
{
    struct Caso {
        const char* nome;
        std::function<void(Form12&)> comando;
        Colour fundo;
    };
    const Caso casos[] = {
        {"Apagar", [](Form12& j) { j.ApagarGráfico->click(); }, Palette::White},
        {"Fundo escolhido",
         [](Form12& j) {
             DialogSeam::AnswerColour(Palette::LightCyan);
             j.CorFundo->click();
         },
         Palette::LightCyan},
        {"Fundo cancelado",
         [](Form12& j) {
             DialogSeam::AnswerColour(std::nullopt);
             j.CorFundo->click();
         },
         Palette::White},
        {"Radianos", [](Form12& j) { j.EixosRad->click(); }, Palette::White},
    };
    for (const Caso& caso : casos) {
        // Each case gets a new window with a new graph, so the background chosen in one case does
        // not carry over to the next, which expects white. f must be set again, since the reset
        // takes the old window away.
        Forms::ResetForTests();
        f = &Forms::Show<Form12>();
        f->DesenharGráfico->click();
        f->Label6->SetCaption("1");
        caso.comando(*f);
        // At x = 5 the graph passes at about 1.79, well off the axes, so its colour there could
        // come only from a graph that was not erased.
        EXPECT_FALSE(CorPerto(*f->Picture1, f->Picture1->KeptImage(), 5, 5 * (1 - std::cos(5.0)) / 2, AzulClaro))
            << caso.nome;
        EXPECT_EQ(f->Picture1->Background(), caso.fundo) << caso.nome;
        // A pixel near the corner shows that the colour was really painted and not only stored as
        // a property.
        EXPECT_EQ(FromRgb32(f->Picture1->KeptImage().pixel(5, 5)), caso.fundo) << caso.nome;
        EXPECT_TRUE(f->GraficoDesenhado) << caso.nome;
    }
    // Only Apagar empties the sweep's value.
    EXPECT_EQ(f->Label6->Caption(), "1");
}

TEST_F(Bancada, GraduationToggleNamesTheOtherGraduation)
{
    f->EixosRad->click();
    // The flag holds -1 for radians and 0 for units. The caption names what the next click will
    // give, not what is shown now.
    EXPECT_EQ(f->Eixos.EixoRad, -1);
    EXPECT_EQ(f->EixosRad->Caption(), "Unidades");
    EXPECT_EQ(f->EixosRad->toolTip(), "Graduar o eixo das abcissas em unidades.");
    f->EixosRad->click();
    EXPECT_EQ(f->Eixos.EixoRad, 0);
    EXPECT_EQ(f->EixosRad->Caption(), "Radianos");
    EXPECT_EQ(f->EixosRad->toolTip(), "Graduar o eixo das abcissas em radianos.");
}

TEST_F(Bancada, RelacionarHandsTheExpressionOver)
{
    // The empty text is tried as well: it is handed over as it stands, without the message that
    // drawing it would bring.
    for (const char* texto : {"x^3-2x", ""}) {
        Reabrir();
        f->DesenharGráfico->click();
        QTest::mouseClick(f->DerivadaEsquerda, Qt::LeftButton);
        // Confirms that the construction left its marker visible; otherwise the checks further
        // down that it is hidden would prove nothing.
        ASSERT_TRUE(f->Image1[0]->isVisibleTo(f->Picture1));
        f->Label3->SetCaption("7");
        f->DerivadaDireita->SetValue(true);
        Escrever(f->Função1, texto);
        // Set after the expression is written, because a change of expression empties this label
        // by itself; set earlier, it would not show that Relacionar does so too.
        f->Label2->SetCaption("5");
        f->Relacionar->click();
        ASSERT_TRUE(Forms::Exists<Form13>());
        EXPECT_EQ(Forms::Get<Form13>().Função1->Text(), QString::fromUtf8(texto));
        EXPECT_TRUE(Forms::Get<Form13>().isVisible());
        EXPECT_FALSE(f->Image1[0]->isVisibleTo(f->Picture1));
        EXPECT_FALSE(f->Image1[1]->isVisibleTo(f->Picture1));
        EXPECT_EQ(f->Label2->Caption(), "");
        EXPECT_EQ(f->Label3->Caption(), "");
        EXPECT_FALSE(f->DerivadaEsquerda->Value());
        EXPECT_FALSE(f->DerivadaDireita->Value());
        // Unlike the command for the concept of derivative, this one leaves the workbench open
        // behind the new window.
        EXPECT_TRUE(Forms::Exists<Form12>());
    }
}

TEST_F(Bancada, ExemplosOpensTheExamplesForTheWorkbench)
{
    f->Exemplos->click();
    EXPECT_EQ(ExamplesOrigin, 3);
    EXPECT_TRUE(Forms::Exists<Form5>());
    // An example written into the expression box empties the values and the options.
    f->Label2->SetCaption("1");
    f->DerivadaEsquerda->SetValue(true);
    Forms::Get<Form12>().Função1->SetText("sen(x)");
    EXPECT_EQ(f->Label2->Caption(), "");
    EXPECT_FALSE(f->DerivadaEsquerda->Value());
    // Set back to 0 so that the second click must write 3 itself, and the value left by the first
    // cannot pass for it.
    ExamplesOrigin = 0;
    f->Exemplos->click();
    EXPECT_EQ(ExamplesOrigin, 3);
}

TEST_F(Bancada, TwoDrawingsOverlayEachInItsOwnColour)
{
    f->DesenharGráfico->click();
    DialogSeam::AnswerColour(Palette::LightGreen);
    f->CorGráfico->click();
    // The points checked lie where the two graphs are far apart: at x = 5 the first is at about
    // 1.79 and the second at 5; at x = -7 they are at about -0.86 and -7. Neither colour can be
    // mistaken for the other's graph.
    Desenhar("x");
    const QImage tela = f->Picture1->KeptImage();
    EXPECT_TRUE(CorPerto(*f->Picture1, tela, 5, 5 * (1 - std::cos(5.0)) / 2, AzulClaro));
    EXPECT_TRUE(CorPerto(*f->Picture1, tela, -7, -7, Palette::LightGreen));
}

TEST_F(Bancada, EmptyExpressionBeforeAnyDrawingLeavesTheGraphUndrawn)
{
    // Refused in a new window, the empty expression must leave the flag false, as no drawing has
    // begun.
    Desenhar("");
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_FALSE(f->GraficoDesenhado);
    EXPECT_TRUE(f->Picture1->isVisible());
    EXPECT_FALSE(f->Picture2->isVisible());
}

TEST_F(Bancada, TooltipsOfTheBoxesTheOptionsAndTheSpeedFrame)
{
    struct Dica {
        QWidget* controlo;
        const char* texto;
    };
    const Dica dicas[] = {
        {f->Função1, "Escreva aqui a expressão analítica da função que pretende estudar."},
        {f->Abcissa, "Escreva aqui o valor da abcissa do ponto onde pretende calcular a derivada."},
        {f->DerivadaEsquerda, "Clique aqui para determinar a derivada à esquerda do ponto."},
        {f->DerivadaDireita, "Clique aqui para determinar a derivada à direita do ponto."},
        {f->Velocidade,
         "Utilize as setas nas extremidades ou a barra de deslocamento para alterar a velocidade "
         "dos movimentos."},
    };
    for (const Dica& d : dicas)
        EXPECT_EQ(d.controlo->toolTip(), QString::fromUtf8(d.texto));
    // The fixture sets the speed to 0; a fresh window opens at 5.
    Forms::ResetForTests();
    f = &Forms::Show<Form12>();
    EXPECT_EQ(f->HScroll1->Value(), 5);
}
