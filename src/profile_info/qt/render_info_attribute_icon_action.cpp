/*
 * Renders an identity line's icon by describing it for the type and colour, then drawing it at
 * three times point density; gives none when that icon has no drawing.
 */
#include "profile_info/qt/render_info_attribute_icon_action.h"

#include "profile_info/attributes/info_attribute_icon.h"
#include "profile_info/qt/shared_icon_set.h"

namespace zeruv {

std::optional<QImage> RenderInfoAttributeIconAction::operator()(ProfileInfoIconType type, const Color& color) const
{
    return drawSharedIcon(infoAttributeIcon(type, color), devicePixelRatio);
}

} // namespace zeruv
