#pragma once

#include <string>

namespace zeruv::Analytics {

// How much of the profile's Instagram section the viewer saw; counts as the backend takes them.
struct InstagramProperty {
    std::string numInstagramThumbnailsSeen{};
    std::string numInstagramPhotosSeen{};

    bool operator==(const InstagramProperty&) const = default;
};

} // namespace zeruv::Analytics
