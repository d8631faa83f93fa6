/*
 * Builds the whole profile detail screen through ProfileDetailBuilderImp from a host dependency
 * made of doubles, then drives it as a host would: publish users and section records, change
 * config switches, tap through the spy view and drain the manual main queue. ScreenDependency owns
 * every service and records what the builder asked of it, while SpyViewFactory keeps weak
 * references to what the last view was made with, so tests inspect it without keeping it alive.
 * Queued work runs only on drain(), so a drain follows each change before the view state is read.
 * The last tests end the screen and count leftover nodes and observers.
 */
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doubles/audio_sections_doubles.h"
#include "doubles/child_flow_doubles.h"
#include "doubles/counting_config_service.h"
#include "doubles/data_manager_doubles.h"
#include "doubles/host_doubles.h"
#include "doubles/own_sections_doubles.h"
#include "doubles/spy_view.h"
#include "doubles/viewer_sections_doubles.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/analytics/recording_analytics_service.h"
#include "host/api_error.h"
#include "host/app_kit/fixed_motion_settings.h"
#include "host/app_kit/immediate_tap_action_service.h"
#include "host/domain/domain_json.h"
#include "host/domain/spotify.h"
#include "profile_detail/builder/profile_detail_builder_imp.h"
#include "section_contract/config/profile_detail.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "section_contract/support/spy_section_view.h"
#include "sections/instagram/instagram_collection_listener.h"
#include "sections/instagram/instagram_photo_viewer_view_factory.h"
#include "sections/share/support/share_sheet_dependency.h"
#include "sections/tagline/profile_tagline_view_factory.h"
#include "sections/whisper/profile_whisper_view_factory.h"
#include "sections/whisper/support/recording_whisper_info_view_model.h"
#include "support/profile_detail_fixtures.h"
#include "theme/fake_theme_context.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

using Type = ProfileSectionType;

// Hands out its section builder only while isEnabled is true and std::nullopt otherwise, so a test
// turns the instagram section on by setting the flag before showing the screen.
class FakeInstagramCollectionPlugin final : public InstagramCollectionPlugin {
public:
    explicit FakeInstagramCollectionPlugin(std::shared_ptr<ProfileSectionBuilder> sectionBuilder)
        : builder(std::move(sectionBuilder))
    {}

    std::optional<std::shared_ptr<ProfileSectionBuilder>> create(const std::monostate& /*state*/) override
    {
        if (!isEnabled) {
            return std::nullopt;
        }
        return builder;
    }

    // False by default, so the screen gets no instagram section unless a test enables it.
    bool isEnabled = false;
    std::shared_ptr<ProfileSectionBuilder> builder;
};

// Makes spy views and remembers, weakly, the last one and what it was made with.
class SpyViewFactory final : public ProfileDetailViewFactory {
public:
    explicit SpyViewFactory(Journal& journal) : journal_(journal) {}

    // Every input is recorded before the view is returned. The page view and view state are moved
    // into optionals because they are kept by value; the rest are held weakly.
    std::shared_ptr<ProfileDetailView> makeView(ProfileDetailViewInputs inputs) override
    {
        auto view = std::make_shared<SpyView>(journal_);
        lastView = view;
        lastAnalytics = inputs.analytics;
        lastActions = inputs.actions;
        lastMotion = inputs.motion;
        lastThemeConfig = inputs.themeConfig;
        lastPageView = std::move(inputs.pageView);
        lastViewState = std::move(inputs.viewState);
        return view;
    }

    std::weak_ptr<SpyView> lastView;
    std::weak_ptr<ProfileDetailAnalytics> lastAnalytics;
    std::weak_ptr<TapActionService> lastActions;
    std::weak_ptr<const MotionSettings> lastMotion;
    std::weak_ptr<const ProfileThemeConfig> lastThemeConfig;
    std::optional<ViewHandle> lastPageView;
    // Empty until makeView has run; the fixture's viewState() dereferences it, so it needs a built
    // screen.
    std::optional<AnyPublisher<std::optional<ProfileDetailViewState>>> lastViewState;

private:
    Journal& journal_;
};

