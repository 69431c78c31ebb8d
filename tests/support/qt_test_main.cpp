// Entry point of the window and canvas tests: one QApplication on the offscreen
// platform for the whole run, with the program's fonts and locale set up as at start.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

#include "shell/kit/Aplicacao.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    PrepararAplicacao(app);
    return RUN_ALL_TESTS();
}
