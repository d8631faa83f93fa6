/*
 * Hands the experiences section what it needs by forwarding every call to the parent dependency
 * unchanged; this scope adds nothing of its own.
 */
#pragma once

#include <memory>

#include "experiences/profile_experiences_dependency.h"
#include "foundations/node/component.h"

namespace zeruv {

// The scope of one experiences section.
class ProfileExperiencesComponent : public Component<ProfileExperiencesDependency> {
public:
    using Component::Component;

    // The episode cards load their pictures with this service.
    [[nodiscard]] std::shared_ptr<ImageService> imageService() const { return parent()->imageService(); }
    [[nodiscard]] std::shared_ptr<const VOV> vov() const { return parent()->vov(); }
    // Passed to the view factory as the screen's design-system flag.
    [[nodiscard]] bool isDeprecatedDesignSystemCoverageEnabled() const
    {
        return parent()->isDeprecatedDesignSystemCoverageEnabled();
    }
    [[nodiscard]] std::shared_ptr<const ProfileThemeConfig> themeConfig() const { return parent()->themeConfig(); }
    [[nodiscard]] std::shared_ptr<const Localizer> localizer() const { return parent()->localizer(); }
    [[nodiscard]] std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
    currentUserExperiencesSeriesDataManager() const
    {
        // Each call to the series action calls get() on this manager, which registers its own key
        // handlers.
        return parent()->currentUserExperiencesSeriesDataManager();
    }
    [[nodiscard]] std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const
    {
        // Its colours reach the view only when the screen was opened from a like notification.
        return parent()->experiencesThemeDataManager();
    }
    [[nodiscard]] AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const
    {
        // Asked again on every call; the builder asks once for each section it builds.
        return parent()->profileDetailUserPublisher();
    }
    [[nodiscard]] std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const
    {
        // The screen's configuration decides both which series is shown and whether the theme's
        // colours apply.
        return parent()->profileDetailConfigDataManager();
    }
    [[nodiscard]] std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const
    {
        // The builder calls makeView on this once for each section.
        return parent()->profileExperiencesViewFactory();
    }
};

} // namespace zeruv