// What a host provides: in-memory services, recording presenters and stand-in children.
class ScreenDependency final : public WithViewerSections<WithAudioSections<WithOwnSections<ProfileDetailDependency>>> {
public:
    // FakeGamepadBuilder gets 80, which a later test finds in the journal as the gamepad height.
    explicit ScreenDependency(Journal& journal)
        : viewFactory(std::make_shared<SpyViewFactory>(journal)),
          navigator(std::make_shared<RecordingNavigator>(journal)),
          reportBuilder(std::make_shared<FakeReportBuilder>(journal)),
          gamepadBuilderDouble(std::make_shared<FakeGamepadBuilder>(80, journal))
    {
        // The same builder sits in sections and in the plugin, so section(Type::instagram) reaches
        // the builder the screen received.
        sections[Type::instagram] = std::make_shared<FakeSectionBuilder>(Type::instagram, false, journal);
        instagram = std::make_shared<FakeInstagramCollectionPlugin>(sections[Type::instagram]);
    }

    // Each accessor returns its member unchanged, so a change a test makes to a member, such as a
    // config value or the plugin flag, is what the builder reads.
    std::shared_ptr<AnalyticsService> analyticsService() const override { return analytics; }
    std::shared_ptr<ConfigProtocol> configService() const override { return config; }
    std::shared_ptr<AppService> appService() const override { return app; }
    std::shared_ptr<ProfileDetailDataManager> profileDetailDataManager() const override { return dataManager; }
    CurrentValueSubject<User> currentUserSubject() const override { return currentUser; }
    std::shared_ptr<FileManager> fileManager() const override { return files; }
    std::shared_ptr<MainQueue> mainQueue() const override { return queue; }
    std::shared_ptr<TranslationBundle> translationBundle() const override { return translations; }
    std::shared_ptr<WhisperSuppressionProvider> whisperSuppressionProvider() const override { return suppression; }
    std::shared_ptr<TapActionService> tapActionService() const override { return tapActions; }
    std::shared_ptr<const MotionSettings> motionSettings() const override { return motion; }
    std::shared_ptr<ProfileDetailViewFactory> profileDetailViewFactory() const override { return viewFactory; }
    std::shared_ptr<ModalWindow> modalWindow() const override { return modal; }
    std::shared_ptr<ViewControllableNavigator> viewControllableNavigator() const override { return navigator; }
    std::shared_ptr<UserReportBuilder> userReportBuilder() const override { return reportBuilder; }
    std::shared_ptr<ReportingViewControllableFactory> reportingViewControllableFactory() const override
    {
        return reportingViews;
    }
    std::shared_ptr<InstagramCollectionPlugin> instagramCollectionPlugin() const override { return instagram; }
    std::shared_ptr<GamepadModuleBridgingBuilder> gamepadBuilder() const override { return gamepadBuilderDouble; }
    std::shared_ptr<ThemeContextProtocol> themeContext() const override { return themes; }
    std::shared_ptr<const GamepadStyleDataProvider> gamepadStyleDataProvider() const override { return gamepadStyles; }
    std::shared_ptr<ProfileTaglineViewFactory> profileTaglineViewFactory() const override { return taglineViews; }
    std::shared_ptr<ProfileWhisperViewFactory> profileWhisperViewFactory() const override { return whisperViews; }
    std::shared_ptr<ProfileShareUserDataManager> profileShareUserDataManager() const override { return shareUsers; }
    std::shared_ptr<ProfileShareCurrentUserDataManager> profileShareCurrentUserDataManager() const override
    {
        return shareViewer;
    }
    std::shared_ptr<ProfileShareViewFactory> profileShareViewFactory() const override { return shareSheets; }
    std::shared_ptr<InstagramPhotoViewerViewFactory> instagramPhotoViewerViewFactory() const override
    {
        return photoViewerViews;
    }

