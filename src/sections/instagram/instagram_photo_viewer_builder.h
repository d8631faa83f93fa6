#pragma once

#include <memory>

#include "sections/instagram/instagram_photo_viewer_flow.h"
#include "sections/instagram/instagram_photo_viewer_listener.h"

namespace zeruv {

// Makes the full-screen Instagram photo viewer. The viewer holds `listener` weakly.
class InstagramPhotoViewerBuilder {
public:
    virtual ~InstagramPhotoViewerBuilder() = default;

    virtual std::shared_ptr<InstagramPhotoViewerFlow> build(std::weak_ptr<InstagramPhotoViewerListener> listener) = 0;
};

} // namespace zeruv
