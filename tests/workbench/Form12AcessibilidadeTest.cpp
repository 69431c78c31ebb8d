// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The workbench as a screen reader and a keyboard user meet it: the one-sided options and the
// picture buttons started through their accessible actions, the value labels that keep their
// names, and the numbers written after an infinity.
#include "BancadaFixture.h"

#include <functional>
#include <limits>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

#include "canvas/Fonts.h"
#include "support/Acessivel.h"

namespace {

// Drives the workbench through Qt's accessible interfaces, the mouse and the keyboard, then
// compares captions, accessible texts and recorded events. The tests run on the form that Bancada
// opens, and those that need a value first draw a function and type an abscissa. An accessible
// action returns before its work starts, so one round of event processing has to follow it. A
// mouse click returns only when the animation is over, so anything seen midway is captured by a
// callback queued before the click.
QAccessibleActionInterface* Accoes(QWidget* controlo)
{
    // Neither pointer is checked, so the control must have an accessible interface that offers
    // actions. Qt keeps the interface in its own cache; the caller must not delete it.
    return QAccessible::queryAccessibleInterface(controlo)->actionInterface();
}

QString Texto(QWidget* controlo, QAccessible::Text tipo)
{
    return QAccessible::queryAccessibleInterface(controlo)->text(tipo);
}

} // namespace

class Acessibilidade : public Bancada {
protected:
    // The order matters: a construction is refused until a graph has been drawn, and editing the
    // expression or the abscissa clears the one-sided values. Messages are forgotten last, so that
    // a test counts only those of its own action.
    void Preparar(const char* expressao, const char* abcissa)
    {
        Desenhar(QString::fromUtf8(expressao));
        Escrever(f->Abcissa, QString::fromUtf8(abcissa));
        ForgetMessages();
    }
};

TEST_F(Acessibilidade, TheToggleOfAOneSidedOptionStartsItsConstruction)
{
    struct Caso {
        const char* nome;
        // Pointers to members, resolved against f when the case runs.
        OptionButton* Form12::*opcao;
        Label* Form12::*rotulo;
        QString nomeDoRotulo;
    };
    const Caso casos[] = {
        {"left", &Form12::DerivadaEsquerda, &Form12::Label2, QStringLiteral("Derivada à esquerda")},
        {"right", &Form12::DerivadaDireita, &Form12::Label3, QStringLiteral("Derivada à direita")},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Preparar("x*(1-cos(x))/2", "2");
        OptionButton* opcao = f->*caso.opcao;
        Label* rotulo = f->*caso.rotulo;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(opcao)->role(), QAccessible::RadioButton);
        // The same toggle a screen reader sends; it only queues the construction, so the label is
        // still empty on the next line.
        Accoes(opcao)->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(rotulo->Caption().isEmpty()) << "the call returns before the construction starts";
        // One call is enough: the construction starts from the event queue and pumps events itself
        // until it ends.
        QCoreApplication::processEvents();
        EXPECT_TRUE(Mensagens().empty());
        // The slope of x*(1-cos(x))/2 at 2 is (1-cos 2)/2 + sin 2 = 0.708 + 0.909 = 1.617, shown
        // as 1.62.
        EXPECT_EQ(rotulo->Caption(), Numero("1.62"));
        EXPECT_FALSE(opcao->Value()) << "the construction unselects its option at the end";
        EXPECT_EQ(Texto(rotulo, QAccessible::Name), caso.nomeDoRotulo);
        EXPECT_EQ(Texto(rotulo, QAccessible::Value), Numero("1.62"));
        EXPECT_EQ(Texto(rotulo, QAccessible::Description), caso.nomeDoRotulo + QStringLiteral(": ") + Numero("1.62"));
    }
}

