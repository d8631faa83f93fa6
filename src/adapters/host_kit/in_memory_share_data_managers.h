#pragma once

#include <string>

#include "adapters/host_kit/record_store.h"
#include "foundations/streams/current_value_subject.h"
#include "sections/share/profile_share_current_user_data_manager.h"
#include "sections/share/profile_share_user_data_manager.h"

namespace zeruv {

// The host's records of shared profiles, kept in memory.
class InMemoryShareUserDataManager final : public ProfileShareUserDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileShareUser>>> profileShareUser(const std::string& userID) override
    {
        return records.observe(userID);
    }

    RecordStore<ProfileShareUser> records;
};

// The host's record of the viewer for shares: not travelling and without a blend until one is
// published.
class InMemoryShareCurrentUserDataManager final : public ProfileShareCurrentUserDataManager {
public:
    AnyPublisher<ProfileShareCurrentUser> profileShareCurrentUser() override { return record.asPublisher(); }

    const CurrentValueSubject<ProfileShareCurrentUser> record{ProfileShareCurrentUser{}};
};

} // namespace zeruv
