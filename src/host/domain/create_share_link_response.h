#pragma once

#include <optional>
#include <string>

namespace zeruv {

// The backend's answer to a share-link request: the link to send, when the backend made one.
struct CreateShareLinkResponse {
    std::optional<std::string> link{};

    bool operator==(const CreateShareLinkResponse&) const = default;
};

} // namespace zeruv
