#pragma once

#include <optional>
#include <string>

namespace zeruv {

// The backend's answer to a share-link request.
struct CreateShareLinkResponse {
    std::optional<std::string> link{};

    bool operator==(const CreateShareLinkResponse&) const = default;
};

} // namespace zeruv
