#pragma once

#include <memory>

#include <unicode/calendar.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include "host/clock_protocol.h"
#include "host/localization/localizer.h"
#include "host/style/vov.h"
#include "profile_info/section/profile_info_view_factory.h"
#include "section_contract/data/profile_detail_info_data_manager.h"
#include "theme/profile_theme_config.h"

namespace zeruv {

// What the identity section needs from the screen. None of the pointers may be null.
class ProfileInfoDependency {
public:
    virtual ~ProfileInfoDependency() = default;

    // The viewer's calendar, in the viewer's time zone; ages are counted in it.
    [[nodiscard]] virtual std::shared_ptr<const icu::Calendar> calendar() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ClockProtocol> clock() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const = 0;
    // The viewer's locale: digits of the age, kilometres or miles.
    [[nodiscard]] virtual icu::Locale locale() const = 0;
    // The zone whose midnight makes a birthday count.
    [[nodiscard]] virtual std::shared_ptr<const icu::TimeZone> timeZone() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const VOV> vov() const = 0;
    [[nodiscard]] virtual bool isDeprecatedDesignSystemCoverageEnabled() const = 0;
    [[nodiscard]] virtual std::shared_ptr<const ProfileThemeConfig> themeConfig() const = 0;
    // The texts of the distance line.
    [[nodiscard]] virtual std::shared_ptr<const Localizer> localizer() const = 0;
    [[nodiscard]] virtual std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const = 0;
};

} // namespace zeruv
