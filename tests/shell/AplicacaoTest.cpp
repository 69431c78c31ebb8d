// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program sets up before its first window (the test main ran it as the program does).
#include <QApplication>
#include <QLocale>

#include "support/WindowTest.h"

namespace {

TEST(Aplicacao, SetsUpAPortugueseProgramThatEndsOnlyByItsCommand)
{
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("VARELTA"));
    EXPECT_FALSE(QApplication::windowIcon().isNull());
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
    EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    EXPECT_EQ(QLocale().toString(1.62, 'f', 2), QStringLiteral("1,62"));
}

} // namespace
