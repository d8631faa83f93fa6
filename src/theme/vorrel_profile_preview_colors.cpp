#include "theme/vorrel_profile_preview_colors.h"

namespace zeruv {

Color vorrelProfilePreviewPhotoCollectionViewBackground()
{
    // A constant that parses: the optional always holds a colour.
    return *Color::fromHex("F0F0F0");
}

Color vorrelProfilePreviewInfoIcon()
{
    return {0.422, 0.398, 0.399, 1.0};
}

} // namespace zeruv
