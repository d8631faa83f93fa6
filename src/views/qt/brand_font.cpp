#include "views/qt/brand_font.h"

#include <algorithm>
#include <cmath>

namespace zeruv {

QFont brandFont(const FontStyle& style)
{
    QFont font(QString::fromLatin1(brandFontFamily));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(style.size))));
    font.setWeight(style.weight >= FontWeight::semibold ? QFont::Bold : QFont::Normal);
    // Hinting depends on each machine's font configuration; without it text renders alike.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace zeruv
