#include "views/qt/brand_font.h"

#include <algorithm>
#include <cmath>

namespace zeruv {

namespace {

double viewerTextScale = 1;

} // namespace

void setTextScale(double scale)
{
    viewerTextScale = scale;
}

double textScale()
{
    return viewerTextScale;
}

int scaledPixelSize(double size)
{
    return std::max(1, static_cast<int>(std::lround(size * viewerTextScale)));
}

QFont brandFont(const FontStyle& style)
{
    QFont font(QString::fromLatin1(brandFontFamily));
    font.setPixelSize(scaledPixelSize(style.size));
    font.setWeight(style.weight >= FontWeight::semibold ? QFont::Bold : QFont::Normal);
    // Hinting depends on each machine's font configuration; without it text renders alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace zeruv
