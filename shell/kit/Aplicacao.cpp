// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Aplicacao.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

#include "canvas/Fonts.h"
#include "canvas/PlotCanvas.h"
#include "shell/kit/Dialogs.h"

#include <exception>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// The platform's look, with the menu bar reachable from the keyboard: Alt selects
// its first item, the arrows move along it, Enter or Space chooses.
class ProgramStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// The few texts of Qt's colour dialog, save dialog, standard buttons and scroll bar menu that Qt's
// Portuguese catalogue leaves in English, or gives in Brazilian words, in European Portuguese. Asked first; a text
// it does not know goes on to Qt's own catalogue.
class TradutorDosDialogos : public QTranslator {
public:
    using QTranslator::QTranslator;

    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        struct Texto {
            const char* contexto;
            const char* original;
            const char* portugues;
        };
        // Each mnemonic letter once in the dialog.
        static const Texto textos[] = {
            {"QColorDialog", "Hu&e:", "&Matiz:"},
            {"QColorDialog", "&Sat:", "&Saturação:"},
            {"QColorDialog", "&Val:", "&Valor:"},
            {"QColorDialog", "&Red:", "Ve&rmelho:"},
            {"QColorDialog", "&Green:", "V&erde:"},
            {"QColorDialog", "Bl&ue:", "A&zul:"},
            {"QColorDialog", "A&lpha channel:", "Canal a&lfa:"},
            {"QColorDialog", "&HTML:", "&HTML:"},
            {"QColorDialog", "&Basic colors", "Cores &básicas"},
            {"QColorDialog", "&Custom colors", "Cores &personalizadas"},
            {"QColorDialog", "&Add to Custom Colors", "A&crescentar às cores personalizadas"},
            {"QColorDialog", "&Pick Screen Color", "&Obter uma cor do ecrã"},
            {"QColorDialog", "Cursor at %1, %2\nPress ESC to cancel", "Ponteiro em %1, %2\nPrima Esc para cancelar"},
            {"QColorDialog", "Select Color", "Escolher a cor"},
            {"QPlatformTheme", "OK", "OK"},
            {"QPlatformTheme", "Cancel", "Cancelar"},
            {"QPlatformTheme", "Close", "Fechar"},
            {"QPlatformTheme", "&Yes", "&Sim"},
            {"QPlatformTheme", "&No", "&Não"},
            // The names a screen reader hears in the save dialog.
            {"QFileDialog", "Go back", "Recuar"},
            {"QFileDialog", "Go forward", "Avançar"},
            {"QFileDialog", "Go to the parent directory", "Ir para a pasta mãe"},
            {"QFileDialog", "Create a New Folder", "Criar uma pasta nova"},
            {"QFileDialog", "Change to list view mode", "Mostrar em lista"},
            {"QFileDialog", "Change to detail view mode", "Mostrar com os detalhes"},
            {"QFileDialog", "Sidebar", "Barra lateral"},
            {"QFileDialog", "List of places and bookmarks", "Lista de locais e marcadores"},
            {"QFileDialog", "Files", "Ficheiros"},
            // The column of types in the save dialog's list of files.
            {"QAbstractFileIconProvider", "Folder", "Pasta"},
            {"QAbstractFileIconProvider", "Drive", "Unidade"},
            {"QAbstractFileIconProvider", "File", "Ficheiro"},
            {"QAbstractFileIconProvider", "%1 File", "Ficheiro %1"},
            // The right-click menu of a scroll bar (the speed bars).
            {"QScrollBar", "Scroll here", "Deslocar para aqui"},
            {"QScrollBar", "Left edge", "Extremo esquerdo"},
            {"QScrollBar", "Right edge", "Extremo direito"},
            {"QScrollBar", "Page left", "Página para a esquerda"},
            {"QScrollBar", "Page right", "Página para a direita"},
            {"QScrollBar", "Scroll left", "Deslocar para a esquerda"},
            {"QScrollBar", "Scroll right", "Deslocar para a direita"},
            {"QScrollBar", "Top", "Extremo superior"},
            {"QScrollBar", "Bottom", "Extremo inferior"},
            {"QScrollBar", "Page up", "Página para cima"},
            {"QScrollBar", "Page down", "Página para baixo"},
            {"QScrollBar", "Scroll up", "Deslocar para cima"},
            {"QScrollBar", "Scroll down", "Deslocar para baixo"},
        };
        if (!context || !sourceText)
            return {};
        for (const Texto& t : textos)
            if (qstrcmp(context, t.contexto) == 0 && qstrcmp(sourceText, t.original) == 0)
                return QString::fromUtf8(t.portugues);
        return {};
    }
};

} // namespace

void DevolverMemoriaLivre()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void PrepararAplicacao(QApplication& app)
{
#if defined(__GLIBC__)
    // Memory freed while the program works (a graph drawn again, a window opened again) stays
    // with it for the next drawing instead of going back to the system block by block, which
    // made every new picture fault its pages in anew; a window that closes, a large picture
    // hidden and the plot areas left alone once they compact their images give their pages
    // back (DevolverMemoriaLivre).
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
#endif
    PlotCanvas::SetAfterCompaction(&DevolverMemoriaLivre);
    app.setApplicationName(QStringLiteral("VARELTA"));
    app.setDesktopFileName(QStringLiteral("pt.varelta.Varelta"));
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/common/varelta.svg")));
    // The program ends only through its own command, never because a window went away.
    app.setQuitOnLastWindowClosed(false);
    // Each window carries its menu bar in its own frame, above its client area, as its fixed
    // layout expects; never in a desktop-wide menu bar.
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    // A European Portuguese program whatever the desktop's language: results are shown with
    // the decimal comma (numbers are still typed with a point, the expression language's own),
    // and the platform's dialogs speak Portuguese where Qt carries the translation.
    const QLocale portuguese(QLocale::Portuguese, QLocale::Portugal);
    QLocale::setDefault(portuguese);
    // Qt's catalogues for Portugal (never the Brazilian ones): the whole "qt" one, and
    // "qtbase" where a later Qt ships it; then the program's own texts, which are asked first.
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& catalogo : {QStringLiteral("qt"), QStringLiteral("qtbase")}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(portuguese, catalogo, QStringLiteral("_"), pasta))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
    QCoreApplication::installTranslator(new TradutorDosDialogos(&app));
    app.setStyle(new ProgramStyle);
    InstallFonts();
    app.setFont(FontFor(QStringLiteral("MS Sans Serif"), 8.25, false));
}

bool Aplicacao::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowMessage(nullptr,
                    QStringLiteral("Ocorreu um erro inesperado e a operação foi interrompida:\n\n%1")
                        .arg(QString::fromUtf8(error.what())),
                    MessageIcon::Information);
    } catch (...) {
        ShowMessage(nullptr, QStringLiteral("Ocorreu um erro inesperado e a operação foi interrompida."),
                    MessageIcon::Information);
    }
    return false;
}
