#pragma once

#include <memory>

#include "host/image/image_service.h"
#include "host/navigation/view_controllable_navigator.h"
#include "sections/instagram/instagram_photo_viewer_view_factory.h"

namespace zeruv {

// What the photo viewer needs from the screen. None of the pointers may be null.
class InstagramPhotoViewerDependency {
public:
    virtual ~InstagramPhotoViewerDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const = 0;
    // Where the viewer fetches the photo it shows.
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    [[nodiscard]] virtual std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const = 0;
};

} // namespace zeruv
