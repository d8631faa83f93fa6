#pragma once

#include <memory>
#include <utility>

#include "audio/anthem/qt/support/controlled_image_service.h"
#include "sections/instagram/instagram_photo_viewer_dependency.h"
#include "sections/instagram/instagram_photo_viewer_listener.h"

namespace zeruv::testing {

class CountingViewerListener final : public InstagramPhotoViewerListener {
public:
    void instagramPhotoViewerDidTapDismiss() override { ++dismissTaps; }

    int dismissTaps = 0;
};

// Counts presentations and dismissals, which belong to the screen, not to the viewer.
class CountingNavigator final : public ViewControllableNavigator {
public:
    void present(std::shared_ptr<ViewControllable> /*presented*/, bool /*animated*/, Completion /*completion*/) override
    {
        ++calls;
    }
    void dismiss(std::shared_ptr<ViewControllable> /*presented*/, bool /*animated*/, Completion /*completion*/) override
    {
        ++calls;
    }

    int calls = 0;
};

// The screen's side of the viewer, with images that arrive when the test says and the views of
// `views`.
class ViewerTestDependency final : public InstagramPhotoViewerDependency {
public:
    explicit ViewerTestDependency(std::shared_ptr<InstagramPhotoViewerViewFactory> views) : views(std::move(views)) {}

    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override { return navigator; }
    std::shared_ptr<ImageService> imageService() const override { return images; }
    std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const override { return views; }

    const std::shared_ptr<CountingNavigator> navigator = std::make_shared<CountingNavigator>();
    const std::shared_ptr<ControlledImageService> images = std::make_shared<ControlledImageService>();
    const std::shared_ptr<InstagramPhotoViewerViewFactory> views;
};

} // namespace zeruv::testing
