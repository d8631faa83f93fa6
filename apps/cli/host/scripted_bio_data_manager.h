#pragma once

#include <string>

#include "cli/host/scripted_records.h"
#include "section_contract/data/profile_detail_bio_data_manager.h"

namespace zeruv::cli {

// The host's bios, as the scenario publishes them.
class ScriptedBioDataManager final : public ProfileDetailBioDataManager {
public:
    AnyPublisher<Result<std::optional<std::string>>> observeBio(const std::string& userID) override
    {
        return records.observe(userID);
    }

    ScriptedRecords<std::string> records;
};

} // namespace zeruv::cli
