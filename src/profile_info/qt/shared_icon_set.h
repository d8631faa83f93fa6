#pragma once

#include <optional>

#include <QImage>

#include "profile_info/attributes/info_attribute_icon.h"

namespace zeruv {

// Our own drawings of the icons of the host's shared icon set that the identity lines use:
// 53 briefcase, 54 graduation cap, 56 gender symbol, 57 location pin. Each is drawn to fill the
// icon's size in points, outlined with its stroke width and colour and filled with its fill
// colour, into a transparent image `devicePixelRatio` times as dense. None for another number.
std::optional<QImage> drawSharedIcon(const InfoAttributeIcon& icon, qreal devicePixelRatio);

} // namespace zeruv
