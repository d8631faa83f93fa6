#pragma once

#include "host/image/image_service.h"

namespace zeruv {

// Reads images from "file:" URLs ("file:///srv/art/cover.png", "file://localhost/..."), with
// percent escapes in the path decoded. Reads when subscribed to and delivers at once, on the
// subscribing thread; for local files, tests and headless runs. Other schemes fail with
// `unsupportedScheme`.
class FileImageService final : public ImageService {
public:
    AnyPublisher<Result<EncodedImage>> image(const Url& url) override;
};

} // namespace zeruv
