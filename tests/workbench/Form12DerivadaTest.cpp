// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The constructions of the workbench: the one-sided derivatives at a point, the sweep over
// all points, their refusals, the pause and the safety of closing during an animation.
#include "BancadaFixture.h"

#include <cmath>
#include <functional>

#include <QPointer>

#include "canvas/CanvasImage.h"
#include "lesson/Form9.h"
#include "relation/Form13.h"
#include "shell/Form5.h"
#include "shell/Form6.h"
#include "shell/kit/Module1.h"

namespace {

const char* const ForaDoDominio = "Esse ponto não pertence ao domínio da função.";

enum class Lado { Esquerda, Direita };

} // namespace

class Construcao : public Bancada {
protected:
    void Construir(Lado lado)
    {
        OptionButton* opcao = lado == Lado::Esquerda ? f->DerivadaEsquerda : f->DerivadaDireita;
        QTest::mouseClick(opcao, Qt::LeftButton);
    }

    void Preparar(const char* expressao, const char* abcissa, bool desenhar = true)
    {
        Escrever(f->Função1, QString::fromUtf8(expressao));
        if (desenhar)
            f->DesenharGráfico->click();
        Escrever(f->Abcissa, QString::fromUtf8(abcissa));
        ForgetMessages();
    }
};

TEST_F(Construcao, FinalValuesOfTheOneSidedDerivatives)
{
    struct Caso {
        const char* expressao;
        const char* abcissa;
        Lado lado;
        QString valor;
        bool infinito;
    };
    const Caso casos[] = {
        {"x*(1-cos(x))/2", "2", Lado::Esquerda, Numero("1.62"), false},
        {"x*(1-cos(x))/2", "2", Lado::Direita, Numero("1.62"), false},
        {"sqr(x)", "0", Lado::Direita, "+ ¥", true},
        {"-sqr(x)", "0", Lado::Direita, "- ¥", true},
        {"sqr(-x)", "0", Lado::Esquerda, "- ¥", true},
        {"abs(x)", "0", Lado::Esquerda, "-1", false},
        {"abs(x)", "0", Lado::Direita, "1", false},
        {"x^2", "pi/2", Lado::Direita, Numero("3.14"), false},
        // An abscissa typed as 1000 is a number like any other.
        {"x/1000", "1000", Lado::Esquerda, Numero("0"), false},
        // Slopes of exactly 0.125 and -0.125: halves go to the even neighbour.
        {"x/8", "0", Lado::Esquerda, Numero("0.12"), false},
        {"-x/8", "0", Lado::Direita, Numero("-0.12"), false},
        // The left side judges the rounded value, the right side the slope itself; a bound
        // reached exactly is still a number.
        {"10000.004*x", "0", Lado::Esquerda, "10000", false},
        {"10000.004*x", "0", Lado::Direita, "+ ¥", true},
        {"-10000*x", "0", Lado::Esquerda, "-10000", false},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.expressao) + " at " + caso.abcissa);
        Reabrir();
        Preparar(caso.expressao, caso.abcissa);
        Construir(caso.lado);
        EXPECT_TRUE(Mensagens().empty());
        Label* rotulo = caso.lado == Lado::Esquerda ? f->Label2 : f->Label3;
        EXPECT_EQ(rotulo->Caption(), caso.valor);
        EXPECT_EQ(rotulo->FontFace() == "Symbol", caso.infinito);
        // Back to idle: controls enabled, options unselected, P marked, Q gone.
        EXPECT_TRUE(f->Função1->isEnabled());
        EXPECT_TRUE(f->Calcular->isEnabled());
        EXPECT_FALSE(f->DerivadaEsquerda->Value());
        EXPECT_FALSE(f->DerivadaDireita->Value());
        EXPECT_TRUE(f->Image1[0]->isVisibleTo(f->Picture1));
        EXPECT_FALSE(f->Image1[1]->isVisibleTo(f->Picture1));
    }
}

