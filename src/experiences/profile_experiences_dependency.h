/*
 * Declares what the screen must give an experiences section: services for pictures, style and
 * text, theme settings, data managers for the viewer's series, the theme and the configuration,
 * the shown profile and the view factory.
 */
#pragma once

#include <memory>
#include <optional>

#include "experiences/data/current_user_experiences_series_data_manager.h"
#include "experiences/data/experiences_theme_data_manager.h"
#include "experiences/profile_experiences_view_factory.h"
#include "foundations/streams/any_publisher.h"
#include "host/image/image_service.h"
#include "host/localization/localizer.h"
#include "host/style/vov.h"
#include "section_contract/data/profile_detail_config_data_manager.h"
#include "section_contract/data/profile_detail_user.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What the experiences section needs from the screen. None of the pointers may be null.
class ProfileExperiencesDependency {
public:
    virtual ~ProfileExperiencesDependency() = default;

    // The episode cards load their pictures through this service.
    [[nodiscard]] virtual std::shared_ptr<ImageService> imageService() const = 0;
    // Passed to the view factory as the style object.
    [[nodiscard]] virtual std::shared_ptr<const VOV> vov() const = 0;
    // Passed to the view factory unchanged, next to the style object.
    [[nodiscard]] virtual bool isDeprecatedDesignSystemCoverageEnabled() const = 0;
    // Handed to the view unchanged.
    [[nodiscard]] virtual std::shared_ptr<const ProfileThemeConfig> themeConfig() const = 0;
    // Gives the localized prefix of each page's episode-number text.
    [[nodiscard]] virtual std::shared_ptr<const Localizer> localizer() const = 0;
    [[nodiscard]] virtual std::shared_ptr<CurrentUserExperiencesSeriesDataManager>
    currentUserExperiencesSeriesDataManager() const = 0;
    // Its colours are used only when the screen was opened from a like notification; elsewhere the
    // application's own colours apply.
    [[nodiscard]] virtual std::shared_ptr<ExperiencesThemeDataManager> experiencesThemeDataManager() const = 0;
    // The profile the screen shows; absent while none is known.
    [[nodiscard]] virtual AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher() const = 0;
    // Its configuration says whether the profile is the viewer's own and where the screen was
    // opened from.
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailConfigDataManager> profileDetailConfigDataManager() const = 0;
    // Called once for each built section, to make its view.
    [[nodiscard]] virtual std::shared_ptr<ProfileExperiencesViewFactory> profileExperiencesViewFactory() const = 0;
};

} // namespace zeruv
