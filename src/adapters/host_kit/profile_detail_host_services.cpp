/*
 * Builds the host-services record with ready defaults, so that a host only has to set the
 * analytics, data managers and presentation it owns. The constructor makes one instance of each
 * default service. It takes the viewer's interests and series managers from a ViewerStorage over
 * an empty in-memory store. It then sets the viewer to US English in UTC through setViewer, which
 * a host may call again to replace the locale, zone, calendar and localizer together.
 */
#include "adapters/host_kit/profile_detail_host_services.h"

#include <string>
#include <utility>

#include "adapters/host_kit/absent_host_modules.h"
#include "adapters/host_kit/fixed_host_settings.h"
#include "adapters/host_kit/in_memory_share_data_managers.h"
#include "adapters/host_kit/viewer_storage.h"
#include "host/app_kit/fixed_motion_settings.h"
#include "host/app_kit/immediate_tap_action_service.h"
#include "host/config/in_memory_config_service.h"
#include "host/image/file_image_service.h"
#include "host/localization/default_translation_bundle.h"
#include "host/storage/in_memory_value_store.h"
#include "host/style/default_vov.h"
#include "host/system_clock.h"

namespace zeruv {

namespace {

// A phone's width in points.
constexpr double phoneWidth = 390;

} // namespace

// The fileManager initializer reads this->mainQueue, not the moved-from parameter of the same
// name. This works only because mainQueue is declared before fileManager in the record and so is
// initialised first.
ProfileDetailHostServices::ProfileDetailHostServices(std::shared_ptr<MainQueue> mainQueue,
                                                     std::string_view currentUserID)
    : mainQueue(std::move(mainQueue)), currentUserSubject(User{std::string(currentUserID)}),
      fileManager(std::make_shared<NoReportAttachments>(this->mainQueue)),
      configService(std::make_shared<InMemoryConfigService>()),
      appService(std::make_shared<FixedAppService>(phoneWidth, 0)), clock(std::make_shared<SystemClock>()),
      imageService(std::make_shared<FileImageService>()),
      whisperSuppressionProvider(std::make_shared<FixedWhisperSuppressionProvider>(false)),
      profileShareCurrentUserDataManager(std::make_shared<InMemoryShareCurrentUserDataManager>()),
      vov(std::make_shared<DefaultVOV>()), themeConfig(std::make_shared<ProfileThemeConfig>(std::nullopt)),
      themeContext(std::make_shared<NoThemeContext>()),
      gamepadStyleDataProvider(std::make_shared<FixedGamepadStyleProvider>(GamepadStyle::filled)),
      tapActionService(std::make_shared<ImmediateTapActionService>()),
      motionSettings(std::make_shared<FixedMotionSettings>(false)),
      instagramCollectionPlugin(std::make_shared<NoInstagramCollection>())
{
    // The managers are made from shared pointers to this local storage's services, so the storage
    // itself can go out of scope at the end of the constructor. Nothing is written, so both
    // managers start with no stored value.
    const ViewerStorage nothingStored(std::make_shared<InMemoryValueStore>(), currentUserID);
    currentUserProfileInterestsDataManager = nothingStored.makeInterestsDataManager();
    currentUserExperiencesSeriesDataManager = nothingStored.makeSeriesDataManager();
    // Going through setViewer builds the default calendar, zone and localizer the same way as a
    // later change by the host does.
    setViewer(icu::Locale::getUS(), "Etc/UTC", std::make_shared<DefaultTranslationBundle>());
}

void ProfileDetailHostServices::setViewer(const icu::Locale& viewerLocale, std::string_view timeZoneID,
                                          std::shared_ptr<TranslationBundle> translations)
{
    // The locale is assigned first because the calendar and localizer below are made from this
    // member, not from the parameter.
    locale = viewerLocale;
    // ICU's createTimeZone hands back a pointer the caller owns. Wrapping it at once makes the
    // shared pointer delete it. An unrecognised ID gives ICU's unknown zone rather than null.
    std::shared_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(timeZoneID)));
    // ICU calls do nothing when handed a status that already holds an error, so it must start at
    // U_ZERO_ERROR.
    UErrorCode status = U_ZERO_ERROR;
    // ICU's Calendar::createInstance copies the zone it is given, so the calendar does not depend
    // on `zone` staying alive.
    calendar.reset(icu::Calendar::createInstance(*zone, locale, status));
    // The zone is moved only after the calendar has been built from it, so `zone` is still valid
    // for the call above.
    timeZone = std::move(zone);
    translationBundle = std::move(translations);
    // The localizer is rebuilt last, from the members just set, so it pairs the current bundle
    // with the current locale.
    localizer = std::make_shared<Localizer>(translationBundle, locale);
}

} // namespace zeruv