TEST_F(Construcao, ControlsAreBlockedWhileTheSecantsSlide)
{
    Preparar("x*(1-cos(x))/2", "2");
    std::vector<bool> durante;
    NoProximoPasso([&] {
        for (QWidget* c : std::initializer_list<QWidget*>{
                 f->Função1, f->DesenharGráfico, f->ApagarGráfico, f->CorGráfico, f->CorFundo, f->EixosRad, f->Abcissa,
                 f->DerivadaEsquerda, f->DerivadaDireita, f->Calcular, f->Relacionar, f->Exemplos})
            durante.push_back(c->isEnabled());
        durante.push_back(f->HScroll1->isEnabled() && f->Parar->isEnabled() && f->Parar1->isEnabled());
        durante.push_back(f->Image1[1]->isVisibleTo(f->Picture1));
    });
    Construir(Lado::Esquerda);
    EXPECT_EQ(durante,
              (std::vector<bool>{false, false, false, false, false, false, false, false, false, false, false, false,
                                 true, true}));
}

TEST_F(Construcao, HalfTangentInLightRedAndNoSecantLeft)
{
    Preparar("x*(1-cos(x))/2", "2");
    const double a = 2;
    const double fa = a * (1 - std::cos(a)) / 2;
    const double m = (1 - std::cos(a)) / 2 + a * std::sin(a) / 2;
    Construir(Lado::Esquerda);
    const QImage tela = f->Picture1->ScreenImage();
    const double passo = 10 / std::sqrt(1 + m * m);
    for (double t : {0.3, 0.6, 0.9})
        EXPECT_TRUE(CorPerto(*f->Picture1, tela, a - t * passo, fa - t * passo * m, Palette::LightRed)) << t;
    // Nothing on the right of P: the half-tangent is one-sided.
    EXPECT_FALSE(CorPerto(*f->Picture1, tela, a + 0.5 * passo, fa + 0.5 * passo * m, Palette::LightRed));
    // The secants were all erased: the steepest early secant's place holds no dark pixel.
    const double x0 = a - 3;
    const double y0 = x0 * (1 - std::cos(x0)) / 2;
    const double d = std::hypot(x0 - a, y0 - fa);
    const double ex = a + 10 * (x0 - a) / d * 0.8;
    const double ey = fa + 10 * (y0 - fa) / d * 0.8;
    EXPECT_FALSE(CorPerto(*f->Picture1, tela, ex, ey, Palette::Black));
    // The left construction drew on the screen only.
    EXPECT_FALSE(
        CorPerto(*f->Picture1, f->Picture1->KeptImage(), a - 0.6 * passo, fa - 0.6 * passo * m, Palette::LightRed));
}

TEST_F(Construcao, RightConstructionOnAPersistentCanvasKeepsItsDrawing)
{
    Preparar("x*(1-cos(x))/2", "2");
    Construir(Lado::Direita);
    const double a = 2;
    const double fa = a * (1 - std::cos(a)) / 2;
    const double m = (1 - std::cos(a)) / 2 + a * std::sin(a) / 2;
    const double passo = 10 / std::sqrt(1 + m * m);
    EXPECT_TRUE(
        CorPerto(*f->Picture1, f->Picture1->KeptImage(), a + 0.5 * passo, fa + 0.5 * passo * m, Palette::LightRed));
}

// The right construction leaves the canvas as it finds it: after a drawing its half-tangent
// is kept, after a sweep or a left construction it is on the screen only.
TEST_F(Construcao, RightHalfTangentIsKeptOnlyOnAPersistentCanvas)
{
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        bool guardada;
    };
    const Caso casos[] = {
        {"depois do desenho", [] {}, true},
        {"depois do varrimento", [this] { f->Calcular->click(); }, false},
        {"depois da esquerda", [this] { Construir(Lado::Esquerda); }, false},
    };
    const double a = 2;
    const double fa = a * (1 - std::cos(a)) / 2;
    const double m = (1 - std::cos(a)) / 2 + a * std::sin(a) / 2;
    const double passo = 10 / std::sqrt(1 + m * m);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Reabrir();
        Preparar("x*(1-cos(x))/2", "2");
        caso.antes();
        Construir(Lado::Direita);
        const double x = a + 0.5 * passo;
        const double y = fa + 0.5 * passo * m;
        EXPECT_TRUE(CorPerto(*f->Picture1, f->Picture1->ScreenImage(), x, y, Palette::LightRed));
        EXPECT_EQ(CorPerto(*f->Picture1, f->Picture1->KeptImage(), x, y, Palette::LightRed), caso.guardada);
    }
}

