#pragma once

#include "host/color.h"

namespace zeruv {

// The light grey behind a profile's photos while they load.
Color vorrelProfilePreviewPhotoCollectionViewBackground();

// The grey of the small icons in front of a profile's job, school and distance.
Color vorrelProfilePreviewInfoIcon();

} // namespace zeruv