TEST_F(Acessibilidade, AConstructionTellsTheScreenReaderItsValueOnceWhenItIsFinal)
{
    struct Caso {
        const char* nome;
        const char* expressao;
        const char* abcissa;
        OptionButton* Form12::*opcao;
        Label* Form12::*rotulo;
        // The announcement carries a real ∞, whereas the caption holds ¥, the character the Symbol
        // face draws as an infinity.
        QString anuncio;
        QVariant valor; // the label's accessible value
    };
    const Caso casos[] = {
        {"left at 2", "x*(1-cos(x))/2", "2", &Form12::DerivadaEsquerda, &Form12::Label2,
         QStringLiteral("Derivada à esquerda: ") + Numero("1.62"), 1.62},
        {"right at 2", "x*(1-cos(x))/2", "2", &Form12::DerivadaDireita, &Form12::Label3,
         QStringLiteral("Derivada à direita: ") + Numero("1.62"), 1.62},
        {"right of sqr at 0, an infinity", "sqr(x)", "0", &Form12::DerivadaDireita, &Form12::Label3,
         QStringLiteral("Derivada à direita: + ∞"), std::numeric_limits<double>::infinity()},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        Preparar(caso.expressao, caso.abcissa);
        Label* rotulo = f->*caso.rotulo;
        // Midway the label shows the slope of a secant, and nothing of it is told.
        EventosAcessiveis eventos;
        // Starts at -1, a count that cannot occur, so the 0 expected below also proves that the
        // callback ran.
        qsizetype duranteValores = -1;
        QStringList duranteAnuncios;
        QString mostradoDurante;
        // Must be queued before the click, which does not return until the construction has ended.
        // The references to locals stay valid because the callback fires inside that click.
        NoProximoPasso([&] {
            mostradoDurante = rotulo->Caption();
            duranteValores = eventos.De(rotulo, QAccessible::ValueChanged);
            duranteAnuncios = eventos.Anuncios();
        });
        QTest::mouseClick(f->*caso.opcao, Qt::LeftButton);
        EXPECT_FALSE(mostradoDurante.isEmpty()) << "the construction was caught midway";
        EXPECT_EQ(duranteValores, 0);
        EXPECT_EQ(duranteAnuncios, QStringList());
        // At the end, once.
        EXPECT_EQ(eventos.De(rotulo, QAccessible::ValueChanged), 1);
        EXPECT_EQ(eventos.Anuncios(), QStringList{caso.anuncio});
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(rotulo);
        ASSERT_NE(i->valueInterface(), nullptr);
        // EXPECT_EQ compares the doubles exactly, so the accessible value must be the rounded 1.62
        // of the caption and not the slope 1.617. Two positive infinities compare equal.
        EXPECT_EQ(i->valueInterface()->currentValue().toDouble(), caso.valor.toDouble());
    }
}

// Unlike a one-sided construction, which tells its final value once, the sweep has no final value,
// so its label must raise no event at all.
TEST_F(Acessibilidade, ASweepTellsNothingOfItsPassingSlopes)
{
    Preparar("x*(1-cos(x))/2", "2");
    // Created after Preparar, so the drawing and the typing are already over when it starts.
    EventosAcessiveis eventos;
    qsizetype durante = -1;
    QString mostradoDurante;
    NoProximoPasso([&] {
        mostradoDurante = f->Label6->Caption();
        durante = eventos.De(f->Label6, QAccessible::ValueChanged);
    });
    QTest::mouseClick(f->Calcular, Qt::LeftButton);
    EXPECT_FALSE(mostradoDurante.isEmpty());
    EXPECT_EQ(durante, 0);
    // It ends with the label empty, as it started: nothing to tell.
    EXPECT_EQ(f->Label6->Caption(), QString());
    EXPECT_EQ(eventos.De(f->Label6, QAccessible::ValueChanged), 0);
    EXPECT_EQ(eventos.Anuncios(), QStringList());
}

TEST_F(Acessibilidade, ThePlotAreaIsAPictureThatSaysWhatItShows)
{
    // Fetched once and used for every step, which holds because no step reopens the form.
    QAccessibleInterface* grafico = QAccessible::queryAccessibleInterface(f->Picture1);
    EXPECT_EQ(grafico->role(), QAccessible::Graphic);
    EXPECT_EQ(grafico->text(QAccessible::Name), QStringLiteral("Gráfico da função"));
    struct Passo {
        const char* nome;
        std::function<void()> fazer;
        QString descricao;
    };
    const QString grafico1 = QStringLiteral("Gráfico de x*(1-cos(x))/2");
    // The steps build on each other and cannot be reordered: a drawing or construction appends its
    // part, in the order it was done. The graph is drawn again before the graduation changes
    // because otherwise the description would already be the empty one and that step would prove
    // nothing.
    const Passo passos[] = {
        {"opened", [] {}, QStringLiteral("Eixos, sem gráfico")},
        {"drawn", [this] { Desenhar(QStringLiteral("x*(1-cos(x))/2")); }, grafico1},
        {"right derivative at 2",
         [this] {
             // This abscissa also serves the left derivative in the next step.
             Escrever(f->Abcissa, QStringLiteral("2"));
             QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
         },
         grafico1 + QStringLiteral("; derivada à direita em 2: ") + Numero("1.62")},
        {"left derivative at 2", [this] { QTest::mouseClick(f->DerivadaEsquerda, Qt::LeftButton); },
         grafico1 + QStringLiteral("; derivada à direita em 2: ") + Numero("1.62")
             + QStringLiteral("; derivada à esquerda em 2: ") + Numero("1.62")},
        {"a second graph over the first", [this] { Desenhar(QStringLiteral("x^2")); },
         grafico1 + QStringLiteral("; derivada à direita em 2: ") + Numero("1.62")
             + QStringLiteral("; derivada à esquerda em 2: ") + Numero("1.62") + QStringLiteral("; gráfico de x^2")},
        {"cleared", [this] { f->ApagarGráfico->click(); }, QStringLiteral("Eixos, sem gráfico")},
        {"drawn again", [this] { Desenhar(QStringLiteral("x*(1-cos(x))/2")); }, grafico1},
        {"the graduation changed", [this] { f->EixosRad->click(); }, QStringLiteral("Eixos, sem gráfico")},
    };
    for (const Passo& passo : passos) {
        SCOPED_TRACE(passo.nome);
        passo.fazer();
        // Compared as std::string, which gtest prints as readable text on a failure.
        EXPECT_EQ(grafico->text(QAccessible::Description).toStdString(), passo.descricao.toStdString());
    }
}