// The refusals, in their order, each with one message only.
TEST_F(Construcao, RefusalsAndTheirMessages)
{
    struct Caso {
        const char* expressao;
        const char* abcissa;
        bool desenhar;
        Lado lado;
        const char* texto;
        const char* titulo;
        MessageIcon icone;
        bool ficaSelecionada;
    };
    const char* semDerivadaEsq = "Esta função não tem derivada à esquerda desse ponto.";
    const char* semDerivadaDir = "Esta função não tem derivada à direita desse ponto.";
    const Caso casos[] = {
        {"", "2", false, Lado::Esquerda, "Não existe função.", "VARELTA", MessageIcon::None, false},
        {"   ", "2", true, Lado::Esquerda, "Não existe função.", "VARELTA", MessageIcon::None, false},
        {"", "2", false, Lado::Direita, "Não existe função.", "VARELTA", MessageIcon::None, false},
        {"x^2", "2", false, Lado::Esquerda, "Deve desenhar primeiro o gráfico da função.", "Limites",
         MessageIcon::Information, false},
        {"x^2", "", true, Lado::Direita, "Tem de indicar a abcissa do ponto.", "Limites", MessageIcon::Information,
         false},
        {"tg(x)", "1.57", true, Lado::Esquerda, ForaDoDominio, "Limites", MessageIcon::Information, true},
        {"1/x", "0", true, Lado::Direita, ForaDoDominio, "Limites", MessageIcon::Information, true},
        {"sqr(x)", "-1", true, Lado::Direita, ForaDoDominio, "Limites", MessageIcon::Information, true},
        {"sqr(x)", "0", true, Lado::Esquerda, semDerivadaEsq, "Limites", MessageIcon::Information, true},
        {"sqr(-x)", "0", true, Lado::Direita, semDerivadaDir, "Limites", MessageIcon::Information, true},
        // Abscissae that are not real numbers, or cannot be read at all.
        {"x^2", "sqr(-1)", true, Lado::Esquerda, ForaDoDominio, "Limites", MessageIcon::Information, true},
        {"x^2", "log(0)", true, Lado::Direita, ForaDoDominio, "Limites", MessageIcon::Information, true},
        {"x^2", "2+*", true, Lado::Esquerda, ForaDoDominio, "Limites", MessageIcon::Information, true},
        {"x^2", "   ", true, Lado::Direita, ForaDoDominio, "Limites", MessageIcon::Information, true},
        // Blanks pass the right side's emptiness test and fail when evaluated.
        {"   ", "2", true, Lado::Direita, ForaDoDominio, "Limites", MessageIcon::Information, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string("'") + caso.expressao + "' at '" + caso.abcissa + "'");
        Reabrir();
        Preparar(caso.expressao, caso.abcissa, caso.desenhar);
        Construir(caso.lado);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].text, QString::fromUtf8(caso.texto));
        EXPECT_EQ(Mensagens()[0].title, QString::fromUtf8(caso.titulo));
        EXPECT_EQ(Mensagens()[0].icon, caso.icone);
        OptionButton* opcao = caso.lado == Lado::Esquerda ? f->DerivadaEsquerda : f->DerivadaDireita;
        EXPECT_EQ(opcao->Value(), caso.ficaSelecionada);
        EXPECT_TRUE(f->PontoValido);
        // The left side has switched persistent drawing off even though it was refused.
        EXPECT_EQ(f->Picture1->Persistent(), caso.lado == Lado::Direita);
        EXPECT_TRUE(f->Função1->isEnabled());
        EXPECT_TRUE(f->Picture1->isVisible());
        EXPECT_EQ(f->Label2->Caption(), "");
        EXPECT_EQ(f->Label3->Caption(), "");
    }
}

