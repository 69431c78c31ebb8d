// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes and the colour dialog through the seam the tests answer, and the texts of
// the real dialogs.
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QMenu>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTimer>

#include <functional>
#include <memory>

#include "shell/kit/Dialogs.h"
#include "shell/kit/Widgets.h"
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
    Colour before = dialog.Value();
    for (const Step& s : steps) {
        DialogSeam::AnswerColour(s.answer);
        opened.push_back(before);
        EXPECT_EQ(dialog.ShowColour(nullptr), s.chosen);
        EXPECT_EQ(dialog.Value(), s.remembered);
        before = dialog.Value();
    }
    // No answer queued is a cancel too.
    EXPECT_FALSE(dialog.ShowColour(nullptr));
    opened.push_back(before);
    EXPECT_EQ(dialog.Value(), 0x00123456u);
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

// The English words of Qt's colour and save dialogs, standard buttons and context menus, and the
// Brazilian words of Qt's catalogue ("customizadas", "Deslizar aqui", "Borda esquerda").
QString PalavraEstrangeira(const QString& texto)
{
    static const QSet<QString> estrangeiras = {
        QStringLiteral("pick"),         QStringLiteral("screen"),   QStringLiteral("color"),   QStringLiteral("colors"),
        QStringLiteral("colour"),       QStringLiteral("cancel"),   QStringLiteral("basic"),   QStringLiteral("custom"),
        QStringLiteral("add"),          QStringLiteral("hue"),      QStringLiteral("sat"),     QStringLiteral("val"),
        QStringLiteral("red"),          QStringLiteral("green"),    QStringLiteral("blue"),    QStringLiteral("alpha"),
        QStringLiteral("channel"),      QStringLiteral("press"),    QStringLiteral("at"),      QStringLiteral("to"),
        QStringLiteral("select"),       QStringLiteral("yes"),      QStringLiteral("close"),   QStringLiteral("apply"),
        QStringLiteral("help"),         QStringLiteral("save"),     QStringLiteral("discard"), QStringLiteral("abort"),
        QStringLiteral("retry"),        QStringLiteral("ignore"),   QStringLiteral("reset"),   QStringLiteral("the"),
        QStringLiteral("customizadas"), QStringLiteral("deslizar"), QStringLiteral("borda"),   QStringLiteral("go"),
        QStringLiteral("back"),         QStringLiteral("forward"),  QStringLiteral("files"),   QStringLiteral("folder"),
        QStringLiteral("sidebar"),      QStringLiteral("places"),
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

// The question where to save: Qt's own dialog in European Portuguese, saving one file type,
// opening in the remembered folder on the proposed name, and asking before a file is replaced.
TEST_F(Dialogs, SaveDialogProposesItsNameInTheRememberedFolderAndAsksBeforeReplacing)
{
    const SaveFileQuestion pergunta{QStringLiteral("Guardar as páginas em PDF"),
                                    QStringLiteral("sintaxe.pdf"),
                                    {QStringLiteral("Documento PDF (*.pdf)")},
                                    0,
                                    QStringLiteral("pdf")};
    const std::unique_ptr<QFileDialog> dialogo = BuildSaveDialog(nullptr, pergunta);
    EXPECT_EQ(dialogo->windowTitle(), pergunta.title);
    EXPECT_EQ(dialogo->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_TRUE(dialogo->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_FALSE(dialogo->testOption(QFileDialog::DontConfirmOverwrite));
    EXPECT_EQ(dialogo->nameFilters(), pergunta.types);
    EXPECT_EQ(dialogo->defaultSuffix(), pergunta.suffix);
    EXPECT_EQ(QDir(dialogo->directory()).canonicalPath(), QDir(SaveFolder()).canonicalPath());
    ASSERT_EQ(dialogo->selectedFiles().size(), 1);
    EXPECT_EQ(QFileInfo(dialogo->selectedFiles().front()).fileName(), pergunta.fileName);
    const QStringList textos = TextosDe(dialogo.get());
    for (const QString& esperado : {QStringLiteral("&Guardar"), QStringLiteral("Cancelar"), QStringLiteral("Tipo:"),
                                    QStringLiteral("Guardar em:")})
        EXPECT_TRUE(textos.contains(esperado)) << esperado.toStdString();
    for (const QString& t : textos)
        EXPECT_TRUE(PalavraEstrangeira(t).isEmpty()) << t.toStdString();
    // The types its list of files shows.
    for (const char* tipo : {"Folder", "Drive", "File", "%1 File"}) {
        const QString dito = QCoreApplication::translate("QAbstractFileIconProvider", tipo);
        EXPECT_TRUE(PalavraEstrangeira(dito).isEmpty()) << dito.toStdString();
    }
    // The question before a file is replaced, in the catalogue's words.
    const char* substituir = "%1 already exists.\nDo you want to replace it?";
    EXPECT_NE(QFileDialog::tr(substituir), QString::fromLatin1(substituir));
}

// The texts of a menu and of its submenus, in order, a separator as an empty text.
QStringList TextosDoMenu(const QMenu* menu)
{
    QStringList textos;
    for (const QAction* a : menu->actions()) {
        textos.append(a->text());
        if (a->menu())
            textos.append(TextosDoMenu(a->menu()));
    }
    return textos;
}

// What a right click in the middle of a control opens: the texts of its context menu, none
// when it opens no menu. Some controls wait in the menu's own loop (the scroll bar), others
// leave it open and return (the text box): the menu is read, then closed, either way.
QStringList MenuDeContexto(QWidget* controlo)
{
    QStringList textos;
    bool lido = false;
    const auto ler = [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            textos = TextosDoMenu(menu);
            lido = true;
            menu->close();
        }
    };
    QTimer espera;
    espera.setSingleShot(true);
    QObject::connect(&espera, &QTimer::timeout, ler);
    espera.start(0);
    const QPoint meio = controlo->rect().center();
    QContextMenuEvent clique(QContextMenuEvent::Mouse, meio, controlo->mapToGlobal(meio));
    QCoreApplication::sendEvent(controlo, &clique);
    if (!lido)
        ler();
    Settle();
    return textos;
}

// Every context menu of the kit's controls, text by text: Qt's catalogue for Portugal leaves
// some of them in Brazilian words ("Deslizar aqui", "Borda esquerda", "Página para
// esquerda"), which the program's own translator says in European Portuguese.
TEST_F(Dialogs, ContextMenusOfTheControlsSpeakEuropeanPortuguese)
{
    QWidget janela;
    janela.resize(400, 300);
    janela.show();
    const QRect sitio(60, 60, 2400, 600);
    const QString figura = QStringLiteral(":/assets/common/varelta.svg");
    const struct {
        const char* nome;
        std::function<QWidget*()> criar;
        QStringList textos; // the menu's texts, in order; a separator is an empty text
    } casos[] = {
        {"speed bar",
         [&] { return new SpeedBar(&janela, sitio); },
         {QStringLiteral("Deslocar para aqui"), QString(), QStringLiteral("Extremo esquerdo"),
          QStringLiteral("Extremo direito"), QString(), QStringLiteral("Página para a esquerda"),
          QStringLiteral("Página para a direita"), QString(), QStringLiteral("Deslocar para a esquerda"),
          QStringLiteral("Deslocar para a direita")}},
        {"vertical scroll bar",
         [&] { return new QScrollBar(Qt::Vertical, &janela); },
         {QStringLiteral("Deslocar para aqui"), QString(), QStringLiteral("Extremo superior"),
          QStringLiteral("Extremo inferior"), QString(), QStringLiteral("Página para cima"),
          QStringLiteral("Página para baixo"), QString(), QStringLiteral("Deslocar para cima"),
          QStringLiteral("Deslocar para baixo")}},
        {"text box",
         [&] { return new TextBox(&janela, sitio, QStringLiteral("x^2"), QString(), QStringLiteral("Função")); },
         {QStringLiteral("&Desfazer"), QStringLiteral("&Refazer"), QString(), QStringLiteral("Cor&tar"),
          QStringLiteral("&Copiar"), QStringLiteral("Co&lar"), QStringLiteral("Apagar"), QString(),
          QStringLiteral("Seleccionar Tudo")}},
        {"picture button",
         [&] { return new PictureButton(&janela, sitio, QStringLiteral("Desenhar"), figura, QString()); },
         {}},
        {"command button", [&] { return new CommandButton(&janela, sitio, QStringLiteral("Fechar")); }, {}},
        {"option button", [&] { return new OptionButton(&janela, sitio, QStringLiteral("Esquerda")); }, {}},
        {"check box", [&] { return new CheckBox(&janela, sitio, QStringLiteral("Radianos")); }, {}},
        {"frame", [&] { return new Frame(&janela, sitio, QStringLiteral("Função")); }, {}},
        {"label", [&] { return new Label(&janela, sitio, QStringLiteral("1,62")); }, {}},
        {"image", [&] { return new Image(&janela, sitio, figura, QStringLiteral("Ícone")); }, {}},
        {"shape", [&] { return new Shape(&janela, sitio); }, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::unique_ptr<QWidget> controlo(c.criar());
        controlo->show();
        const QStringList textos = MenuDeContexto(controlo.get());
        // The shortcut after the tab is the platform's ("Ctrl+Z"); the words come before it.
        QStringList palavras;
        for (const QString& t : textos)
            palavras.append(t.section(QLatin1Char('\t'), 0, 0));
        EXPECT_EQ(palavras, c.textos);
        for (const QString& t : textos)
            EXPECT_TRUE(PalavraEstrangeira(t).isEmpty()) << t.toStdString();
    }
}

} // namespace
