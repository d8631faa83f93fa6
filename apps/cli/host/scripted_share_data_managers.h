#pragma once

#include <string>

#include "cli/host/scripted_records.h"
#include "foundations/streams/current_value_subject.h"
#include "sections/share/profile_share_current_user_data_manager.h"
#include "sections/share/profile_share_user_data_manager.h"

namespace zeruv::cli {

// The host's records of shared profiles, as the scenario publishes them.
class ScriptedShareUserDataManager final : public ProfileShareUserDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileShareUser>>> profileShareUser(const std::string& userID) override
    {
        return records.observe(userID);
    }

    ScriptedRecords<ProfileShareUser> records;
};

// The host's record of the viewer for shares: not travelling and without a blend until the
// scenario publishes one.
class ScriptedShareCurrentUserDataManager final : public ProfileShareCurrentUserDataManager {
public:
    AnyPublisher<ProfileShareCurrentUser> profileShareCurrentUser() override { return record.asPublisher(); }

    const CurrentValueSubject<ProfileShareCurrentUser> record{ProfileShareCurrentUser{}};
};

} // namespace zeruv::cli
