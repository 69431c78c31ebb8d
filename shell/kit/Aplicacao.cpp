#include "shell/kit/Aplicacao.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "canvas/Fonts.h"

void PrepararAplicacao(QApplication& app)
{
    app.setApplicationName(QStringLiteral("VARELTA"));
    app.setDesktopFileName(QStringLiteral("varelta"));
    app.setWindowIcon(QIcon(QStringLiteral(":/assets/common/varelta.svg")));
    // The program ends only through its own command, never because a window went away.
    app.setQuitOnLastWindowClosed(false);
    // Numbers are typed and shown with a decimal point whatever the desktop's language.
    QLocale::setDefault(QLocale::c());
    InstallFonts();
    app.setFont(FontFor(QStringLiteral("MS Sans Serif"), 8.25, false));
}
