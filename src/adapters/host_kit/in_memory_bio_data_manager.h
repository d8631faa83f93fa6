#pragma once

#include <string>

#include "adapters/host_kit/record_store.h"
#include "section_contract/data/profile_detail_bio_data_manager.h"

namespace zeruv {

// The host's bios, kept in memory: what was last published for each user.
class InMemoryBioDataManager final : public ProfileDetailBioDataManager {
public:
    AnyPublisher<Result<std::optional<std::string>>> observeBio(const std::string& userID) override
    {
        return records.observe(userID);
    }

    RecordStore<std::string> records;
};

} // namespace zeruv
