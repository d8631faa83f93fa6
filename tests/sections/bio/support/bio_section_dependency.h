/*
 * Gives the bio section everything its dependency interface asks for, from in-memory objects. Each
 * accessor returns a public field, so a test can flip the design-system flag or reach the fake
 * data manager and the spy view factory to drive and inspect what the section builds.
 */
#pragma once

#include <memory>

#include "host/style/default_vov.h"
#include "sections/bio/profile_bio_dependency.h"
#include "sections/bio/support/fake_bio_data_manager.h"
#include "sections/bio/support/spy_bio_view.h"

namespace zeruv::testing {

// What a screen hands the bio section, in memory.
class BioSectionDependency final : public ProfileBioDependency {
public:
    std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override { return dataManager; }
    std::shared_ptr<const VOV> vov() const override { return styles; }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return designSystem; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return theme; }
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override { return views; }

    // Read on every call to the accessor, so setting it before the section is built changes what
    // the view factory is handed.
    bool designSystem = false;
    const std::shared_ptr<FakeBioDataManager> dataManager = std::make_shared<FakeBioDataManager>();
    const std::shared_ptr<SpyBioViewFactory> views = std::make_shared<SpyBioViewFactory>();
    const std::shared_ptr<DefaultVOV> styles = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);
};

} // namespace zeruv::testing