    // const stops these pointers being reseated, but the objects behind them stay mutable, which
    // is how tests script answers and read records.
    const std::shared_ptr<RecordingAnalyticsService> analytics = std::make_shared<RecordingAnalyticsService>();
    const std::shared_ptr<CountingConfigService> config = std::make_shared<CountingConfigService>();
    const std::shared_ptr<FakeAppService> app = std::make_shared<FakeAppService>();
    const std::shared_ptr<FakeProfileDetailDataManager> dataManager = std::make_shared<FakeProfileDetailDataManager>();
    // The viewer's id differs from every shown user's id, so the screen treats shown users as
    // someone else unless the config says otherwise.
    const CurrentValueSubject<User> currentUser{User{.id = "viewer"}};
    const std::shared_ptr<FakeFileManager> files = std::make_shared<FakeFileManager>();
    // Holds posted work until drain(), which lets tests choose when the screen reacts.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<RecordingTranslationBundle> translations = std::make_shared<RecordingTranslationBundle>();
    const std::shared_ptr<FakeWhisperSuppression> suppression = std::make_shared<FakeWhisperSuppression>();
    const std::shared_ptr<TapActionService> tapActions = std::make_shared<ImmediateTapActionService>();
    const std::shared_ptr<const MotionSettings> motion = std::make_shared<FixedMotionSettings>(true);
    const std::shared_ptr<SpyViewFactory> viewFactory;
    const std::shared_ptr<RecordingModalWindow> modal = std::make_shared<RecordingModalWindow>();
    const std::shared_ptr<RecordingNavigator> navigator;
    const std::shared_ptr<FakeReportBuilder> reportBuilder;
    const std::shared_ptr<StubReportingViewFactory> reportingViews = std::make_shared<StubReportingViewFactory>();
    const std::shared_ptr<FakeGamepadBuilder> gamepadBuilderDouble;
    const std::shared_ptr<SpySectionViewFactory<ProfileTaglineViewFactory>> taglineViews =
        std::make_shared<SpySectionViewFactory<ProfileTaglineViewFactory>>();
    const std::shared_ptr<SpySectionViewFactory<ProfileWhisperViewFactory>> whisperViews =
        std::make_shared<SpySectionViewFactory<ProfileWhisperViewFactory>>();
    const std::shared_ptr<ScriptedShareUsers> shareUsers = std::make_shared<ScriptedShareUsers>();
    const std::shared_ptr<ScriptedCurrentUser> shareViewer = std::make_shared<ScriptedCurrentUser>();
    const std::shared_ptr<SpyShareSheets> shareSheets = std::make_shared<SpyShareSheets>();
    const std::shared_ptr<SpySectionViewFactory<InstagramPhotoViewerViewFactory>> photoViewerViews =
        std::make_shared<SpySectionViewFactory<InstagramPhotoViewerViewFactory>>();
    const std::shared_ptr<FakeThemeContext> themes = std::make_shared<FakeThemeContext>();
    const std::shared_ptr<FakeGamepadStyleProvider> gamepadStyles = std::make_shared<FakeGamepadStyleProvider>();
    // Not const, because the constructor body fills both after the initializer list.
    std::map<ProfileSectionType, std::shared_ptr<FakeSectionBuilder>> sections;
    std::shared_ptr<FakeInstagramCollectionPlugin> instagram;
};

// User u1 with a first name and one photo. Interests, series and the zing permission are left at
// their defaults, so sections and buttons needing them stay off until a test adds them.
ProfileDetailUser ana()
{
    return ProfileDetailUser{.userID = "u1", .firstName = "Ana", .photo = Photo{.id = "p1"}};
}

// Ana as the identity and bio sections know her.
void publishAnasSections(const ScreenDependency& dependency)
{
    ProfileDetailUserInfo info;
    info.firstName = "Ana";
    info.job = "Architect";
    // The info and bio records are keyed by user id u1.
    dependency.info->dataManager->publish("u1", info);
    dependency.bio->dataManager->publish("u1", std::optional<std::string>("Drawing houses"));
}

// Starts from the sample config and forces a profile that is neither the viewer's own nor a match,
// so each test sets only what it is about.
ProfileDetailConfig screenConfig(ProfileDetailOpenFrom openFrom = ProfileDetailOpenFrom::recs, bool hideGamepad = false)
{
    auto config = fixtures::sampleConfig();
    config.openFrom = openFrom;
    config.hideGamepad = hideGamepad;
    config.isCurrentUserProfile = false;
    config.isPresentingMatch = false;
    return config;
}

class ProfileDetailBuilderImpTest : public ::testing::Test {
protected:
    // Builds without starting. The view exists at once, but no user has reached the screen, so the
    // first test still reads no view state.
    std::shared_ptr<ProfileDetailFlow> buildScreen(const ProfileDetailConfig& config = screenConfig())
    {
        return builder.build(listener, users,
                             GetProfileDetailConfigAction(std::make_shared<ProfileDetailConfigDataManagerImp>(config)),
                             pageView, whisperViewModel);
    }

