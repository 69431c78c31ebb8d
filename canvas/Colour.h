// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Colours of the drawing surfaces and of the windows: 32-bit integers 0x00BBGGRR
// (red in the low byte), the form in which the windows store and compare colours.
#include <cstdint>

#include <QColor>
#include <QRgb>

using Colour = std::uint32_t; // 0x00BBGGRR

QColor ToQColor(Colour colour);
Colour FromQColor(const QColor& colour);

// The same colour as an opaque QImage::Format_RGB32 pixel (0xFFRRGGBB).
constexpr QRgb ToRgb32(Colour colour)
{
    return 0xFF000000u | ((colour & 0xFFu) << 16) | (colour & 0xFF00u) | ((colour >> 16) & 0xFFu);
}
constexpr Colour FromRgb32(QRgb pixel) { return ((pixel >> 16) & 0xFFu) | (pixel & 0xFF00u) | ((pixel & 0xFFu) << 16); }

// The 16-colour palette; the windows name colours by their index 0..15.
namespace Palette {
inline constexpr Colour Black = 0x00000000;
inline constexpr Colour Blue = 0x00800000;
inline constexpr Colour Green = 0x00008000;
inline constexpr Colour Cyan = 0x00808000;
inline constexpr Colour Red = 0x00000080;
inline constexpr Colour Magenta = 0x00800080;
inline constexpr Colour Brown = 0x00008080;
inline constexpr Colour LightGrey = 0x00C0C0C0;
inline constexpr Colour DarkGrey = 0x00808080;
inline constexpr Colour LightBlue = 0x00FF0000;
inline constexpr Colour LightGreen = 0x0000FF00;
inline constexpr Colour LightCyan = 0x00FFFF00;
inline constexpr Colour LightRed = 0x000000FF;
inline constexpr Colour LightMagenta = 0x00FF00FF;
inline constexpr Colour Yellow = 0x0000FFFF;
inline constexpr Colour White = 0x00FFFFFF;

// The background of a control whose colour the program never sets (a light grey).
inline constexpr Colour ControlFace = 0x00F0F0F0;

// Palette colour by index; an index outside 0..15 gives black.
Colour At(int index);
} // namespace Palette
