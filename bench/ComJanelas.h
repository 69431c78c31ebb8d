// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The start of the benchmarks that drive the program's windows: on the offscreen platform
// unless another is named, with the program's fonts and locale, and with the dialogs recorded,
// so that no message box waits for an answer. The windows are deleted at the end.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "shell/kit/Aplicacao.h"
#include "shell/kit/Dialogs.h"
#include "shell/kit/Window.h"

inline int CorrerComJanelas(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepararAplicacao(app);
    DialogSeam::Record();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Forms::ResetForTests();
    return 0;
}
