#pragma once

#include "section_contract/kit/presented_flow.h"
#include "sections/instagram/instagram_photo_viewer_flow.h"

namespace zeruv {

// The photo viewer's node.
using InstagramPhotoViewerFlowImp = PresentedFlow<InstagramPhotoViewerFlow>;

} // namespace zeruv
