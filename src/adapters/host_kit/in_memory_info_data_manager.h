#pragma once

#include <string>

#include "adapters/host_kit/record_store.h"
#include "section_contract/data/profile_detail_info_data_manager.h"

namespace zeruv {

// The host's identity records, kept in memory: what was last published for each user.
class InMemoryInfoDataManager final : public ProfileDetailInfoDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileDetailUserInfo>>> observeInfo(const std::string& userID) override
    {
        return records.observe(userID);
    }

    RecordStore<ProfileDetailUserInfo> records;
};

} // namespace zeruv
