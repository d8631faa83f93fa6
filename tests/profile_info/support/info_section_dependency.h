/*
 * Supplies the section with an in-memory viewer: a fixed clock, a time zone built from an ID, a
 * settable locale, and shared fakes for records and views that tests reach directly. calendar()
 * builds a fresh calendar on each call from the time zone and the current locale, so a locale
 * change shows up from the next call on. Public fields are what tests set or inspect; the private
 * ones stay fixed for the object's life.
 */
#pragma once

#include <chrono>
#include <memory>
#include <string>

#include <unicode/calendar.h>
#include <unicode/timezone.h>

#include "host/instant.h"
#include "host/localization/default_translation_bundle.h"
#include "host/style/default_vov.h"
#include "profile_info/fixed_clock.h"
#include "profile_info/section/profile_info_dependency.h"
#include "profile_info/support/fake_info_data_manager.h"
#include "profile_info/support/spy_info_view.h"

namespace zeruv::testing {

// What a screen hands the identity section, in memory: a viewer in `locale` and `timeZoneID` whose
// clock stands at `now`. The locale may change between records.
class InfoSectionDependency final : public ProfileInfoDependency {
public:
    // By default the viewer is in UTC and the clock stands at noon.
    explicit InfoSectionDependency(Instant now = utc(2024, 6, 15, 12), const std::string& timeZoneID = "UTC")
        : timeZone_(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneID))),
          clock_(std::make_shared<FixedClock>(now))
    {}

    std::shared_ptr<const icu::Calendar> calendar() const override
    {
        UErrorCode status = U_ZERO_ERROR;
        // A new calendar per call, owned by the returned pointer, using viewerLocale as it is at
        // that moment.
        return std::shared_ptr<const icu::Calendar>(icu::Calendar::createInstance(*timeZone_, locale(), status));
    }
    std::shared_ptr<const ClockProtocol> clock() const override { return clock_; }
    std::shared_ptr<ProfileDetailInfoDataManager> profileDetailInfoDataManager() const override { return dataManager; }
    icu::Locale locale() const override { return viewerLocale; }
    std::shared_ptr<const icu::TimeZone> timeZone() const override { return timeZone_; }
    std::shared_ptr<const VOV> vov() const override { return styles; }
    bool isDeprecatedDesignSystemCoverageEnabled() const override { return designSystem; }
    std::shared_ptr<const ProfileThemeConfig> themeConfig() const override { return theme; }
    std::shared_ptr<const Localizer> localizer() const override { return localizer_; }
    std::shared_ptr<ProfileInfoViewFactory> profileInfoViewFactory() const override { return views; }

    // locale() reads this on every call, so tests may change it between publishes.
    icu::Locale viewerLocale{"en_US"};
    bool designSystem = false;
    const std::shared_ptr<FakeInfoDataManager> dataManager = std::make_shared<FakeInfoDataManager>();
    const std::shared_ptr<SpyInfoViewFactory> views = std::make_shared<SpyInfoViewFactory>();
    const std::shared_ptr<DefaultVOV> styles = std::make_shared<DefaultVOV>();
    const std::shared_ptr<const ProfileThemeConfig> theme = std::make_shared<ProfileThemeConfig>(std::nullopt);

private:
    const std::shared_ptr<const icu::TimeZone> timeZone_;
    const std::shared_ptr<const ClockProtocol> clock_;
    // Fixed to en_US, whatever viewerLocale is set to.
    const std::shared_ptr<const Localizer> localizer_ =
        std::make_shared<Localizer>(std::make_shared<DefaultTranslationBundle>(), icu::Locale("en_US"));
};

} // namespace zeruv::testing
