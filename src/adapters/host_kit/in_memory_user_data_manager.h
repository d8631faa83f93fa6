#pragma once

#include <optional>

#include "foundations/streams/current_value_subject.h"
#include "section_contract/data/profile_detail_user_data_manager.h"

namespace zeruv {

// The profile a screen shows, kept in memory. Knows no profile until one is published.
class InMemoryUserDataManager final : public ProfileDetailUserDataManager {
public:
    AnyPublisher<std::optional<ProfileDetailUser>> observeUser() override { return user_.asPublisher(); }
    std::optional<ProfileDetailUser> getUserSync() override { return user_.value(); }

    // Delivered to observers on the calling thread.
    void publish(const std::optional<ProfileDetailUser>& user) { user_.send(user); }

private:
    const CurrentValueSubject<std::optional<ProfileDetailUser>> user_{std::nullopt};
};

} // namespace zeruv
