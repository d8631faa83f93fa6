#pragma once

#include <memory>

#include "host/style/vov.h"
#include "section_contract/data/profile_detail_bio_data_manager.h"
#include "sections/bio/profile_bio_view_factory.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What the bio section needs from the screen. None of the pointers may be null.
class ProfileBioDependency {
public:
    virtual ~ProfileBioDependency() = default;

    [[nodiscard]] virtual std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const VOV> vov() const = 0;
    [[nodiscard]] virtual bool isDeprecatedDesignSystemCoverageEnabled() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ProfileThemeConfig> themeConfig() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const = 0;
};

} // namespace zeruv
