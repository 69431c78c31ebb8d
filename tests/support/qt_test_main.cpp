// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Entry point of the window and canvas tests: one QApplication on the offscreen
// platform for the whole run, with the program's fonts and locale set up as at start, and
// the dialogs recorded.
#include <gtest/gtest.h>

#include <QApplication>
#include <QtGlobal>

namespace {

// The offscreen platform says, for every window shown, that it cannot raise it or pass on its
// size hints; the rest of what Qt says stays in the output.
QtMessageHandler platformHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(QStringLiteral("This plugin does not support")))
        return;
    if (platformHandler)
        platformHandler(type, context, message);
}

} // namespace

#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platformHandler = qInstallMessageHandler(QuietOffscreen);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    PrepararAplicacao(app);
    // Message boxes and colour dialogs are recorded in every test: offscreen nobody answers them.
    DialogSeam::Record();
    return RUN_ALL_TESTS();
}
