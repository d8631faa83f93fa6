#pragma once

#include <memory>

#include "host/image/image_service.h"
#include "section_contract/kit/section_view.h"
#include "sections/instagram/instagram_photo_viewer_analytics.h"
#include "sections/instagram/instagram_photo_viewer_presentable.h"
#include "sections/instagram/instagram_photo_viewer_view_controllable.h"
#include "sections/instagram/instagram_photo_viewer_view_state.h"

namespace zeruv {

using InstagramPhotoViewerView = SectionView<InstagramPhotoViewerPresentable, InstagramPhotoViewerViewControllable>;

// Makes the photo viewer's view from, in order:
// - the viewer's analytics;
// - the image service the photo is fetched with; it may deliver on any thread;
// - the view state to render.
using InstagramPhotoViewerViewFactory =
    SectionViewFactory<InstagramPhotoViewerView, std::shared_ptr<InstagramPhotoViewerAnalytics>,
                       std::shared_ptr<ImageService>, InstagramPhotoViewerViewState>;

} // namespace zeruv