    // Starts the screen and publishes a profile, as a host would.
    std::shared_ptr<ProfileDetailFlow> showScreen(const ProfileDetailConfig& config = screenConfig())
    {
        auto screen = buildScreen(config);
        screen->start();
        users->publish(ana());
        // Runs the updates the publish queued, so the view state is current on return.
        dependency->queue->drain();
        return screen;
    }

    // Non-null only while something, normally the screen, still owns the view.
    std::shared_ptr<SpyView> view() const { return dependency->viewFactory->lastView.lock(); }

    // Subscribes only long enough to read the current value, then drops the subscription with
    // reading; if the stream gave nothing on subscription, the result stays std::nullopt.
    std::optional<ProfileDetailViewState> viewState() const
    {
        std::optional<ProfileDetailViewState> latest;
        const auto reading = dependency->viewFactory->lastViewState->sink(
            [&](const std::optional<ProfileDetailViewState>& state) { latest = state; });
        return latest;
    }

    // at() throws for a type with no fake builder, and the constructor adds only the instagram
    // one.
    const FakeSectionBuilder& section(ProfileSectionType type) const { return *dependency->sections.at(type); }

    Journal journal;
    const std::shared_ptr<ScreenDependency> dependency = std::make_shared<ScreenDependency>(journal);
    const std::shared_ptr<FakeUserDataManager> users = std::make_shared<FakeUserDataManager>();
    const std::shared_ptr<SpyListener> listener = std::make_shared<SpyListener>(journal);
    // The first test checks that this exact handle reaches the view factory.
    const ViewHandle pageView{std::make_shared<int>(7)};
    const std::shared_ptr<WhisperInfoViewModel> whisperViewModel =
        std::make_shared<RecordingWhisperInfoViewModel>("See you at the crag");
    // Declared last so it is made after the dependency it reads from.
    ProfileDetailBuilderImp builder{dependency};
};

TEST_F(ProfileDetailBuilderImpTest, TheViewIsMadeWithTheScreensAnalyticsPageViewAndViewState)
{
    const auto screen = buildScreen();

    EXPECT_EQ(dependency->viewFactory->lastPageView, pageView);
    EXPECT_EQ(dependency->viewFactory->lastActions.lock(), dependency->tapActions);
    EXPECT_EQ(dependency->viewFactory->lastMotion.lock(), dependency->motion);
    EXPECT_EQ(dependency->viewFactory->lastThemeConfig.lock(), dependency->themeConfig());
    const auto analytics = dependency->viewFactory->lastAnalytics.lock();
    ASSERT_NE(analytics, nullptr);
    // Tracking through the analytics handed to the view lands in the dependency's recording
    // service, so the view got analytics wired to the host.
    analytics->provider().trackMyProfileView();
    EXPECT_EQ(dependency->analytics->events().size(), 1U);
    // Built but not started, so no view state has been published yet.
    EXPECT_EQ(viewState(), std::nullopt);
    // The screen's view controllable is the very view the factory made.
    EXPECT_EQ(screen->viewControllable(), view());
}

TEST_F(ProfileDetailBuilderImpTest, TheIdentityAndBioSectionsShowForTheUserInPluginOrderWhileTheyHaveContent)
{
    publishAnasSections(*dependency);
    // Set before showing, since the plugin is asked for its section while the screen is built.
    dependency->instagram->isEnabled = true;
    const auto screen = showScreen();
    // The instagram section appears only after its builder reports loaded content, and the report
    // takes effect on the next drain.
    section(Type::instagram).reportLoaded(true);
    dependency->queue->drain();

    // Plugin order puts info, then bio, then the instagram section; the first two section views
    // are checked against the views their factories made.
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio, Type::instagram));
    ASSERT_EQ(view()->sections.size(), 3U);
    EXPECT_EQ(view()->sections[0], dependency->info->views->made[0].view.lock());
    EXPECT_EQ(view()->sections[1], dependency->bio->views->made[0].view.lock());
    EXPECT_EQ(dependency->info->views->currentViewState()->name, "Ana");
    EXPECT_EQ(dependency->bio->views->currentViewState()->bio, "Drawing houses");

    // A failed bio record hides only the bio section and keeps the remaining order.
    dependency->bio->dataManager->publish("u1", std::unexpected(Error(APIError{500, "Server error"})));
    dependency->queue->drain();

    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::instagram));
}

