/*
 * Gives the interests section's builder everything it needs by forwarding each accessor to the
 * parent dependency, with no caching or change. Each call returns whatever the parent returns at
 * that moment. Adding an input to the section means adding it both to ProfileInterestsDependency
 * and here.
 */
#pragma once

#include <memory>

#include "foundations/node/component.h"
#include "interests/profile_interests_dependency.h"

namespace zeruv {

// The scope of one interests section.
class ProfileInterestsComponent : public Component<ProfileInterestsDependency> {
public:
    using Component::Component;

    // This VOV goes to the view factory only; the worker never sees it.
    [[nodiscard]] std::shared_ptr<const VOV> vov() const { return parent()->vov(); }
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const
    {
        // This is the screen-level flag passed to the view factory. It is not the flag the worker
        // computes into each view state.
        return parent()->isDeprecatedDesignSystemCoverageEnabled();
    }
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const { return parent()->themeConfig(); }
    [[nodiscard]] std::shared_ptr<ConfigProtocol> configService() const { return parent()->configService(); }
    [[nodiscard]] std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const
    {
        return parent()->profileDetailConfigDataManager();
    }
    [[nodiscard]] std::shared_ptr<CurrentUserProfileInterestsDataManager> currentUserProfileInterestsDataManager() const
    {
        return parent()->currentUserProfileInterestsDataManager();
    }
    [[nodiscard]] std::shared_ptr<AppThemeDataManager> appThemeDataManager() const
    {
        return parent()->appThemeDataManager();
    }
    // Returned by value; the worker subscribes to it as its profile source.
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const
    {
        return parent()->profileDetailUserPublisher();
    }
    [[nodiscard]] std::shared_ptr<ProfileInterestsViewFactory> profileInterestsViewFactory() const
    {
        return parent()->profileInterestsViewFactory();
    }
};

} // namespace zeruv
