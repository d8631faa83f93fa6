/*
 * Tests how ProfileDetailHostDependency is built from a ProfileDetailHostServices bundle. With a
 * host's own services plus the defaults, it hands back those same objects. With any one required
 * field cleared, it throws invalid_argument naming that field. A setViewer call sets the calendar,
 * time zone and translations together. The fixture's hostsOwn fills a complete bundle from stubs
 * that answer nothing, in-memory data managers and the Qt presentation over a plain QWidget. That
 * way each test starts complete and changes one thing.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <QWidget>
#include <gtest/gtest.h>

#include "adapters/host_kit/in_memory_anthem_data_manager.h"
#include "adapters/host_kit/in_memory_bio_data_manager.h"
#include "adapters/host_kit/in_memory_info_data_manager.h"
#include "adapters/host_kit/in_memory_share_data_managers.h"
#include "adapters/host_kit/profile_detail_host_dependency.h"
#include "adapters/qt/presentation/qt_presentation.h"
#include "foundations/streams/manual_main_queue.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/analytics/recording_analytics_service.h"

namespace zeruv {
namespace {

// Never answers.
class NoRequests final : public ProfileDetailDataManager {
public:
    // A fresh subject that nothing sends on, so a share-link request stays pending forever.
    AnyPublisher<Result<CreateShareLinkResponse>> requestShareLink(const std::string& /*userID*/) override
    {
        return PassthroughSubject<Result<CreateShareLinkResponse>>();
    }
    void pageViewPhoto(const std::optional<std::string>& /*userID*/, int /*index*/) override {}
    void updateUser(const std::optional<std::string>& /*userID*/, const std::string& /*shareLink*/) override {}
};

class NoPlayers final : public AudioAVPlayerServiceFactory {
public:
    // Returns null on every call.
    std::shared_ptr<AudioAVPlayerService> makeService() override { return nullptr; }
};

class NoShareTargets final : public ShareActivityProvider {
public:
    std::vector<std::shared_ptr<ShareActivity>> activities() const override { return {}; }
};

// Every text in German.
class GermanBundle final : public TranslationBundle {
public:
    std::string localizedString(std::string_view /*key*/, std::string_view /*defaultValue*/,
                                std::string_view /*table*/) const override
    {
        // The same word for any key, default or table, so every translated text reads Entfernung.
        return "Entfernung";
    }
};

// What a host gives of its own, with the Qt presentation over a window; the rest is the ready
// defaults.
class ProfileDetailHostDependencyTest : public ::testing::Test {
protected:
    ProfileDetailHostServices hostsOwn()
    {
        // Built from the queue and the viewer id; fields not set below keep their defaults, such
        // as the en_US locale.
        ProfileDetailHostServices services(queue, "viewer");
        services.analyticsService = std::make_shared<RecordingAnalyticsService>();
        services.profileDetailDataManager = std::make_shared<NoRequests>();
        services.profileDetailInfoDataManager = std::make_shared<InMemoryInfoDataManager>();
        services.profileDetailBioDataManager = std::make_shared<InMemoryBioDataManager>();
        services.profileDetailAnthemDataManager = std::make_shared<InMemoryAnthemDataManager>();
        services.profileShareUserDataManager = std::make_shared<InMemoryShareUserDataManager>();
        services.audioAVPlayerServiceFactory = std::make_shared<NoPlayers>();
        // Built last, from the bundle as already filled in, over the fixture's window.
        services.presentation = qtPresentation(services, window, std::make_shared<NoShareTargets>());
        return services;
    }

    // Kept by the fixture so the test can check that the dependency returns this very queue.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    QWidget window;
};

