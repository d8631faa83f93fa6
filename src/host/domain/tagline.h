#pragma once

#include <optional>
#include <string>

#include "host/url.h"

namespace zeruv {

// A short card a user pins to their profile: a line of text, optionally over an image.
struct Tagline {
    std::string id;
    std::string text;
    std::optional<Url> imageUrl{};

    bool operator==(const Tagline&) const = default;
};

} // namespace zeruv
