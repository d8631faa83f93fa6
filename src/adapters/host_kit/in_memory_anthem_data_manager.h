#pragma once

#include <string>

#include "adapters/host_kit/record_store.h"
#include "section_contract/data/profile_detail_anthem_data_manager.h"

namespace zeruv {

// The host's anthems, kept in memory: what was last published for each user.
class InMemoryAnthemDataManager final : public ProfileDetailAnthemDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileDetailAnthem>>> observeAnthem(const std::string& userID) override
    {
        return records.observe(userID);
    }

    RecordStore<ProfileDetailAnthem> records;
};

} // namespace zeruv
