// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Colours and the face substitution.
#include <gtest/gtest.h>

#include <QFontInfo>

#include "canvas/Colour.h"
#include "canvas/Fonts.h"

// Checks the conversions between the program's colours and Qt's, and the replacement of the old
// font faces by the shipped ones. A Colour keeps red in its lowest byte and blue in the third, the
// reverse of QRgb, so the expected values show the bytes swapped. The font tests go through
// FontFor, SymbolText and, for fonts built directly by name, InstallFonts.
TEST(Colour, PaletteAndConversions)
{
    struct Caso {
        int index;
        Colour colour;
    };
    // Indices outside the palette, here 16 and -1, give black.
    for (const Caso c : {Caso{0, 0x00000000}, Caso{9, 0x00FF0000}, Caso{10, 0x0000FF00}, Caso{11, 0x00FFFF00},
                         Caso{12, 0x000000FF}, Caso{13, 0x00FF00FF}, Caso{15, 0x00FFFFFF}, Caso{16, 0}, Caso{-1, 0}})
        EXPECT_EQ(Palette::At(c.index), c.colour) << c.index;
    EXPECT_EQ(ToQColor(Palette::LightRed), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(Palette::LightBlue), QColor(0, 0, 255));
    EXPECT_EQ(FromQColor(QColor(0x12, 0x34, 0x56)), Colour(0x00563412));
    // The conversion to QRgb adds a full alpha byte, and the way back drops it.
    EXPECT_EQ(ToRgb32(0x00563412), QRgb(0xFF123456));
    EXPECT_EQ(FromRgb32(0xFF123456), Colour(0x00563412));
}

TEST(Fonts, FacesAreSubstitutedAndPointsBecomePixelsAt96Dpi)
{
    struct Caso {
        const char* face;
        double points;
        bool bold;
        const char* family;
        int pixels;
    };
    // Pixels are points times 96/72, rounded: 8.25 gives 11, and 8 gives 10.67, so 11. The face
    // name matches in either case.
    const Caso casos[] = {
        {"MS Sans Serif", 8.25, false, "Liberation Sans", 11}, {"Arial", 8.25, true, "Liberation Sans", 11},
        {"MS Serif", 6, true, "Liberation Serif", 8},          {"Comic Sans MS", 18, true, "Comic Neue", 24},
        {"symbol", 8, false, "Liberation Serif", 11},          {"Symbol", 9, false, "Liberation Serif", 12},
    };
    for (const Caso& c : casos) {
        const QFont font = FontFor(QString::fromLatin1(c.face), c.points, c.bold);
        EXPECT_EQ(font.pixelSize(), c.pixels) << c.face;
        EXPECT_EQ(font.bold(), c.bold) << c.face;
        // QFontInfo tells the family really matched, not the one asked for, so the substitute must
        // be available.
        EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.family)) << c.face;
    }
    // Never below one pixel: Qt refuses a pixel size of zero.
    EXPECT_EQ(PixelSizeFor(0), 1);
}

TEST(Fonts, TheSymbolFaceShowsPiAndInfinity)
{
    EXPECT_TRUE(IsSymbolFace(QStringLiteral("symbol")));
    EXPECT_TRUE(IsSymbolFace(QStringLiteral("Symbol")));
    EXPECT_FALSE(IsSymbolFace(QStringLiteral("MS Serif")));
    struct Caso {
        const char* text;
        const char* shown;
    };
    // Only p and ¥ change here; digits, signs, commas and spaces pass through.
    for (const Caso c :
         {Caso{"-5p/2", "-5π/2"}, Caso{" 3 p", " 3 π"}, Caso{"+ ¥", "+ ∞"}, Caso{"- ¥", "- ∞"}, Caso{"1,62", "1,62"}})
        EXPECT_EQ(SymbolText(QString::fromUtf8(c.text)), QString::fromUtf8(c.shown)) << c.text;
}

TEST(Fonts, WidgetsNamingTheOldFacesGetTheShippedOnes)
{
    // Called twice, since a repeated call must leave the substitutions working.
    InstallFonts();
    InstallFonts();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS Sans Serif"))).family(), QStringLiteral("Liberation Sans"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Comic Sans MS"))).family(), QStringLiteral("Comic Neue"));
}
