/*
 * Scope of one bio section: each accessor forwards to the parent dependency, so every value comes
 * from the screen at the moment of the call and none is cached here.
 */
#pragma once

#include <memory>

#include "foundations/node/component.h"
#include "sections/bio/profile_bio_dependency.h"

namespace zeruv {

// The scope of one bio section.
class ProfileBioComponent : public Component<ProfileBioDependency> {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<ProfileDetailBioDataManager> profileDetailBioDataManager() const
    {
        return parent()->profileDetailBioDataManager();
    }
    [[nodiscard]] std::shared_ptr<const VOV> vov() const { return parent()->vov(); }
    // True makes the view use design tokens from vov; false makes it use a fixed size and the
    // theme's colours.
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const
    {
        return parent()->isDeprecatedDesignSystemCoverageEnabled();
    }
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const { return parent()->themeConfig(); }
    [[nodiscard]] std::shared_ptr<ProfileBioViewFactory> profileBioViewFactory() const
    {
        return parent()->profileBioViewFactory();
    }
};

} // namespace zeruv
