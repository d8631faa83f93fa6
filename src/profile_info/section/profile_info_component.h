/*
 * Scope of one identity section. Every query except the plugin scope forwards to the parent
 * dependency unchanged, so the section sees exactly what the screen provides. It also serves as
 * the dependency of the attribute plugin scope that it creates.
 */
#pragma once

#include <memory>

#include "foundations/node/component.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list_component.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list_dependency.h"
#include "profile_info/section/profile_info_dependency.h"

namespace zeruv {

// The scope of one identity section; the attribute plugins' scope has it as parent.
class ProfileInfoComponent : public Component<ProfileInfoDependency>, public ProfileInfoAttributePluginListDependency {
public:
    using Component::Component;

    [[nodiscard]] std::shared_ptr<const icu::Calendar> calendar() const { return parent()->calendar(); }
    [[nodiscard]] std::shared_ptr<const ClockProtocol> clock() const { return parent()->clock(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const
    {
        return parent()->profileDetailInfoDataManager();
    }
    [[nodiscard]] icu::Locale locale() const override { return parent()->locale(); }
    [[nodiscard]] std::shared_ptr<const icu::TimeZone> timeZone() const { return parent()->timeZone(); }
    [[nodiscard]] std::shared_ptr<const VOV> vov() const { return parent()->vov(); }
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const
    {
        return parent()->isDeprecatedDesignSystemCoverageEnabled();
    }
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const { return parent()->themeConfig(); }
    [[nodiscard]] std::shared_ptr<const Localizer> localizer() const override { return parent()->localizer(); }
    [[nodiscard]] std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const
    {
        return parent()->profileInfoViewFactory();
    }

    // A new scope for the attribute plugins each time.
    [[nodiscard]] std::shared_ptr<ProfileInfoAttributePluginListComponent>
    profileInfoAttributePluginListComponent() const
    {
        // Each call makes a new scope, and asParent(this) makes this component that scope's
        // parent, so the scope's queries resolve through the forwards above. The builder calls it
        // once per section it builds.
        return std::make_shared<ProfileInfoAttributePluginListComponent>(asParent(this));
    }
};

} // namespace zeruv
