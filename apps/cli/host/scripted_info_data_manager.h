#pragma once

#include "cli/host/scripted_records.h"
#include "section_contract/data/profile_detail_info_data_manager.h"

namespace zeruv::cli {

// The host's identity records, as the scenario publishes them.
class ScriptedInfoDataManager final : public ProfileDetailInfoDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileDetailUserInfo>>> observeInfo(const std::string& userID) override
    {
        return records.observe(userID);
    }

    ScriptedRecords<ProfileDetailUserInfo> records;
};

} // namespace zeruv::cli
