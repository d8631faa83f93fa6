#pragma once

#include <optional>

#include "host/url.h"

namespace zeruv {

// What the photo viewer shows behind its dismiss button: the chosen photo, or nothing. It does
// not change while the viewer is up.
struct InstagramPhotoViewerViewState {
    std::optional<Url> photoURL{};

    bool operator==(const InstagramPhotoViewerViewState&) const = default;
};

} // namespace zeruv
