// Message boxes and the colour dialog through the seam the tests answer, and the texts of
// the real dialogs.
#include <QAccessible>
#include <QColorDialog>
#include <QGroupBox>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>

#include "shell/kit/Dialogs.h"
#include "support/WindowTest.h"

namespace {

using Dialogs = WindowTest;

TEST_F(Dialogs, MessagesKeepTheirTitleTextAndIcon)
{
    struct Case {
        QString text;
        MessageIcon icon;
        QString title;
        QString shownTitle;
    };
    const Case cases[] = {
        {QStringLiteral("Escreva a expressão analítica da função."), MessageIcon::Information,
         QStringLiteral("Limites"), QStringLiteral("Limites")},
        {QStringLiteral("Erro na expressão analítica:\n\nParêntesis"), MessageIcon::None, QString(),
         QStringLiteral("VARELTA")},
    };
    for (const Case& c : cases)
        ShowMessage(nullptr, c.text, c.icon, c.title);
    ASSERT_EQ(DialogSeam::Messages().size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const RecordedMessage& m = DialogSeam::Messages()[i];
        EXPECT_EQ(m.title, cases[i].shownTitle);
        EXPECT_EQ(m.text, cases[i].text);
        EXPECT_EQ(m.icon, cases[i].icon);
    }
}

TEST_F(Dialogs, ColourDialogOpensWithItsColourAndKeepsItOnCancel)
{
    ColourDialog dialog(Palette::LightBlue);
    struct Step {
        std::optional<Colour> answer;
        bool chosen;
        Colour remembered;
    };
    const Step steps[] = {
        {Palette::LightRed, true, Palette::LightRed},
        {std::nullopt, false, Palette::LightRed},
        {0x00123456, true, 0x00123456},
    };
    std::vector<Colour> opened;
    Colour before = dialog.Color();
    for (const Step& s : steps) {
        DialogSeam::AnswerColour(s.answer);
        opened.push_back(before);
        EXPECT_EQ(dialog.ShowColor(nullptr), s.chosen);
        EXPECT_EQ(dialog.Color(), s.remembered);
        before = dialog.Color();
    }
    // No answer queued is a cancel too.
    EXPECT_FALSE(dialog.ShowColor(nullptr));
    opened.push_back(before);
    EXPECT_EQ(dialog.Color(), 0x00123456u);
    EXPECT_EQ(DialogSeam::ColourRequests(), opened);
}

// Every text a dialog shows or says to a screen reader: its title, and the text, title, tooltip
// and accessible name and description of each widget in it.
QStringList TextosDe(QWidget* dialogo)
{
    QStringList textos{dialogo->windowTitle()};
    const auto juntar = [&textos](const QString& t) {
        if (!t.trimmed().isEmpty())
            textos.append(t);
    };
    for (QWidget* w : dialogo->findChildren<QWidget*>()) {
        if (auto* l = qobject_cast<QLabel*>(w))
            juntar(l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            juntar(b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            juntar(g->title());
        juntar(w->toolTip());
        juntar(w->whatsThis());
        juntar(w->accessibleName());
        juntar(w->accessibleDescription());
        if (QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w)) {
            juntar(a->text(QAccessible::Name));
            juntar(a->text(QAccessible::Description));
        }
    }
    return textos;
}

// The English words of Qt's colour dialog and standard buttons, and the Brazilian word Qt's
// catalogue uses for "personalizadas".
QString PalavraEstrangeira(const QString& texto)
{
    static const QSet<QString> estrangeiras = {
        QStringLiteral("pick"),         QStringLiteral("screen"), QStringLiteral("color"),   QStringLiteral("colors"),
        QStringLiteral("colour"),       QStringLiteral("cancel"), QStringLiteral("basic"),   QStringLiteral("custom"),
        QStringLiteral("add"),          QStringLiteral("hue"),    QStringLiteral("sat"),     QStringLiteral("val"),
        QStringLiteral("red"),          QStringLiteral("green"),  QStringLiteral("blue"),    QStringLiteral("alpha"),
        QStringLiteral("channel"),      QStringLiteral("press"),  QStringLiteral("at"),      QStringLiteral("to"),
        QStringLiteral("select"),       QStringLiteral("yes"),    QStringLiteral("close"),   QStringLiteral("apply"),
        QStringLiteral("help"),         QStringLiteral("save"),   QStringLiteral("discard"), QStringLiteral("abort"),
        QStringLiteral("retry"),        QStringLiteral("ignore"), QStringLiteral("reset"),   QStringLiteral("the"),
        QStringLiteral("customizadas"),
    };
    static const QRegularExpression palavra(QStringLiteral("\\p{L}+"));
    QString semAtalhos = texto;
    semAtalhos.remove(QLatin1Char('&'));
    for (const QRegularExpressionMatch& m : palavra.globalMatch(semAtalhos))
        if (estrangeiras.contains(m.captured().toLower()))
            return m.captured();
    return {};
}

TEST_F(Dialogs, ColourDialogAndMessageBoxSpeakEuropeanPortuguese)
{
    const std::unique_ptr<QColorDialog> cor = BuildColourDialog(nullptr, Palette::LightBlue);
    const std::unique_ptr<QMessageBox> caixa
        = BuildMessageBox(nullptr, QStringLiteral("Deve escrever a expressão analítica da função."),
                          MessageIcon::Information, QStringLiteral("Relações"));
    const struct {
        const char* nome;
        QWidget* dialogo;
        QStringList esperados; // texts it must show, so that the walk is not empty
    } casos[] = {
        {"colour dialog", cor.get(), {QStringLiteral("Cor"), QStringLiteral("Cancelar"), QStringLiteral("OK")}},
        {"message box", caixa.get(), {QStringLiteral("Relações"), QStringLiteral("OK")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const QStringList textos = TextosDe(c.dialogo);
        for (const QString& esperado : c.esperados)
            EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString();
        for (const QString& t : textos)
            EXPECT_TRUE(PalavraEstrangeira(t).isEmpty()) << t.toStdString();
    }
    // The dialog opens on the remembered colour, Qt's own dialog whatever the desktop.
    EXPECT_EQ(FromQColor(cor->currentColor()), Palette::LightBlue);
    EXPECT_TRUE(cor->testOption(QColorDialog::DontUseNativeDialog));

    // What the colour dialog says only while it picks a colour from the screen.
    const QString escolha = QColorDialog::tr("Cursor at %1, %2\nPress ESC to cancel");
    EXPECT_TRUE(PalavraEstrangeira(escolha).isEmpty()) << escolha.toStdString();
}

} // namespace
