#pragma once

#include <atomic>
#include <memory>
#include <optional>

#include "foundations/streams/current_value_subject.h"
#include "profile_detail/doubles/subscription_counter.h"
#include "section_contract/data/profile_detail_user_data_manager.h"

namespace zeruv::testing {

// The screen's profile in memory: none at first, then what the test publishes, on the publishing
// thread. Counts the subscriptions alive on it.
class ProfileSource final : public ProfileDetailUserDataManager {
public:
    AnyPublisher<std::optional<ProfileDetailUser>> observeUser() override
    {
        return counted(profiles_.asPublisher(), liveObservers);
    }
    std::optional<ProfileDetailUser> getUserSync() override { return profiles_.value(); }

    void publish(const std::optional<ProfileDetailUser>& profile) { profiles_.send(profile); }

    const std::shared_ptr<std::atomic<int>> liveObservers = std::make_shared<std::atomic<int>>(0);

private:
    const CurrentValueSubject<std::optional<ProfileDetailUser>> profiles_{std::nullopt};
};

} // namespace zeruv::testing
