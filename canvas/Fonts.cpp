// SPDX-FileCopyrightText: 2026 VARELTA developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "canvas/Fonts.h"

#include <algorithm>
#include <cmath>

#include <QStringList>

namespace {

// Builds fonts from a face name, looked up in a fixed table regardless of case, and a size turned
// into pixels. InstallFonts hands the same table to Qt for widgets that name those faces
// themselves, so a new entry serves both ways. SymbolText changes characters only, and its caller
// decides when the face calls for it.
struct Substitution {
    const char* face;
    const char* family;
    QFont::StyleHint hint;
};

constexpr Substitution Substitutions[] = {
    {"MS Sans Serif", "Liberation Sans", QFont::SansSerif}, {"Arial", "Liberation Sans", QFont::SansSerif},
    {"MS Serif", "Liberation Serif", QFont::Serif},         {"Comic Sans MS", "Comic Neue", QFont::Cursive},
    {"symbol", "Liberation Serif", QFont::Serif},
};

const Substitution* Find(const QString& face)
{
    for (const Substitution& s : Substitutions)
        if (face.compare(QLatin1String(s.face), Qt::CaseInsensitive) == 0)
            return &s;
    return nullptr;
}

} // namespace

int PixelSizeFor(double points)
{
    // NaN and infinity are caught first because lround has no defined result for them. Otherwise 6
    // points give 8 pixels, and the result stays within 1 .. 1000.
    if (!std::isfinite(points))
        return 1;
    return int(std::clamp(std::lround(points * 96.0 / 72.0), 1L, 1000L));
}

QFont FontFor(const QString& face, double points, bool bold)
{
    QFont font;
    if (const Substitution* s = Find(face)) {
        // The second family supplies characters that the first one lacks.
        font.setFamilies(QStringList{QString::fromLatin1(s->family), QStringLiteral("DejaVu Sans")});
        font.setStyleHint(s->hint);
    } else {
        font.setFamily(face);
    }
    font.setPixelSize(PixelSizeFor(points));
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

bool IsSymbolFace(const QString& face) { return face.compare(QStringLiteral("symbol"), Qt::CaseInsensitive) == 0; }

QString SymbolText(const QString& text)
{
    QString shown = text;
    for (QChar& c : shown) {
        if (c == QLatin1Char('p'))
            c = QChar(0x03C0); // Greek small letter pi
        else if (c == QChar(0x00A5))
            c = QChar(0x221E); // infinity
    }
    return shown;
}

void InstallFonts()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    for (const Substitution& s : Substitutions)
        QFont::insertSubstitution(QString::fromLatin1(s.face), QString::fromLatin1(s.family));
    QFont::insertSubstitution(QStringLiteral("Symbol"), QStringLiteral("Liberation Serif"));
}