TEST_F(Construcao, EachCheckJudgesThePointByItsOwnEvaluation)
{
    // sqr(-x) fails on its last samples; x^2 has no guarded operation of its own.
    Desenhar("sqr(-x)");
    Preparar("x^2", "2", false);
    Construir(Lado::Esquerda);
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(f->Label2->Caption(), "4");
    Construir(Lado::Direita);
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(f->Label3->Caption(), "4");
}

TEST_F(Construcao, EditingTheAbscissaOrTheExpressionClearsTheValues)
{
    Preparar("sqr(x)", "0");
    Construir(Lado::Esquerda);
    ASSERT_TRUE(f->DerivadaEsquerda->Value());
    Escrever(f->Abcissa, "1");
    EXPECT_FALSE(f->DerivadaEsquerda->Value());

    Construir(Lado::Direita);
    ASSERT_EQ(f->Label3->Caption(), Numero("0.5"));
    QTest::mouseClick(f->Label3, Qt::LeftButton);
    EXPECT_EQ(f->Label3->Caption(), "");

    Construir(Lado::Direita);
    f->DerivadaDireita->SetValue(true);
    Escrever(f->Função1, "x");
    EXPECT_EQ(f->Label3->Caption(), "");
    EXPECT_FALSE(f->DerivadaDireita->Value());
}

TEST_F(Construcao, PauseAndResumeAcrossBothPairs)
{
    Preparar("x*(1-cos(x))/2", "2");
    bool pausada = false;
    NoProximoPasso([&] {
        NoProximoPasso(
            [&] {
                pausada = f->Continuar->isVisible() && !f->Parar->isVisible();
                f->Continuar1->click();
            },
            30);
        f->Parar->click();
    });
    Construir(Lado::Esquerda);
    EXPECT_TRUE(pausada);
    EXPECT_EQ(f->Label2->Caption(), Numero("1.62"));
    // Each pair shows what its own last click left.
    EXPECT_TRUE(f->Continuar->isVisible());
    EXPECT_FALSE(f->Parar->isVisible());
    EXPECT_TRUE(f->Parar1->isVisible());
    EXPECT_FALSE(f->Continuar1->isVisible());
}

TEST_F(Construcao, PauseWhenNothingRunsWaitsForResume)
{
    NoProximoPasso([&] { f->Continuar->click(); }, 20);
    f->Parar->click();
    EXPECT_TRUE(f->Parar->isVisible());
    EXPECT_FALSE(f->Continuar->isVisible());
    EXPECT_TRUE(f->Retomar);
}

TEST_F(Construcao, SweepRefusedBeforeAnyDrawing)
{
    f->Calcular->click();
    ASSERT_EQ(Mensagens().size(), 1u);
    EXPECT_EQ(Mensagens()[0].text, "Deve desenhar primeiro o gráfico da função.");
    EXPECT_EQ(Mensagens()[0].title, "Limites");
    EXPECT_EQ(Mensagens()[0].icon, MessageIcon::Information);
}

TEST_F(Construcao, SweepShowsTheSlopeAndLeavesNothingBehind)
{
    Preparar("abs(x)", "0");
    const QImage antes = f->Picture1->ScreenImage();
    // The values shown along the sweep, and where the marker stood when 0 was shown.
    QStringList valores;
    QPoint marcadorEmZero(-1, -1);
    QTimer espiao;
    QObject::connect(&espiao, &QTimer::timeout, [&] {
        const QString v = f->Label6->Caption();
        if (v.isEmpty() || (!valores.isEmpty() && valores.back() == v))
            return;
        valores << v;
        if (v == "0")
            marcadorEmZero = f->Image1[1]->PixelPosition();
    });
    espiao.start(0);
    f->Calcular->click();
    espiao.stop();
    EXPECT_EQ(valores, (QStringList{"-1", "0", "1"}));
    EXPECT_EQ(marcadorEmZero, f->Picture1->PixelOf(-0.6 * 0.48, 0.6 * 0.48));
    EXPECT_EQ(f->Label6->Caption(), "");
    EXPECT_FALSE(f->Image1[1]->isVisibleTo(f->Picture1));
    EXPECT_EQ(f->Picture1->Mode(), DrawMode::Copy);
    EXPECT_FALSE(f->Picture1->Persistent());
    EXPECT_TRUE(f->Calcular->isEnabled());
    EXPECT_EQ(f->Picture1->ScreenImage(), antes);
}