TEST_F(Acessibilidade, ThePressOfCalcularReturnsBeforeTheSweep)
{
    Preparar("x*(1-cos(x))/2", "2");
    QString nomeDurante;
    QString valorDurante;
    Accoes(f->Calcular)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(f->Função1->isEnabled()) << "nothing blocked yet: the sweep has not started";
    // Queued after the press, so the start of the sweep is already pending and the callback finds
    // it running. Were it to run earlier, valorDurante would stay empty and the check below would
    // fail.
    NoProximoPasso([&] {
        nomeDurante = Texto(f->Label6, QAccessible::Name);
        valorDurante = Texto(f->Label6, QAccessible::Value);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(nomeDurante, QStringLiteral("Valor da derivada"));
    EXPECT_FALSE(valorDurante.isEmpty());
    EXPECT_TRUE(f->Função1->isEnabled()) << "the sweep ran to its end";
    // The label is empty again after the sweep, and its name must not depend on its caption.
    EXPECT_EQ(Texto(f->Label6, QAccessible::Name), QStringLiteral("Valor da derivada"));
}

TEST_F(Acessibilidade, ANumberAfterAnInfinityIsWrittenInTheLabelsOwnFace)
{
    // The expected family comes from FontFor because the font in use may have another family name
    // than the face asked for.
    const QString familia = FontFor(QStringLiteral("MS Sans Serif"), 8.25, false).family();
    Preparar("sqr(x)", "0");
    QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
    // These are assertions because the rest proves something only if the label really was left in
    // the Symbol face.
    ASSERT_EQ(f->Label3->Caption(), QStringLiteral("+ ¥"));
    ASSERT_EQ(f->Label3->FontFace(), QStringLiteral("Symbol"));

    Preparar("x^2", "1");
    QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
    // The secant slope of x^2 at 1 is ((1+h)^2 - 1)/h = 2 + h, which ends as 2.
    EXPECT_EQ(f->Label3->Caption(), Numero("2"));
    EXPECT_EQ(f->Label3->FontFace(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f->Label3->font().family(), familia);
    EXPECT_EQ(Texto(f->Label3, QAccessible::Name), QStringLiteral("Derivada à direita"));
}

TEST_F(Acessibilidade, TabFollowsTheReadingOrderOfTheWorkbench)
{
    // Without an active window there is no focus widget, and the key clicks below would have no
    // target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    // Função1 is both the starting point and the last entry, so the sixteen Tabs go once round the
    // whole window.
    const QList<QWidget*> ordem{f->DesenharGráfico, f->ApagarGráfico, f->CorGráfico, f->CorFundo,
                                f->EixosRad,        f->Exemplos,      f->Abcissa,    f->DerivadaEsquerda,
                                f->DerivadaDireita, f->Parar,         f->Calcular,   f->Parar1,
                                f->Relacionar,      f->HScroll1,      f->Picture1,   f->Função1};
    f->Função1->setFocus();
    for (QWidget* seguinte : ordem) {
        // The key goes to whichever widget has the focus now, so one widget out of place makes the
        // later expectations fail too.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), seguinte) << seguinte->accessibleName().toStdString();
    }
}
