#pragma once

#include <QPainter>
#include <QRectF>

#include "host/color.h"
#include "host/domain/user_badge_type.h"

namespace zeruv {

// The images of the badges shown after a user's age, drawn by us: a verified badge is a rosette
// with a tick, a staff badge a disc with a star, both in the badge's main colour with white marks,
// with a white ring around them when outlined. Drawn as shapes, so they are sharp at any density.
class VorrelBadgeImageProvider {
public:
    // Draws the badge centred in `box`, as large as the box's shorter side.
    void draw(QPainter& painter, const QRectF& box, UserBadgeType type, bool hasOutline, const Color& mainColor) const;
};

} // namespace zeruv
