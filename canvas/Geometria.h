// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Plane geometry shared by the drawings: the far end of a segment of a given length.
#include <cmath>
#include <optional>

#include <QPointF>

// The point at distance `comprimento` from `origem` in the direction `direccao` (a length
// below 0 goes the other way). A direction of length 0, or one whose length is not finite,
// points nowhere: there is no such point.
inline std::optional<QPointF> PontoNaDireccao(QPointF origem, QPointF direccao, double comprimento)
{
    const double dx = direccao.x();
    const double dy = direccao.y();
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d == 0 || !std::isfinite(d))
        return std::nullopt;
    return QPointF(origem.x() + comprimento * dx / d, origem.y() + comprimento * dy / d);
}
