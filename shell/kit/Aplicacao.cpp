#include "shell/kit/Aplicacao.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>

#include "canvas/Fonts.h"
#include "shell/kit/Dialogs.h"

#include <exception>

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

} // namespace

void PrepararAplicacao(QApplication& app)
{
    app.setApplicationName(QStringLiteral("VARELTA"));
    app.setDesktopFileName(QStringLiteral("varelta"));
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
    auto* translator = new QTranslator(&app);
    if (translator->load(portuguese, QStringLiteral("qt"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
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
