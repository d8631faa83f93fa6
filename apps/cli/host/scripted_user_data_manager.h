#pragma once

#include <optional>

#include "foundations/streams/current_value_subject.h"
#include "section_contract/data/profile_detail_user_data_manager.h"

namespace zeruv::cli {

// The host's profile source, publishing what the scenario scripts. Knows no profile at first.
class ScriptedUserDataManager final : public ProfileDetailUserDataManager {
public:
    AnyPublisher<std::optional<ProfileDetailUser>> observeUser() override;
    std::optional<ProfileDetailUser> getUserSync() override;

    // Delivered to observers on the calling thread.
    void publish(const std::optional<ProfileDetailUser>& user);

private:
    CurrentValueSubject<std::optional<ProfileDetailUser>> user_{std::nullopt};
};

} // namespace zeruv::cli
