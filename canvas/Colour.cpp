// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/Colour.h"

// Moves one byte per channel between 0x00BBGGRR integers and QColor; the integer's top byte and
// the QColor's alpha are dropped, so 0x00FF0000 becomes pure blue.
QColor ToQColor(Colour colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

Colour FromQColor(const QColor& colour)
{
    return Colour(colour.red()) | (Colour(colour.green()) << 8) | (Colour(colour.blue()) << 16);
}

namespace Palette {
Colour At(int index)
{
    // Position is the index, so At(4) gives Red and At(12) LightRed.
    static constexpr Colour colours[16]
        = {Black,    Blue,      Green,      Cyan,      Red,      Magenta,      Brown,  LightGrey,
           DarkGrey, LightBlue, LightGreen, LightCyan, LightRed, LightMagenta, Yellow, White};
    return index >= 0 && index < 16 ? colours[index] : Black;
}
} // namespace Palette
