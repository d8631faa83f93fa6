#pragma once

#include <string>

namespace zeruv {

// Why an image service could not deliver an image.
struct ImageLoadError {
    enum class Kind {
        unsupportedScheme, // the service does not fetch URLs of this scheme
        notFound,          // nothing at the URL
        unreadable,        // something is there, but it could not be read or fetched
    };

    Kind kind = Kind::unreadable;
    std::string message; // in English, for logs

    bool operator==(const ImageLoadError&) const = default;
};

std::string describe(const ImageLoadError& error);

} // namespace zeruv
