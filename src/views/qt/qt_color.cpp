/*
 * Converts colours between the host's Color and QColor as floating-point RGBA components.
 */
#include "views/qt/qt_color.h"

namespace zeruv {

QColor toQColor(const Color& color)
{
    return QColor::fromRgbF(static_cast<float>(color.red), static_cast<float>(color.green),
                            static_cast<float>(color.blue), static_cast<float>(color.alpha));
}

Color toColor(const QColor& color)
{
    // Brings an HSV or CMYK colour into RGB before its components are read.
    const auto rgb = color.toRgb();
    return {rgb.redF(), rgb.greenF(), rgb.blueF(), rgb.alphaF()};
}

} // namespace zeruv
