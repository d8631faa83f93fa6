/*
 * Adds, on top of any screen dependency, the members the identity and bio sections need, all taken
 * from two in-memory section dependencies. Most members forward to info, which also supplies the
 * calendar, locale, time zone, localizer, VOV, theme and design-system flag, so both sections
 * share one environment. Only the bio data manager and bio views come from bio. Both helpers are
 * made once per object, so repeated calls return the same instances.
 */
#pragma once

#include <memory>

#include "profile_info/support/info_section_dependency.h"
#include "sections/bio/support/bio_section_dependency.h"

namespace zeruv::testing {

// What the identity and bio sections need, in memory, for a dependency of the screen that offers
// them: their data managers, the viewer, the style (the identity section's) and spy views.
template <class Dependency>
class WithOwnSections : public Dependency {
public:
    // Each call asks info again, so these values are whatever info returns at that moment.
    std::shared_ptr<const icu::Calendar> calendar() const override { return info->calendar(); }
    std::shared_ptr<const ClockProtocol> clock() const override { return info->clock(); }
    std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override
    {
        // The shared field is returned, so a test can work the same data manager the screen uses.
        return info->dataManager;
    }
    icu::Locale locale() const override { return info->locale(); }
    std::shared_ptr<const icu::TimeZone> timeZone() const override { return info->timeZone(); }
    std::shared_ptr<const Localizer> localizer() const override { return info->localizer(); }
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override { return info->views; }
    std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const override
    {
        return bio->dataManager;
    }
    std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const override { return bio->views; }
    // The bio section gets VOV and the design-system flag from info as well.
    std::shared_ptr<const VOV> vov() const override { return info->vov(); }
    bool isDeprecatedDesignSystemCoverageEnabled() const override
    {
        return info->isDeprecatedDesignSystemCoverageEnabled();
    }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return info->themeConfig(); }

    // Const pointers: the helper objects cannot be replaced, though their contents can change.
    const std::shared_ptr<InfoSectionDependency> info = std::make_shared<InfoSectionDependency>();
    const std::shared_ptr<BioSectionDependency> bio = std::make_shared<BioSectionDependency>();
};

} // namespace zeruv::testing
