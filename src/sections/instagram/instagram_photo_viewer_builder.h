#pragma once

#include <memory>
#include <optional>

#include "host/url.h"
#include "sections/instagram/instagram_photo_viewer_flow.h"
#include "sections/instagram/instagram_photo_viewer_listener.h"

namespace zeruv {

// Makes the full-screen Instagram photo viewer. The viewer holds `listener` weakly and shows the
// image at `photoURL` (see instagramPhotoURL), or no photo without one.
class InstagramPhotoViewerBuilder {
public:
    virtual ~InstagramPhotoViewerBuilder() = default;

    virtual std::shared_ptr<InstagramPhotoViewerFlow> build(std::weak_ptr<InstagramPhotoViewerListener> listener,
                                                            std::optional<Url> photoURL) = 0;
};

} // namespace zeruv
