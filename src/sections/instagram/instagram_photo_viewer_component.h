/*
 * Scope of one photo viewer: a component over the screen's dependency, plus the photo URL given to
 * this viewer when it was built. The navigator, image service and view factory are read from the
 * parent on every call.
 */
#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "foundations/node/component.h"
#include "host/url.h"
#include "sections/instagram/instagram_photo_viewer_dependency.h"

namespace zeruv {

// The scope of one photo viewer: the screen's dependency and the photo this viewer shows.
class InstagramPhotoViewerComponent : public Component<InstagramPhotoViewerDependency> {
public:
    // dynamicDependency is the photo URL; none means the viewer has no photo to show.
    InstagramPhotoViewerComponent(std::shared_ptr<InstagramPhotoViewerDependency> parent,
                                  std::optional<Url> dynamicDependency)
        : Component(std::move(parent)), photoURL_(std::move(dynamicDependency))
    {}

    [[nodiscard]] std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const
    {
        return parent()->viewControllableNavigator();
    }
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const { return parent()->imageService(); }
    [[nodiscard]] std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const
    {
        return parent()->instagramPhotoViewerViewFactory();
    }
    // Returns a reference into this component, valid only while the component lives.
    [[nodiscard]] const std::optional<Url>& photoURL() const { return photoURL_; }

private:
    const std::optional<Url> photoURL_;
};

} // namespace zeruv
