#pragma once

#include <optional>

#include <QImage>

#include "host/color.h"
#include "profile_info/attributes/profile_info_icon_type.h"

namespace zeruv {

// The small icon of an identity line, outlined in a colour on a transparent ground, at the size
// its type asks for. Drawn three times as dense as points, sharp on every common screen.
class RenderInfoAttributeIconAction {
public:
    static constexpr qreal devicePixelRatio = 3;

    std::optional<QImage> operator()(ProfileInfoIconType type, const Color& color) const;
};

} // namespace zeruv
