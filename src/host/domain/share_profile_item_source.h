#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "host/domain/share_intent_service.h"
#include "host/url.h"

namespace zeruv {

// What a share target receives: the text to send and the picture to show with it.
struct ShareItem {
    // The profile's link; empty when the backend made none.
    std::string text;
    std::optional<Url> previewImageURL{};

    bool operator==(const ShareItem&) const = default;
};

// Produces a shared profile's content from what is being shared, read when a target asks for it.
class ShareProfileItemSource {
public:
    // The width, in pixels, of the preview photo the targets are given.
    static constexpr int previewImageWidth = 640;

    explicit ShareProfileItemSource(std::shared_ptr<const ShareIntentService> intent) : intent_(std::move(intent)) {}

    [[nodiscard]] ShareItem item() const;

private:
    const std::shared_ptr<const ShareIntentService> intent_;
};

} // namespace zeruv