TEST_F(ProfileDetailBuilderImpTest, AUserWithoutAttributeLinesOrBioShowsNeitherSection)
{
    const auto screen = showScreen();

    // With no records for u1, neither info nor bio shows, yet the first name from the user still
    // reaches the view state.
    EXPECT_THAT(viewState()->visibleSections, IsEmpty());
    EXPECT_THAT(view()->sections, IsEmpty());
    EXPECT_EQ(viewState()->firstName, "Ana");
}

TEST_F(ProfileDetailBuilderImpTest, TheSameUserLoadsItsSectionsOnceAndANewUserAgain)
{
    const auto screen = showScreen();
    // Republishing the same user id makes no new section views; each count stays at one.
    users->publish(ana());
    dependency->queue->drain();
    EXPECT_EQ(dependency->info->views->made.size(), 1U);
    EXPECT_EQ(dependency->bio->views->made.size(), 1U);

    auto other = ana();
    other.userID = "u2";
    ProfileDetailUserInfo bo;
    bo.firstName = "Bo";
    bo.school = "MIT";
    // The record for u2 is published before u2 itself, so the second info view starts with it;
    // with no bio record for u2, only info shows.
    dependency->info->dataManager->publish("u2", bo);
    users->publish(other);
    dependency->queue->drain();
    EXPECT_EQ(dependency->info->views->made.size(), 2U);
    EXPECT_EQ(dependency->info->views->currentViewState()->name, "Bo");
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info));
}

TEST_F(ProfileDetailBuilderImpTest, WithTheMusicServiceTheAnthemShowsAfterTheBioWhileNamedAndTheTopArtistsNever)
{
    publishAnasSections(*dependency);
    dependency->anthems->publish("u1", std::optional(ProfileDetailAnthem{{.name = "Dreams"}}));
    // The music sections need this switch; the next test leaves it off with the same anthem
    // record.
    dependency->config->set(Spotify::isEnabled(), true);
    const auto screen = showScreen();

    // The anthem follows bio; a top-artists view is made, yet that section never joins
    // visibleSections.
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio, Type::anthem));
    ASSERT_EQ(view()->sections.size(), 3U);
    EXPECT_EQ(view()->sections[2], dependency->anthemViews->made[0].view.lock());
    ASSERT_EQ(dependency->spotifyViews->views.size(), 1U);
    EXPECT_NE(dependency->spotifyViews->views[0].lock(), nullptr);

    // A record with artists but no name hides the anthem section.
    dependency->anthems->publish("u1", std::optional(ProfileDetailAnthem{{.artists = std::vector<std::string>{"X"}}}));
    dependency->queue->drain();
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio));
}

TEST_F(ProfileDetailBuilderImpTest, WithoutTheMusicServiceNeitherMusicSectionIsBuilt)
{
    publishAnasSections(*dependency);
    dependency->anthems->publish("u1", std::optional(ProfileDetailAnthem{{.name = "Dreams"}}));
    const auto screen = showScreen();

    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio));
    // With the switch off, no factory for either music section is called.
    EXPECT_THAT(dependency->anthemViews->made, IsEmpty());
    EXPECT_THAT(dependency->spotifyViews->views, IsEmpty());
}

TEST_F(ProfileDetailBuilderImpTest, InterestsAndExperiencesFollowAProfileThatGainsThemLater)
{
    publishAnasSections(*dependency);
    dependency->config->set(ProfileDetail::isInterestsSectionEnabled(), true);
    dependency->config->set(ProfileDetail::isExperiencesSectionEnabled(), true);
    const auto screen = showScreen();
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio));

    auto withBoth = ana();
    withBoth.interests = {Interest{.id = "i1", .name = "Climbing"}};
    withBoth.series = Series{.episodes = {Episode{.number = 1}}, .title = "Firsts"};
    // The user is published off the main thread; the drain below applies the change to the screen.
    std::thread([&] { users->publish(withBoth); }).join();
    dependency->queue->drain();

    // Interests go after info and experiences after bio, which puts their views at positions 1 and
    // 3.
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::interests, Type::bio, Type::experiences));
    ASSERT_EQ(view()->sections.size(), 4U);
    EXPECT_EQ(view()->sections[1], dependency->interestsViews->made[0].view.lock());
    EXPECT_EQ(view()->sections[3], dependency->experiencesViews->made[0].view.lock());
    EXPECT_EQ(dependency->interestsViews->currentViewState()->interests, withBoth.interests);
    // On another user's profile the common-passion highlight is on; on the viewer's own profile,
    // below, it is off.
    EXPECT_TRUE(dependency->interestsViews->currentViewState()->highlightCommonPassion);
    EXPECT_EQ(dependency->experiencesViews->currentViewState()->series, withBoth.series);

    // Clearing the interests hides that section while experiences stays.
    withBoth.interests.clear();
    users->publish(withBoth);
    dependency->queue->drain();
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio, Type::experiences));
}

