#include "shell/kit/Module1.h"

#include <chrono>
#include <thread>

#include <QCoreApplication>

std::int16_t InstructionsStartPage = 1;
std::int16_t ExamplesOrigin = 0;

void Sleep(int ms)
{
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
