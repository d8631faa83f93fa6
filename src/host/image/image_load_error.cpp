/*
 * Renders an ImageLoadError as "image <kind>: <message>"; Error finds this describe through
 * argument-dependent lookup.
 */
#include "host/image/image_load_error.h"

namespace zeruv {

namespace {

const char* kindName(ImageLoadError::Kind kind)
{
    switch (kind) {
    case ImageLoadError::Kind::unsupportedScheme:
        return "unsupported scheme";
    case ImageLoadError::Kind::notFound:
        return "not found";
    case ImageLoadError::Kind::unreadable:
        // Falls through to the shared return below, which also covers any value outside the listed
        // kinds.
        break;
    }
    return "unreadable";
}

} // namespace

std::string describe(const ImageLoadError& error)
{
    return std::string("image ") + kindName(error.kind) + ": " + error.message;
}

} // namespace zeruv
