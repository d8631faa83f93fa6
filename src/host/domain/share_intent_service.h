#pragma once

#include <optional>

#include "host/domain/create_share_link_response.h"
#include "host/url.h"

namespace zeruv {

// What is being shared, as the share content reads it: the link the backend made and the photo
// that goes with it.
class ShareIntentService {
public:
    virtual ~ShareIntentService() = default;

    [[nodiscard]] virtual const std::optional<CreateShareLinkResponse>& response() const = 0;
    virtual void setResponse(std::optional<CreateShareLinkResponse> response) = 0;
    // The photo's rendition for `width` pixels; absent without a photo or a rendition.
    [[nodiscard]] virtual std::optional<Url> imageURL(int width) const = 0;
};

} // namespace zeruv
