// The workbench as a screen reader and a keyboard user meet it: the one-sided options and the
// picture buttons started through their accessible actions, the value labels that keep their
// names, and the numbers written after an infinity.
#include "BancadaFixture.h"

#include <QAccessible>
#include <QAccessibleActionInterface>

#include "canvas/Fonts.h"

namespace {

QAccessibleActionInterface* Accoes(QWidget* controlo)
{
    return QAccessible::queryAccessibleInterface(controlo)->actionInterface();
}

QString Texto(QWidget* controlo, QAccessible::Text tipo)
{
    return QAccessible::queryAccessibleInterface(controlo)->text(tipo);
}

} // namespace

class Acessibilidade : public Bancada {
protected:
    void Preparar(const char* expressao, const char* abcissa)
    {
        Desenhar(QString::fromUtf8(expressao));
        Escrever(f->Abcissa, QString::fromUtf8(abcissa));
        DialogSeam::Reset();
        DialogSeam::Record();
    }
};

TEST_F(Acessibilidade, TheToggleOfAOneSidedOptionStartsItsConstruction)
{
    struct Caso {
        const char* nome;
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
        Accoes(opcao)->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_TRUE(rotulo->Caption().isEmpty()) << "the call returns before the construction starts";
        QCoreApplication::processEvents();
        EXPECT_TRUE(Mensagens().empty());
        EXPECT_EQ(rotulo->Caption(), Numero("1.62"));
        EXPECT_FALSE(opcao->Value()) << "the construction unselects its option at the end";
        EXPECT_EQ(Texto(rotulo, QAccessible::Name), caso.nomeDoRotulo);
        EXPECT_EQ(Texto(rotulo, QAccessible::Value), Numero("1.62"));
        EXPECT_EQ(Texto(rotulo, QAccessible::Description), caso.nomeDoRotulo + QStringLiteral(": ") + Numero("1.62"));
    }
}

TEST_F(Acessibilidade, ThePressOfCalcularReturnsBeforeTheSweep)
{
    Preparar("x*(1-cos(x))/2", "2");
    QString nomeDurante;
    QString valorDurante;
    Accoes(f->Calcular)->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(f->Função1->isEnabled()) << "nothing blocked yet: the sweep has not started";
    NoProximoPasso([&] {
        nomeDurante = Texto(f->Label6, QAccessible::Name);
        valorDurante = Texto(f->Label6, QAccessible::Value);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(nomeDurante, QStringLiteral("Valor da derivada"));
    EXPECT_FALSE(valorDurante.isEmpty());
    EXPECT_TRUE(f->Função1->isEnabled()) << "the sweep ran to its end";
    EXPECT_EQ(Texto(f->Label6, QAccessible::Name), QStringLiteral("Valor da derivada"));
}

TEST_F(Acessibilidade, ANumberAfterAnInfinityIsWrittenInTheLabelsOwnFace)
{
    const QString familia = FontFor(QStringLiteral("MS Sans Serif"), 8.25, false).family();
    Preparar("sqr(x)", "0");
    QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
    ASSERT_EQ(f->Label3->Caption(), QStringLiteral("+ ¥"));
    ASSERT_EQ(f->Label3->FontFace(), QStringLiteral("Symbol"));

    Preparar("x^2", "1");
    QTest::mouseClick(f->DerivadaDireita, Qt::LeftButton);
    EXPECT_EQ(f->Label3->Caption(), Numero("2"));
    EXPECT_EQ(f->Label3->FontFace(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(f->Label3->font().family(), familia);
    EXPECT_EQ(Texto(f->Label3, QAccessible::Name), QStringLiteral("Derivada à direita"));
}

TEST_F(Acessibilidade, TabFollowsTheReadingOrderOfTheWorkbench)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    const QList<QWidget*> ordem{f->DesenharGráfico, f->ApagarGráfico, f->CorGráfico, f->CorFundo,
                                f->EixosRad,        f->Exemplos,      f->Abcissa,    f->DerivadaEsquerda,
                                f->DerivadaDireita, f->Parar,         f->Calcular,   f->Parar1,
                                f->Relacionar,      f->HScroll1,      f->Picture1,   f->Função1};
    f->Função1->setFocus();
    for (QWidget* seguinte : ordem) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), seguinte) << seguinte->accessibleName().toStdString();
    }
}
