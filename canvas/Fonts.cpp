#include "canvas/Fonts.h"

#include <cmath>

int PixelSizeFor(double points)
{
    return std::max(1, int(std::lround(points * 96.0 / 72.0)));
}

QFont FontFor(const QString& face, double points, bool bold)
{
    QFont font(face);
    font.setPixelSize(PixelSizeFor(points));
    font.setBold(bold);
    return font;
}

bool IsSymbolFace(const QString& face)
{
    return face.compare(QStringLiteral("symbol"), Qt::CaseInsensitive) == 0;
}

QString SymbolText(const QString& text)
{
    return text;
}

void InstallFonts() {}
