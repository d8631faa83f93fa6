#pragma once

#include <memory>
#include <optional>

#include "foundations/node/abstract_builder.h"
#include "host/url.h"
#include "sections/instagram/instagram_photo_viewer_builder.h"
#include "sections/instagram/instagram_photo_viewer_component.h"
#include "sections/instagram/instagram_photo_viewer_dependency.h"

namespace zeruv {

// Wires one photo viewer: worker and analytics, the host's view, context and flow. The flow is not
// started; the screen attaches it and presents its view.
class InstagramPhotoViewerBuilderImp final
    : public AbstractBuilder<InstagramPhotoViewerComponent, std::shared_ptr<InstagramPhotoViewerFlow>,
                             std::weak_ptr<InstagramPhotoViewerListener>, std::optional<Url>>,
      public InstagramPhotoViewerBuilder {
public:
    // Makes every viewer's component with `dependency` as its parent.
    explicit InstagramPhotoViewerBuilderImp(std::shared_ptr<InstagramPhotoViewerDependency> dependency);

    std::shared_ptr<InstagramPhotoViewerFlow> build(std::weak_ptr<InstagramPhotoViewerListener> listener,
                                                    std::optional<Url> photoURL) override;

protected:
    std::shared_ptr<InstagramPhotoViewerFlow> build(std::shared_ptr<InstagramPhotoViewerComponent> component,
                                                    std::weak_ptr<InstagramPhotoViewerListener> listener) override;
};

} // namespace zeruv
