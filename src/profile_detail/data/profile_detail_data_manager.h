#pragma once

#include <optional>
#include <string>

#include "foundations/streams/any_publisher.h"
#include "host/domain/create_share_link_response.h"
#include "host/result.h"

namespace zeruv {

// The host's requests on behalf of the shown profile.
class ProfileDetailDataManager {
public:
    virtual ~ProfileDetailDataManager() = default;

    // One result: the share link, or why there is none.
    virtual AnyPublisher<Result<CreateShareLinkResponse>> requestShareLink(const std::string& userID) = 0;
    // Records that the carousel photo at `index` was viewed. `userID` is absent while no profile is known.
    virtual void pageViewPhoto(const std::optional<std::string>& userID, int index) = 0;
    // Asks the host to store the share link just made for the user.
    virtual void updateUser(const std::optional<std::string>& userID, const std::string& shareLink) = 0;
};

} // namespace zeruv