TEST_F(ProfileDetailBuilderImpTest, OnTheViewersOwnProfileTheSectionsShowWhatTheViewerStored)
{
    publishAnasSections(*dependency);
    dependency->config->set(ProfileDetail::isInterestsSectionEnabled(), true);
    dependency->config->set(ProfileDetail::isExperiencesSectionEnabled(), true);
    const std::vector<Interest> stored{Interest{.id = "i9", .name = "Chess"}};
    // On the own profile the interests come from the stored defaults and the series from viewer
    // values, not from the published user.
    ASSERT_TRUE(dependency->userDefaults->setObject(dependency->interestsKey, Interests{.interests = stored}));
    const Series series{.episodes = {Episode{.number = 1}, Episode{.number = 2}}, .title = "Mine"};
    ASSERT_TRUE(dependency->viewerValues->set(dependency->seriesKey, series));
    auto ownProfile = screenConfig(ProfileDetailOpenFrom::profilePreview);
    ownProfile.isCurrentUserProfile = true;

    const auto screen = showScreen(ownProfile);
    // The series is stored, but experiences stays hidden while showSeriesKey is unset.
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::interests, Type::bio));
    EXPECT_EQ(dependency->interestsViews->currentViewState()->interests, stored);
    EXPECT_FALSE(dependency->interestsViews->currentViewState()->highlightCommonPassion);

    // Setting the flag off the main thread shows experiences after the next drain; setting it
    // false hides it again.
    std::thread([&] { ASSERT_TRUE(dependency->viewerValues->set(dependency->showSeriesKey, true)); }).join();
    dependency->queue->drain();
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::interests, Type::bio, Type::experiences));
    EXPECT_EQ(dependency->experiencesViews->currentViewState()->series, series);

    ASSERT_TRUE(dependency->viewerValues->set(dependency->showSeriesKey, false));
    dependency->queue->drain();
    EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::interests, Type::bio));
}

TEST_F(ProfileDetailBuilderImpTest, TheViewsTapsReachTheScreensLogicAndTheHost)
{
    const auto screen = showScreen();

    // The view holds its receiver weakly; the close tap must reach the host's listener, which
    // writes to the journal.
    view()->receiver.lock()->close();

    EXPECT_THAT(journal, Contains("listener close"));
}

TEST_F(ProfileDetailBuilderImpTest, RemoteSwitchesAttachTheCards)
{
    // Opened from likesYou with both switches off, so no tagline card is made.
    const auto screen = showScreen(screenConfig(ProfileDetailOpenFrom::likesYou));
    EXPECT_THAT(dependency->taglineViews->made, IsEmpty());

    dependency->config->set(ProfileDetail::isTaglineEnabled(), true);
    dependency->config->set(ProfileDetail::isWhisperEnabled(), true);
    // Turning the switches on for a screen already shown attaches both cards after a drain; the
    // whisper card's view state is the view model passed to build.
    dependency->queue->drain();

    EXPECT_EQ(dependency->taglineViews->made.size(), 1U);
    ASSERT_EQ(dependency->whisperViews->made.size(), 1U);
    EXPECT_EQ(dependency->whisperViews->made[0].viewState, whisperViewModel);
}

