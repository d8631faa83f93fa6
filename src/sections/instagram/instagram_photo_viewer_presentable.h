#pragma once

#include "section_contract/kit/section_view.h"
#include "sections/instagram/instagram_photo_viewer_receiver.h"

namespace zeruv {

using InstagramPhotoViewerPresentable = SectionPresentable<InstagramPhotoViewerReceiver>;

} // namespace zeruv
