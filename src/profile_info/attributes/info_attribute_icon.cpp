/*
 * Maps each icon type to an icon number and a size in points, then returns that icon as an outline
 * of stroke width 1 in the caller's colour, with a clear fill.
 */
#include "profile_info/attributes/info_attribute_icon.h"

namespace zeruv {

namespace {

struct Shape {
    int iconNumber;
    double width;
    double height;
};

Shape shapeOf(ProfileInfoIconType type)
{
    switch (type) {
    case ProfileInfoIconType::gender:
        return {56, 10, 12};
    case ProfileInfoIconType::job:
        return {53, 15, 11};
    case ProfileInfoIconType::school:
        return {54, 16, 11};
    case ProfileInfoIconType::city:
    // City and distance fall through to the shared default shape.
    case ProfileInfoIconType::distance:
        break;
    }
    return {57, 11, 13};
}

} // namespace

InfoAttributeIcon infoAttributeIcon(ProfileInfoIconType type, Color color)
{
    const Shape shape = shapeOf(type);
    return {shape.iconNumber, shape.width, shape.height, 1.0, color, Color::clear()};
}

} // namespace zeruv
