#pragma once

#include "host/color.h"
#include "profile_info/attributes/profile_info_icon_type.h"

namespace zeruv {

// How to draw the icon of an attribute line with the host's icon set: which icon, at what size in
// points, outlined in the given colour and not filled.
struct InfoAttributeIcon {
    int iconNumber = 0;
    double width = 0;
    double height = 0;
    double strokeWidth = 0;
    Color strokeColor;
    Color fillColor;

    bool operator==(const InfoAttributeIcon&) const = default;
};

// The icon of `type`, outlined in `color`. City and distance share one icon.
InfoAttributeIcon infoAttributeIcon(ProfileInfoIconType type, Color color);

} // namespace zeruv