TEST_F(ProfileDetailHostDependencyTest, ServesTheHostsOwnServicesAndTheDefaultsForTheRest)
{
    const auto services = hostsOwn();
    const ProfileDetailHostDependency dependency(services);

    // Pointer comparisons: the dependency must hand back the same objects, not equal ones.
    EXPECT_EQ(dependency.mainQueue(), queue);
    EXPECT_EQ(dependency.analyticsService(), services.analyticsService);
    EXPECT_EQ(dependency.profileDetailViewFactory(), services.presentation.profileDetailViewFactory);
    EXPECT_EQ(dependency.currentUserSubject().value(), User{"viewer"});
    // The locale, design-system coverage and motion settings are defaults that hostsOwn never
    // sets.
    EXPECT_EQ(std::string(dependency.locale().getName()), "en_US");
    EXPECT_FALSE(dependency.isDeprecatedDesignSystemCoverageEnabled());
    EXPECT_FALSE(dependency.motionSettings()->reducesMotion());
}

TEST_F(ProfileDetailHostDependencyTest, RefusesServicesThatLackOneAndNamesIt)
{
    struct Case {
        std::string_view missing;
        std::function<void(ProfileDetailHostServices&)> remove;
    };
    // Each case clears exactly one field of an otherwise complete bundle; clock, localizer and the
    // plugin show that even defaulted fields are required and are not filled in again.
    const Case cases[] = {
        {"analyticsService", [](auto& services) { services.analyticsService = nullptr; }},
        {"profileDetailDataManager", [](auto& services) { services.profileDetailDataManager = nullptr; }},
        {"profileShareUserDataManager", [](auto& services) { services.profileShareUserDataManager = nullptr; }},
        {"audioAVPlayerServiceFactory", [](auto& services) { services.audioAVPlayerServiceFactory = nullptr; }},
        {"presentation.profileDetailViewFactory",
         [](auto& services) { services.presentation.profileDetailViewFactory = nullptr; }},
        {"presentation.gamepadBuilder", [](auto& services) { services.presentation.gamepadBuilder = nullptr; }},
        {"mainQueue", [](auto& services) { services.mainQueue = nullptr; }},
        {"clock", [](auto& services) { services.clock = nullptr; }},
        {"localizer", [](auto& services) { services.localizer = nullptr; }},
        {"instagramCollectionPlugin", [](auto& services) { services.instagramCollectionPlugin = nullptr; }},
    };
    // SCOPED_TRACE attaches the field name to any failure in this round.
    for (const auto& [missing, remove] : cases) {
        SCOPED_TRACE(missing);
        // A fresh bundle each round, so only one field is missing at a time.
        auto services = hostsOwn();
        remove(services);
        try {
            const ProfileDetailHostDependency dependency(std::move(services));
            // Reached only when construction did not throw.
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& refused) {
            // The message must match exactly, e.g. "the profile detail host services lack
            // mainQueue"; any other exception type leaves the loop and fails the test.
            EXPECT_EQ(std::string(refused.what()), "the profile detail host services lack " + std::string(missing));
        }
    }
}

TEST_F(ProfileDetailHostDependencyTest, TheViewerSetsTheCalendarAndTheTextsTogether)
{
    auto services = hostsOwn();
    // One call gives the locale, the zone id and the bundle together.
    services.setViewer(icu::Locale("de_DE"), "Europe/Berlin", std::make_shared<GermanBundle>());
    const ProfileDetailHostDependency dependency(std::move(services));

    // getID writes into zone and returns it, so zone is reused by both checks.
    icu::UnicodeString zone;
    EXPECT_EQ(dependency.calendar()->getTimeZone().getID(zone), icu::UnicodeString("Europe/Berlin"));
    EXPECT_EQ(dependency.timeZone()->getID(zone), icu::UnicodeString("Europe/Berlin"));
    UErrorCode status = U_ZERO_ERROR;
    // Monday comes from the de_DE locale, where en_US would give Sunday, so the calendar follows
    // the viewer's locale.
    EXPECT_EQ(dependency.calendar()->getFirstDayOfWeek(status), UCAL_MONDAY);
    // GermanBundle answers every key alike, so this shows only that the localizer reads from the
    // given bundle.
    EXPECT_EQ(dependency.localizer()->localizedText("Localized", "distance", "Distance"), "Entfernung");
}

} // namespace
} // namespace zeruv
