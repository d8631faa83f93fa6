#pragma once

#include "section_contract/data/profile_detail_config_data_manager.h"

namespace zeruv {

// Serves the one configuration the screen was opened with.
class ProfileDetailConfigDataManagerImp final : public ProfileDetailConfigDataManager {
public:
    explicit ProfileDetailConfigDataManagerImp(ProfileDetailConfig config);

    // Each subscriber receives the configuration once, as it subscribes, then the end.
    AnyPublisher<ProfileDetailConfig> getConfig() override;
    ProfileDetailConfig getConfigSync() override;

    const ProfileDetailConfig& config() const noexcept { return config_; }

private:
    const ProfileDetailConfig config_;
};

} // namespace zeruv