// An example sent into the expression box during the sweep takes over from the next position.
TEST_F(Construcao, SweepFollowsAnExpressionSentMeanwhile)
{
    Preparar("abs(x)", "0");
    QString primeiro;
    QString ultimo;
    QTimer espiao;
    QObject::connect(&espiao, &QTimer::timeout, [&] {
        const QString v = f->Label6->Caption();
        if (v.isEmpty())
            return;
        if (primeiro.isEmpty()) {
            primeiro = v;
            f->Função1->SetText("x^2");
        }
        ultimo = v;
    });
    espiao.start(0);
    f->Calcular->click();
    espiao.stop();
    EXPECT_EQ(primeiro, "-1");
    // At the last positions, just below 12, the slope of x^2 is about 24.
    EXPECT_EQ(ultimo, "24");
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(Construcao, SweepRunsAfterADrawingThatStoppedOnAnError)
{
    Preparar("x+*2", "0");
    f->Calcular->click();
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(f->Label6->Caption(), "");
    EXPECT_TRUE(f->Calcular->isEnabled());
}

// Closing the workbench, moving to the lesson or ending the program while an animation runs
// or is paused stops the animation at once.
TEST_F(Construcao, LeavingDuringAnAnimationOrAPause)
{
    enum class Animacao { Esquerda, Direita, Varrimento };
    enum class Saida { Fechar, Conceito, Abandonar };
    struct Caso {
        Animacao animacao;
        Saida saida;
        bool emPausa;
    };
    const Caso casos[] = {
        {Animacao::Esquerda, Saida::Fechar, false},     {Animacao::Direita, Saida::Abandonar, false},
        {Animacao::Varrimento, Saida::Conceito, false}, {Animacao::Varrimento, Saida::Abandonar, false},
        {Animacao::Esquerda, Saida::Fechar, true},      {Animacao::Direita, Saida::Conceito, true},
        {Animacao::Varrimento, Saida::Abandonar, true}, {Animacao::Varrimento, Saida::Fechar, true},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(static_cast<int>(&caso - casos));
        Reabrir();
        Preparar("x*(1-cos(x))/2", "2");
        QPointer<Form12> janela(f);
        auto sair = [janela, saida = caso.saida] {
            if (!janela)
                return;
            switch (saida) {
            case Saida::Fechar: janela->FecharPágina->trigger(); break;
            case Saida::Conceito: janela->ConceitoDerivada->trigger(); break;
            case Saida::Abandonar: janela->AbandonarPrograma->trigger(); break;
            }
        };
        if (caso.emPausa) {
            NoProximoPasso([janela, sair] {
                NoProximoPasso(sair, 20);
                if (janela)
                    janela->Parar1->click();
            });
        } else {
            NoProximoPasso(sair);
        }
        switch (caso.animacao) {
        case Animacao::Esquerda: f->DerivadaEsquerda->click(); break;
        case Animacao::Direita: f->DerivadaDireita->click(); break;
        case Animacao::Varrimento: f->Calcular->click(); break;
        }
        // The handler returned at once, without finishing, and nothing more was drawn after the
        // exit; the blocking of the controls went with it.
        ASSERT_FALSE(janela.isNull());
        EXPECT_FALSE(janela->isVisible());
        EXPECT_TRUE(janela->Calcular->isEnabled());
        EXPECT_TRUE(janela->Função1->isEnabled());
        EXPECT_EQ(caso.saida == Saida::Abandonar, Forms::ProgramEnding());
        if (caso.saida != Saida::Abandonar) {
            EXPECT_FALSE(Forms::Exists<Form12>());
        }
        EXPECT_EQ(caso.saida == Saida::Conceito, Forms::Exists<Form9>());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// A point check that cannot evaluate the abscissa restores the plot area and tells the
// student once; the expression box gets the focus.
TEST_F(Construcao, UnusableAbscissaHidesTheMarkersAndReturnsToTheExpression)
{
    for (const char* abcissa : {"2+*", "sqr(-1)"}) {
        SCOPED_TRACE(abcissa);
        Reabrir();
        Preparar("x*(1-cos(x))/2", "2");
        Construir(Lado::Direita);
        ASSERT_TRUE(f->Image1[0]->isVisibleTo(f->Picture1));
        Escrever(f->Abcissa, abcissa);
        ForgetMessages();
        Construir(Lado::Esquerda);
        ASSERT_EQ(Mensagens().size(), 1u);
        EXPECT_EQ(Mensagens()[0].text, QString::fromUtf8(ForaDoDominio));
        EXPECT_FALSE(f->Image1[0]->isVisibleTo(f->Picture1));
        EXPECT_FALSE(f->Image1[1]->isVisibleTo(f->Picture1));
        EXPECT_EQ(QApplication::focusWidget(), f->Função1);
        EXPECT_EQ(f->Picture1->Mode(), DrawMode::Copy);
        EXPECT_TRUE(f->Picture1->isVisible());
    }
}

// Every redrawing of the plot area hides the markers and empties the one-sided values; the
// sweep's value is left to Apagar.
TEST_F(Construcao, RedrawingThePlotAreaHidesTheMarkersAndTheValues)
{
    struct Caso {
        const char* nome;
        std::function<void(Form12&)> comando;
    };
    const Caso casos[] = {
        {"Apagar", [](Form12& j) { j.ApagarGráfico->click(); }},
        {"Fundo",
         [](Form12& j) {
             DialogSeam::AnswerColour(std::nullopt);
             j.CorFundo->click();
         }},
        {"Radianos", [](Form12& j) { j.EixosRad->click(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Reabrir();
        Preparar("x*(1-cos(x))/2", "2");
        Construir(Lado::Esquerda);
        Construir(Lado::Direita);
        ASSERT_EQ(f->Label2->Caption(), Numero("1.62"));
        ASSERT_TRUE(f->Image1[0]->isVisibleTo(f->Picture1));
        caso.comando(*f);
        EXPECT_EQ(f->Label2->Caption(), "");
        EXPECT_EQ(f->Label3->Caption(), "");
        EXPECT_FALSE(f->Image1[0]->isVisibleTo(f->Picture1));
        EXPECT_FALSE(f->Image1[1]->isVisibleTo(f->Picture1));
        EXPECT_TRUE(f->Picture1->Persistent());
    }
}

// What the student sees of the workbench's work: the plot area on the screen and kept, the
// values and the marker on the point.
struct Trabalho {
    QImage ecra, guardada;
    QString esquerda, direita, emTodos;
    bool marcador = false;

    explicit Trabalho(const Form12& j)
        : ecra(j.Picture1->ScreenImage()),
          guardada(j.Picture1->KeptImage()),
          esquerda(j.Label2->Caption()),
          direita(j.Label3->Caption()),
          emTodos(j.Label6->Caption()),
          marcador(j.Image1[0]->isVisibleTo(j.Picture1))
    {
    }
};

// Ways of leaving the workbench for a while and coming back to it.
void IrAOutraJanelaEVoltar(Form12& j)
{
    Forms::Show<Form6>();
    Forms::Show<Form12>();
    EXPECT_EQ(Forms::ActiveWindow(), &j);
}

void MinimizarERepor(Form12& j)
{
    j.setWindowState(j.windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    ASSERT_TRUE(j.windowState() & Qt::WindowMinimized);
    Forms::Show<Form12>();
    QApplication::processEvents();
    EXPECT_FALSE(j.windowState() & Qt::WindowMinimized);
    EXPECT_EQ(Forms::ActiveWindow(), &j);
}

// Coming back to the workbench shows the plot area as the student left it: the graph, the
// half-tangents and projections (drawn on the screen only), the values and the marker stay.
TEST_F(Construcao, ComingBackToTheWorkbenchKeepsTheWork)
{
    struct Caso {
        const char* nome;
        std::function<void(Form12&)> sairEVoltar;
        bool comRelacao = false; // the relation window open before the constructions
        bool entregaARelacao = false; // Relacionar, which empties the one-sided values itself
    };
    const Caso casos[] = {{"a reference window", IrAOutraJanelaEVoltar},
                          {"the examples window",
                           [](Form12& j) {
                               j.Exemplos->click();
                               ASSERT_TRUE(Forms::Get<Form5>().isVisible());
                               Forms::Show<Form12>();
                           }},
                          {"the relation window open",
                           [](Form12&) {
                               Forms::Show<Form13>();
                               Forms::Show<Form12>();
                           },
                           true},
                          {"Relacionar",
                           [](Form12& j) {
                               j.Relacionar->click();
                               ASSERT_TRUE(Forms::Get<Form13>().isVisible());
                               Forms::Show<Form12>();
                           },
                           false, true},
                          {"minimised and restored", MinimizarERepor},
                          {"twice", [](Form12& j) {
                               IrAOutraJanelaEVoltar(j);
                               MinimizarERepor(j);
                           }}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Reabrir();
        if (caso.comRelacao) {
            f->Relacionar->click();
            Forms::Show<Form12>();
        }
        Preparar("x*(1-cos(x))/2", "2");
        Construir(Lado::Esquerda);
        Construir(Lado::Direita);
        f->Label6->SetCaption(Numero("0.5"));
        const Trabalho antes(*f);
        ASSERT_EQ(antes.esquerda, Numero("1.62"));
        ASSERT_NE(antes.ecra, antes.guardada) << "the half-tangents lie on the screen only";
        caso.sairEVoltar(*f);
        const Trabalho depois(*f);
        EXPECT_TRUE(depois.ecra == antes.ecra);
        EXPECT_TRUE(depois.guardada == antes.guardada);
        EXPECT_EQ(depois.emTodos, antes.emTodos);
        if (caso.entregaARelacao) {
            EXPECT_EQ(depois.esquerda, "");
            EXPECT_EQ(depois.direita, "");
            EXPECT_FALSE(depois.marcador);
        } else {
            EXPECT_EQ(depois.esquerda, antes.esquerda);
            EXPECT_EQ(depois.direita, antes.direita);
            EXPECT_TRUE(depois.marcador);
        }
        // The clearing commands still clear.
        f->ApagarGráfico->click();
        EXPECT_NE(f->Picture1->ScreenImage(), antes.ecra);
        EXPECT_EQ(f->Label6->Caption(), "");
    }
}

// The first activation gives the plot area its axes; so does an activation after the canvas
// changed size, whose old axes would no longer fit it.
TEST_F(Construcao, AnActivationDrawsTheAxesWhenThereAreNoneThatFit)
{
    EXPECT_FALSE(f->Picture1->PixelScale());
    EXPECT_FALSE(f->Picture1->ScreenImage().isNull());
    const QImage eixos = f->Picture1->KeptImage();
    f->DesenharGráfico->click();
    ASSERT_NE(f->Picture1->KeptImage(), eixos);
    f->Picture1->resize(f->Picture1->size() + QSize(20, 20));
    IrAOutraJanelaEVoltar(*f);
    EXPECT_EQ(f->Eixos.EscalaX, (24 + 4 * 0.48) / double(float(f->Picture1->InnerWidth())));
    EXPECT_EQ(FromRgb32(f->Picture1->KeptImage().pixel(f->Picture1->PixelOf(5, 5 * (1 - std::cos(5.0)) / 2))),
              Palette::White);
}

// Leaving the workbench and coming back while a construction runs changes nothing it draws:
// each step is still on the canvas when the student comes back, and is erased as usual.
TEST_F(Construcao, LeavingAndComingBackDuringAnAnimationChangesNothingItDraws)
{
    enum class Animacao { Esquerda, Direita, Varrimento };
    auto correr = [&](Animacao animacao, std::function<void(Form12&)> aMeio) {
        Reabrir();
        Preparar("x*(1-cos(x))/2", "2");
        int passos = 0;
        QTimer espiao;
        QObject::connect(&espiao, &QTimer::timeout, [&] {
            if (++passos == 20 && aMeio)
                aMeio(*f);
        });
        espiao.start(0);
        switch (animacao) {
        case Animacao::Esquerda: Construir(Lado::Esquerda); break;
        case Animacao::Direita: Construir(Lado::Direita); break;
        case Animacao::Varrimento: f->Calcular->click(); break;
        }
        espiao.stop();
        EXPECT_GE(passos, 20);
        EXPECT_TRUE(f->Calcular->isEnabled());
        return Trabalho(*f);
    };
    for (Animacao animacao : {Animacao::Esquerda, Animacao::Direita, Animacao::Varrimento}) {
        SCOPED_TRACE(static_cast<int>(animacao));
        const Trabalho sossegado = correr(animacao, nullptr);
        for (const auto& aMeio :
             {std::function<void(Form12&)>(IrAOutraJanelaEVoltar), std::function<void(Form12&)>(MinimizarERepor)}) {
            const Trabalho interrompido = correr(animacao, aMeio);
            EXPECT_TRUE(interrompido.ecra == sossegado.ecra);
            EXPECT_TRUE(interrompido.guardada == sossegado.guardada);
            EXPECT_EQ(interrompido.esquerda, sossegado.esquerda);
            EXPECT_EQ(interrompido.direita, sossegado.direita);
        }
    }
}

// A pause entered while nothing runs ends at once when the window goes away.
TEST_F(Construcao, LeavingDuringAnIdlePause)
{
    for (bool abandonar : {false, true}) {
        SCOPED_TRACE(abandonar);
        Forms::ResetForTests();
        f = &Forms::Show<Form12>();
        QPointer<Form12> janela(f);
        NoProximoPasso(
            [janela, abandonar] {
                if (!janela)
                    return;
                if (abandonar)
                    janela->AbandonarPrograma->trigger();
                else
                    janela->FecharPágina->trigger();
            },
            20);
        f->Parar->click();
        ASSERT_FALSE(janela.isNull());
        EXPECT_FALSE(janela->isVisible());
        EXPECT_FALSE(janela->Retomar);
        EXPECT_EQ(abandonar, Forms::ProgramEnding());
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

// Far from the origin a step of 0.01 no longer moves the accumulated abscissa; the slide
// stops there instead of running on for ever with the controls blocked.
TEST_F(Construcao, AFarAbscissaStillEndsItsConstruction)
{
    for (Lado lado : {Lado::Esquerda, Lado::Direita}) {
        for (const char* abcissa : {"2^47", "-10^15", "10^300"}) {
            SCOPED_TRACE(abcissa);
            Reabrir();
            Preparar("cos(x)/2", abcissa);
            // A construction of a few hundred steps pumps events a few hundred times; far
            // beyond that it would never end, and the window is closed to stop it.
            QPointer<Form12> janela(f);
            int bombeamentos = 0;
            QTimer vigia;
            QObject::connect(&vigia, &QTimer::timeout, [&] {
                if (++bombeamentos == 100000 && janela)
                    janela->FecharPágina->trigger();
            });
            vigia.start(0);
            Construir(lado);
            vigia.stop();
            ASSERT_TRUE(Forms::Exists<Form12>());
            EXPECT_TRUE(Mensagens().empty());
            EXPECT_TRUE(f->Calcular->isEnabled());
            EXPECT_NE((lado == Lado::Esquerda ? f->Label2 : f->Label3)->Caption(), "");
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}
