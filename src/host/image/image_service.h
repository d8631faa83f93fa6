#pragma once

#include <cstddef>
#include <vector>

#include "foundations/streams/any_publisher.h"
#include "host/result.h"
#include "host/url.h"

namespace zeruv {

// An image as it is stored or served (PNG, JPEG, ...); the view that shows it decodes it.
using EncodedImage = std::vector<std::byte>;

// Fetches images by URL for the views: album art, photos.
class ImageService {
public:
    virtual ~ImageService() = default;

    // The image at `url` once, or why it cannot be had (an ImageLoadError). Nothing happens
    // until somebody subscribes; each subscription fetches again. May deliver on any thread.
    virtual AnyPublisher<Result<EncodedImage>> image(const Url& url) = 0;
};

} // namespace zeruv
