#pragma once

#include "sections/instagram/instagram_photo_viewer_view_factory.h"
#include "sections/instagram/qt/instagram_photo_viewer_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using InstagramPhotoViewerQtViewFactory =
    QtSectionViewFactory<InstagramPhotoViewerViewController, InstagramPhotoViewerViewFactory>;

} // namespace zeruv
