#pragma once

#include <optional>

#include "host/domain/create_share_link_response.h"
#include "host/domain/photo.h"
#include "host/domain/share_origin.h"
#include "host/domain/share_source.h"

namespace zeruv {

// What the share sheet shares: the link the backend made for the profile and the photo to preview.
struct ProfileShareIntent {
    ShareOrigin origin;
    std::optional<Photo> photo{};
    std::optional<CreateShareLinkResponse> response{};
    ShareSource source;

    bool operator==(const ProfileShareIntent&) const = default;
};

} // namespace zeruv