TEST_F(ProfileDetailBuilderImpTest, ActionButtonsFollowTheConfiguration)
{
    auto offersZing = screenConfig();
    offersZing.zingAvailable = true;
    offersZing.isMysteryFanGame = false;
    dependency->gamepadStyles->style = GamepadStyle::outlined;
    const auto shown = showScreen(offersZing);
    // The second screen hides the gamepad, so only the first one builds a gamepad flow.
    const auto hidden = showScreen(screenConfig(ProfileDetailOpenFrom::recs, true));

    ASSERT_EQ(dependency->gamepadBuilderDouble->flows.size(), 1U);
    EXPECT_THAT(journal, Contains("gamepad height 80"));
    std::optional<GamepadModuleBridgingConfig> received;
    // The config arrives as a stream; reading stays subscribed for the rest of the test, so
    // received follows later values.
    const auto reading = dependency->gamepadBuilderDouble->configs[0].sink(
        [&](const GamepadModuleBridgingConfig& config) { received = config; });
    ASSERT_TRUE(received.has_value());
    EXPECT_EQ(received->gamepadStyle, GamepadStyle::outlined);
    EXPECT_EQ(received->backgroundGradientColors.size(), 3U);
    // The config offers zing, but the shown user can't be zinged, so the button config says no.
    EXPECT_FALSE(received->zingAvailable) << "Ana cannot receive a zing";

    auto zingable = ana();
    zingable.canZingUser = true;
    std::thread([&] { users->publish(zingable); }).join();

    // No drain precedes this check: the new user's zing permission reaches the gamepad config as
    // soon as it is published.
    EXPECT_TRUE(received->zingAvailable);
}

// The screen makes the share sheet itself: it shares the link, describes the shown profile in its
// event, and goes once it has finished.
TEST_F(ProfileDetailBuilderImpTest, ASharedProfileOpensTheShareSheetAndUpdatesTheUser)
{
    const auto screen = showScreen();

    // Sharing asks the data manager for a link; the request stays pending until the test answers
    // it.
    view()->receiver.lock()->share();
    ASSERT_EQ(dependency->dataManager->shareLinkRequests.size(), 1U);
    dependency->dataManager->shareLinkRequests[0].answer.send(CreateShareLinkResponse{.link = "https://share/u1"});
    dependency->queue->drain();

    ASSERT_EQ(dependency->shareSheets->items.size(), 1U);
    EXPECT_EQ(dependency->shareSheets->items[0]->item().text, "https://share/u1");
    ASSERT_EQ(dependency->navigator->calls.size(), 1U);
    EXPECT_EQ(dependency->navigator->calls[0].kind, "present");
    EXPECT_THAT(dependency->dataManager->userUpdates,
                ElementsAre(std::pair(std::optional<std::string>("u1"), std::string("https://share/u1"))));
    // Once the link has arrived, the loading flag is off again.
    EXPECT_FALSE(viewState()->loadingShareLink);

    // The share-user record for u1 gives the sheet's event the shown profile's details.
    const Result<std::optional<ProfileShareUser>> anasRecord = ProfileShareUser{.userID = "u1", .didZing = true};
    dependency->shareUsers->answer("u1", anasRecord);
    dependency->queue->drain();
    const auto sheet = dependency->shareSheets->views.made[0].view;
    // Finishing, even by cancelling, sends the share event with the shown user's id and lets go of
    // the sheet, which the expired weak pointer confirms.
    sheet.lock()->receiver.lock()->didFinishSharing(
        ProfileShareOutcome{.userActionType = "cancel", .userActionValue = "cancel_button", .completed = false});
    dependency->queue->drain();

    const auto events = dependency->analytics->events();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().typeName, "ProfileDetail.ProfileShare");
    ASSERT_TRUE(events.back().properties.has_value());
    EXPECT_EQ(events.back().properties->value("otherId", ""), "u1");
    EXPECT_TRUE(sheet.expired());
}

TEST_F(ProfileDetailBuilderImpTest, AHiddenProfileCannotBeShared)
{
    const auto screen = showScreen();

    view()->receiver.lock()->share();
    // This 403 answer leads to an alert with the hidden-user message and no share sheet.
    dependency->dataManager->shareLinkRequests[0].answer.send(std::unexpected(Error(APIError{403, "User is hidden"})));
    dependency->queue->drain();

    ASSERT_EQ(dependency->modal->alerts.size(), 1U);
    EXPECT_EQ(dependency->modal->alerts[0].message, "This user has sharing disabled");
    EXPECT_THAT(dependency->shareSheets->items, IsEmpty());
}

