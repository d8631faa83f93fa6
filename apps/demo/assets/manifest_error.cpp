/*
 * Formats an error as "place: message", writing an empty place as "(document)".
 */
#include "demo/assets/manifest_error.h"

namespace zeruv::demo {

std::string describe(const ManifestError& error)
{
    return (error.place.empty() ? std::string("(document)") : error.place) + ": " + error.message;
}

} // namespace zeruv::demo
