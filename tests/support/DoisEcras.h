// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The first screen of ratio 1 and the first of another ratio, when the platform offers both
// (ctest runs the DoisEcras suites on an offscreen platform with two such screens); null where
// there is none.
#include <utility>

#include <QGuiApplication>
#include <QScreen>

inline std::pair<QScreen*, QScreen*> DoisRacios()
{
    QScreen *um = nullptr, *outro = nullptr;
    for (QScreen* ecra : QGuiApplication::screens()) {
        if (ecra->devicePixelRatio() == 1 && !um)
            um = ecra;
        else if (ecra->devicePixelRatio() != 1 && !outro)
            outro = ecra;
    }
    return {um, outro};
}
