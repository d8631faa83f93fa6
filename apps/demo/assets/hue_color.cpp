/*
 * Turns any hue in degrees into a fraction of a turn and builds an HSL colour from it. For
 * example, -30 gives a turn of 0.917, which is 330 degrees.
 */
#include "demo/assets/hue_color.h"

#include <cmath>

namespace zeruv::demo {

QColor hueColor(double hue, double saturation, double lightness, double alpha)
{
    const double turn = std::fmod(hue, 360.0) / 360.0;
    return QColor::fromHslF(static_cast<float>(turn < 0 ? turn + 1.0 : turn), static_cast<float>(saturation),
                            static_cast<float>(lightness), static_cast<float>(alpha));
}

} // namespace zeruv::demo
