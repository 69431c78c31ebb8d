// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/kit/Module1.h"

#include <chrono>
#include <thread>
#include <utility>

#include <QCoreApplication>

std::int16_t InstructionsStartPage = 1;
std::int16_t ExamplesOrigin = 0;

namespace {

std::function<void(int)>& SleepSeam()
{
    static std::function<void(int)> seam;
    return seam;
}

} // namespace

void SetSleepSeam(std::function<void(int ms)> seam) { SleepSeam() = std::move(seam); }

void Sleep(int ms)
{
    // A copy: the seam may put another in its place while it runs.
    if (const std::function<void(int)> seam = SleepSeam()) {
        seam(ms);
        return;
    }
    if (ms > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void DoEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void ResetModule1()
{
    DomainStatus = 0;
    InstructionsStartPage = 1;
    ExamplesOrigin = 0;
}