TEST_F(ProfileDetailBuilderImpTest, SectionsFollowLateRecordsAndEndWithTheirUserOrTheScreen)
{
    // The screen lives in an inner block so that it is destroyed before the final leak check.
    const LeakTracker tracker;
    {
        const auto screen = showScreen();
        EXPECT_THAT(viewState()->visibleSections, IsEmpty());

        // Section records published after the screen is shown, and off the main thread, still show
        // up after a drain.
        std::thread([&] { publishAnasSections(*dependency); }).join();
        dependency->queue->drain();
        EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio));

        // A bio error hides bio, and a later good record brings it back on the same screen.
        dependency->bio->dataManager->publish("u1", std::unexpected(Error(APIError{500, "Server error"})));
        dependency->queue->drain();
        EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info));
        dependency->bio->dataManager->publish("u1", std::optional<std::string>("Back from the Alps"));
        dependency->queue->drain();
        EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio));

        auto other = ana();
        other.userID = "u2";
        // Switching to u2 drops u1's section views and leaves one info observer, now for the new
        // user.
        users->publish(other);
        dependency->queue->drain();
        EXPECT_THAT(viewState()->visibleSections, IsEmpty());
        EXPECT_EQ(dependency->info->views->made[0].view.lock(), nullptr);
        EXPECT_EQ(dependency->bio->views->made[0].view.lock(), nullptr);
        EXPECT_EQ(*dependency->info->dataManager->liveObservers, 1);

        // Ending the screen, then draining, releases the remaining section observers.
        screen->end();
        dependency->queue->drain();
        EXPECT_EQ(*dependency->info->dataManager->liveObservers, 0);
        EXPECT_EQ(*dependency->bio->dataManager->liveObservers, 0);
    }
    // Runs any work queued while the screen was torn down before nodes are counted.
    dependency->queue->drain();

    EXPECT_TRUE(noLeakedNodes(tracker));
}

TEST_F(ProfileDetailBuilderImpTest, EndingTheScreenLeavesNothingAliveAndNoSubscriptionOpen)
{
    const LeakTracker tracker;
    // Every optional part is made live before ending: both cards, a share sheet, a report flow,
    // the photo viewer for a tapped photo and the gamepad.
    dependency->instagram->isEnabled = true;
    {
        publishAnasSections(*dependency);
        dependency->config->set(ProfileDetail::isInterestsSectionEnabled(), true);
        dependency->config->set(ProfileDetail::isExperiencesSectionEnabled(), true);
        auto screen = showScreen(screenConfig(ProfileDetailOpenFrom::likesYou));
        dependency->config->set(ProfileDetail::isTaglineEnabled(), true);
        dependency->config->set(ProfileDetail::isWhisperEnabled(), true);
        section(Type::instagram).reportLoaded(true);
        dependency->queue->drain();

        const auto receiver = view()->receiver.lock();
        receiver->share();
        dependency->dataManager->shareLinkRequests[0].answer.send(CreateShareLinkResponse{.link = "l"});
        dependency->queue->drain();
        receiver->report();
        // The report flow starts only once the file manager's attachment request completes, which
        // the test does by hand.
        dependency->files->completions[0](ReportAttachments{});
        const auto collectionListener =
            std::dynamic_pointer_cast<InstagramCollectionListener>(section(Type::instagram).builds[0].listener.lock());
        ASSERT_NE(collectionListener, nullptr);
        // Selecting a photo through the instagram builder's listener opens the photo viewer
        // counted below.
        collectionListener->instagramCollectionDidSelectPhoto(0);
        ASSERT_EQ(dependency->gamepadBuilderDouble->flows.size(), 1U);
        ASSERT_EQ(dependency->taglineViews->made.size(), 1U);
        ASSERT_EQ(dependency->whisperViews->made.size(), 1U);
        ASSERT_EQ(dependency->photoViewerViews->made.size(), 1U);
        ASSERT_EQ(dependency->reportBuilder->flows.size(), 1U);
        EXPECT_THAT(viewState()->visibleSections, ElementsAre(Type::info, Type::bio, Type::instagram));

        screen->end();
        dependency->queue->drain();
        // Lets pending navigator transitions complete before the leak check.
        dependency->navigator->finishTransitions();
    }
    dependency->queue->drain();

    EXPECT_TRUE(noLeakedNodes(tracker));
    // The user, config, section data manager and theme observers must all drop to zero once the
    // screen has ended.
    EXPECT_EQ(*users->liveObservers, 0);
    EXPECT_EQ(*dependency->config->liveObservers, 0);
    EXPECT_EQ(*dependency->info->dataManager->liveObservers, 0);
    EXPECT_EQ(*dependency->bio->dataManager->liveObservers, 0);
    EXPECT_EQ(dependency->themes->observerCount(), 0U);
}

} // namespace
