#pragma once

#include <string>

#include "cli/host/scripted_records.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"

namespace zeruv::cli {

// The host's anthems, as the scenario publishes them.
class ScriptedAnthemDataManager final : public ProfileDetailAnthemDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileDetailAnthem>>> observeAnthem(const std::string& userID) override
    {
        return records.observe(userID);
    }

    ScriptedRecords<ProfileDetailAnthem> records;
};

} // namespace zeruv::cli
