/*
 * Builds the demo's Qt host from the settings, the catalog and the environment, and gives the
 * fixed screen config used for every demo profile. makeDemoHost also changes application-wide
 * state: the text scale and the layout direction. Its Instagram collection plugin looks up users
 * by user ID in its own copy of the catalog's profiles.
 */
#include "demo/app/demo_environment.h"

#include <algorithm>

#include <QApplication>

#include "adapters/qt/share/desktop_share_activities.h"
#include "demo/app/viewer_store.h"
#include "demo/host/instagram/demo_instagram_collection_plugin.h"
#include "host/localization/file_translation_bundle.h"
#include "views/qt/brand_font.h"

namespace zeruv {

std::shared_ptr<QtHost> makeDemoHost(const DemoEnvironment& environment, const DemoSettings& settings,
                                     const DemoCatalog& catalog, QWidget& window, bool silent)
{
    // This one ICU locale drives both the layout direction and the translations that are loaded.
    const icu::Locale locale(settings.locale.c_str());
    setTextScale(settings.textScale);
    // For example, "ar" gives right-to-left and "en_GB" gives left-to-right, for every widget in
    // the application.
    QApplication::setLayoutDirection(locale.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    QtHostSettings host{
        .window = &window,
        .currentUserID = catalog.viewer.currentUserID,
        .locale = locale,
        .timeZone = settings.timeZone,
        .translations = FileTranslationBundle::load(environment.translations, locale),
        .viewerStore = openViewerStore(environment.data, catalog.viewer),
        .shareActivities = std::make_shared<DesktopShareActivities>(),
        .reducesMotion = settings.reducesMotion,
        .audioOutput = silent ? AudioOutput::silent : AudioOutput::system,
        .analytics = environment.analytics,
        .instagramCollection = std::make_shared<DemoInstagramCollectionPlugin>(
            [profiles = catalog.profiles](const std::string& userID) -> std::optional<ProfileDetailUser> {
                // The profiles are captured by value, so lookups keep working after the catalog is
                // gone.
                const auto found =
                    std::ranges::find(profiles, userID, [](const DemoProfile& profile) { return profile.user.userID; });
                // An unknown user ID yields no user rather than an error.
                if (found == profiles.end()) return std::nullopt;
                return found->user;
            })};
    // A key already present in host.switches is overwritten by the catalog's value.
    for (const auto& [key, value] : catalog.switches) host.switches[key] = value;
    auto made = std::make_shared<QtHost>(std::move(host));
    // The viewer's share record is sent once the host exists, so it is already in place when the
    // host is returned.
    made->shareViewer().record.send(catalog.viewer.share);
    return made;
}

ProfileDetailConfig demoScreenConfig()
{
    return ProfileDetailConfig{.shareFrom = ProfileDetailShareFrom::recs,
                               .openFrom = ProfileDetailOpenFrom::recs,
                               .isCurrentUserProfile = false,
                               .shareProfile = true,
                               .shouldUpdateUser = true,
                               .isMysteryFanGame = false,
                               .isPresentingMatch = false,
                               .isSwipeableStarlistTeaser = false,
                               .hideGamepad = false,
                               .gamepadState = GamepadState::enabled,
                               .rewindAvailable = true,
                               .rewindPseudoEnabled = false,
                               .zingAvailable = true,
                               .passButtonAvailable = true};
}

} // namespace zeruv
