/*
 * Tests ProfileDetailContextImp by pushing values into its input subjects (users, loaded sections,
 * configs, share outcomes, card switches) and calling its methods. It then reads the view-state
 * subject and one shared journal, where the spy flow, fake worker, spy view and spy listener
 * record, in call order, what the context asked of them. ManualMainQueue runs posted work only
 * when a test calls drain(), so each test can tell what the context does at once from what it
 * defers to the main queue. The fixture builds one context with the fake worker, sets its flow and
 * listener, and activates it before every test. Parameterised suites cover view-state derivation,
 * the closing scroll for each action button, both card switches and the action-button
 * configurations.
 */
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "doubles/host_doubles.h"
#include "doubles/spy_view.h"
#include "foundations/node/abstract_worker.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/api_error.h"
#include "profile_detail/context/profile_detail_context_imp.h"
#include "profile_detail/worker/profile_detail_worker.h"
#include "profile_detail/worker/profile_detail_worker_imp.h"
#include "support/profile_detail_fixtures.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

using Type = ProfileSectionType;

// Writes what the context asks of its flow into the journal.
class SpyFlow final : public ProfileDetailFlowInterface {
public:
    // Holds the journal by reference, so the journal must outlive the spy; the fixture ensures
    // this by declaring it first.
    explicit SpyFlow(Journal& journal) : journal_(journal) {}

    void loadSections(const std::string& userID) override { journal_.push_back("load sections for " + userID); }
    // Records every loaded set it is shown. It returns the scripted answer when one is set,
    // otherwise the set's own order; e.g. loaded {info, anthem} comes back as [info, anthem].
    std::vector<ProfileSectionType> updateVisibleSections(const std::set<ProfileSectionType>& loaded) override
    {
        loadedSeen.push_back(loaded);
        return visibleAnswer ? *visibleAnswer : std::vector<ProfileSectionType>(loaded.begin(), loaded.end());
    }
    void attachTagline() override { journal_.push_back("attach tagline"); }
    void detachTagline() override { journal_.push_back("detach tagline"); }
    void attachWhisper() override { journal_.push_back("attach whisper"); }
    void detachWhisper() override { journal_.push_back("detach whisper"); }
    void attachGamepad() override { journal_.push_back("attach gamepad"); }
    void detachGamepad() override { journal_.push_back("detach gamepad"); }
    void showInstagramPhotoViewer(std::optional<Url> photoURL) override
    {
        // An empty URL is journaled as "without a photo", which is what the children-events test
        // expects for an index past the last photo.
        journal_.push_back("show photo viewer " + (photoURL ? photoURL->text() : std::string("without a photo")));
    }
    void dismissInstagramPhotoViewer() override { journal_.push_back("dismiss photo viewer"); }
    void openReporting(const std::string& userID) override { journal_.push_back("open reporting for " + userID); }
    // Keeps the completion rather than running it, so a test can finish the dismissal later and
    // watch what the context does then.
    void dismissReporting(std::function<void()> completion) override
    {
        journal_.push_back(completion ? "dismiss reporting, then notify" : "dismiss reporting");
        reportingDismissals.push_back(std::move(completion));
    }
    void presentShare(const ProfileShareIntent& intent) override
    {
        journal_.push_back("present share");
        presentedIntents.push_back(intent);
    }
    void detachShare() override { journal_.push_back("detach share"); }
    // True journals the hidden-profile alert; false journals the generic share failure.
    void showShareError(bool isProfileHidden) override
    {
        journal_.push_back(isProfileHidden ? "profile hidden alert" : "share failure alert");
    }

    // Left empty, updateVisibleSections echoes the loaded set; set it to force a particular order.
    std::optional<std::vector<ProfileSectionType>> visibleAnswer;
    std::vector<std::set<ProfileSectionType>> loadedSeen;
    std::vector<std::function<void()>> reportingDismissals;
    std::vector<ProfileShareIntent> presentedIntents;

private:
    Journal& journal_;
};

// Goes into the context's worker list and also serves as its ProfileDetailWorker; the workerless
// test shows that action-button taps need it.
class FakeWorker final : public AbstractWorker, public ProfileDetailWorker {
public:
    explicit FakeWorker(Journal& journal) : journal_(journal) {}

    void pageViewPhoto(int index) override { journal_.push_back("page view " + std::to_string(index)); }
    void showShare(const std::optional<Photo>& photo) override
    {
        journal_.push_back("request share link");
        sharedPhotos.push_back(photo);
    }
    void updateUser(const std::string& shareLink) override { journal_.push_back("update user with " + shareLink); }
    // Feeds the closing-scroll offset, e.g. 44 gives -20 and 12 gives -12 in the tests below.
    double statusBarHeight() const override { return statusBar; }
    // Starts empty, so report() does nothing until a test sets an ID.
    std::optional<std::string> userID() const override { return shownUserID; }

    double statusBar = 0;
    std::optional<std::string> shownUserID;
    std::vector<std::optional<Photo>> sharedPhotos;

private:
    Journal& journal_;
};

// User u1 with photo p1, the default user of showScreen.
ProfileDetailUser ana()
{
    return ProfileDetailUser{.userID = "u1", .firstName = "Ana", .photo = Photo{.id = "p1"}};
}

// The sample configuration with only shareProfile overridden.
ProfileDetailConfig configSharing(bool shareProfile)
{
    auto config = fixtures::sampleConfig();
    config.shareProfile = shareProfile;
    return config;
}

class ProfileDetailContextImpTest : public ::testing::Test {
protected:
    // Flow and listener are set before activate, so every later event reaches the spies.
    ProfileDetailContextImpTest()
    {
        context->setFlow(flow);
        context->setListener(listener);
        context->activate();
    }

    // Every context shares the fixture's subjects, view and queue, so a second context built here
    // sees the same streams and writes to the same journal.
    std::shared_ptr<ProfileDetailContextImp> makeContext(std::vector<std::shared_ptr<Worker>> workers)
    {
        return std::make_shared<ProfileDetailContextImp>(view, std::move(workers), users, shareIntents, loadedSections,
                                                         configs, viewStates, taglineSwitch, whisperSwitch, mainQueue);
    }

    // Sends user, sections, then config; the view state appears only once all three are known.
    void showScreen(const std::optional<ProfileDetailUser>& user = ana(), const LoadedSections& sections = {},
                    const ProfileDetailConfig& config = configSharing(true))
    {
        users.send(user);
        loadedSections.send(sections);
        configs.send(config);
    }

    // Members initialise in declaration order, so the journal exists before the spies that keep
    // references to it.
    Journal journal;
    // Posted work waits here until drain() runs it.
    const std::shared_ptr<ManualMainQueue> mainQueue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<SpyView> view = std::make_shared<SpyView>(journal);
    const std::shared_ptr<FakeWorker> worker = std::make_shared<FakeWorker>(journal);
    const std::shared_ptr<SpyFlow> flow = std::make_shared<SpyFlow>(journal);
    const std::shared_ptr<SpyListener> listener = std::make_shared<SpyListener>(journal);
    // Passthrough subjects keep no value; the CurrentValueSubjects below keep their latest value,
    // which tests read with value().
    const PassthroughSubject<std::optional<ProfileDetailUser>> users;
    const PassthroughSubject<Result<ProfileShareIntent>> shareIntents;
    // Starts with no sections reported.
    const CurrentValueSubject<LoadedSections> loadedSections{LoadedSections{}};
    const PassthroughSubject<ProfileDetailConfig> configs;
    // Starts empty, meaning no view state yet.
    const CurrentValueSubject<std::optional<ProfileDetailViewState>> viewStates{std::nullopt};
    const PassthroughSubject<bool> taglineSwitch;
    const PassthroughSubject<bool> whisperSwitch;
    // Declared last so every input already exists when makeContext runs.
    const std::shared_ptr<ProfileDetailContextImp> context = makeContext({worker});
};

// expectedLoaded is the set the flow should last receive; expected is the full view state the
// context should publish.
struct ViewStateCase {
    const char* name;
    std::optional<ProfileDetailUser> user;
    LoadedSections sections;
    bool shareProfile;
    std::set<ProfileSectionType> expectedLoaded;
    ProfileDetailViewState expected;
};

class ViewStateTest : public ProfileDetailContextImpTest, public ::testing::WithParamInterface<ViewStateCase> {};

TEST_P(ViewStateTest, ComesFromProfileLoadedSectionsAndConfiguration)
{
    const auto& param = GetParam();

    showScreen(param.user, param.sections, configSharing(param.shareProfile));

    // Guards the back() call: the flow must have been asked at least once.
    ASSERT_FALSE(flow->loadedSeen.empty());
    EXPECT_EQ(flow->loadedSeen.back(), param.expectedLoaded);
    EXPECT_EQ(viewStates.value(), param.expected);
}

// profile_and_sections: info and anthem are true and bio false, so the flow sees {info, anthem}
// and its echo becomes the visible list. no_profile: a missing user leaves name and photo empty,
// and shareProfile follows the config's false. nothing_loaded: every entry is false, so nothing is
// passed on or visible.
INSTANTIATE_TEST_SUITE_P(Cases, ViewStateTest,
                         ::testing::Values(ViewStateCase{"profile_and_sections",
                                                         ana(),
                                                         {{Type::info, true}, {Type::bio, false}, {Type::anthem, true}},
                                                         true,
                                                         {Type::info, Type::anthem},
                                                         {.firstName = "Ana",
                                                          .loadingShareLink = false,
                                                          .photo = Photo{.id = "p1"},
                                                          .shareProfile = true,
                                                          .visibleSections = {Type::info, Type::anthem}}},
                                           ViewStateCase{"no_profile",
                                                         std::nullopt,
                                                         {{Type::bio, true}},
                                                         false,
                                                         {Type::bio},
                                                         {.firstName = std::nullopt,
                                                          .loadingShareLink = false,
                                                          .photo = std::nullopt,
                                                          .shareProfile = false,
                                                          .visibleSections = {Type::bio}}},
                                           ViewStateCase{"nothing_loaded",
                                                         ana(),
                                                         {{Type::info, false}, {Type::bio, false}},
                                                         true,
                                                         {},
                                                         {.firstName = "Ana",
                                                          .loadingShareLink = false,
                                                          .photo = Photo{.id = "p1"},
                                                          .shareProfile = true,
                                                          .visibleSections = {}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sections arrive as bio then info, but the visible list must follow the flow's answer, info then
// bio.
TEST_F(ProfileDetailContextImpTest, VisibleSectionsAreTheFlowsAnswerInItsOrder)
{
    flow->visibleAnswer = std::vector{Type::info, Type::bio};

    showScreen(ana(), {{Type::bio, true}, {Type::info, true}});

    EXPECT_THAT(viewStates.value()->visibleSections, ElementsAre(Type::info, Type::bio));
}

// Clearing the flow leaves the visible list empty even with a loaded section.
TEST_F(ProfileDetailContextImpTest, WithoutItsFlowNoSectionIsVisible)
{
    context->setFlow({});

    showScreen(ana(), {{Type::info, true}});

    EXPECT_THAT(viewStates.value()->visibleSections, IsEmpty());
}

// User and sections alone publish nothing; the config completes the trio.
TEST_F(ProfileDetailContextImpTest, NoViewStateUntilProfileSectionsAndConfigurationAreAllKnown)
{
    users.send(ana());
    loadedSections.send({{Type::info, true}});
    EXPECT_EQ(viewStates.value(), std::nullopt);

    configs.send(configSharing(true));
    EXPECT_NE(viewStates.value(), std::nullopt);
}

// The six users trace as u1 load, u1 renamed skipped, missing user skipped, u1 again skipped, u2
// load, u1 load. Only a change of ID triggers a load, and an empty user in between does not count
// as one. Nothing is journaled before drain, because loads run on the main queue.
TEST_F(ProfileDetailContextImpTest, LoadsTheSectionsOncePerNewUserID)
{
    auto renamed = ana();
    renamed.firstName = "Anna";
    auto other = ana();
    other.userID = "u2";

    for (const auto& user :
         std::vector<std::optional<ProfileDetailUser>>{ana(), renamed, std::nullopt, ana(), other, ana()}) {
        users.send(user);
    }
    EXPECT_THAT(journal, IsEmpty());

    mainQueue->drain();
    EXPECT_THAT(journal, ElementsAre("load sections for u1", "load sections for u2", "load sections for u1"));
}

// A visibility report leaves loadedSections unchanged until the queue drains; then bio joins info.
TEST_F(ProfileDetailContextImpTest, SectionReportsAreRecordedLaterOnTheMainQueue)
{
    showScreen(ana(), {{Type::info, true}});
    mainQueue->drain();

    context->didUpdateSectionVisibility(Type::bio, true);
    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::info, true}}));

    mainQueue->drain();
    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::info, true}, {Type::bio, true}}));
    EXPECT_THAT(viewStates.value()->visibleSections, ElementsAre(Type::info, Type::bio));

    // Turning info off leaves only bio visible.
    context->didUpdateSectionVisibility(Type::info, false);
    mainQueue->drain();
    EXPECT_THAT(viewStates.value()->visibleSections, ElementsAre(Type::bio));
}

// The drain journals the gamepad attach (done at once on config) and u1's load.
TEST_F(ProfileDetailContextImpTest, AReportStillQueuedWhenTheNextUsersSectionsLoadIsDropped)
{
    showScreen(ana(), {{Type::info, true}});
    mainQueue->drain();
    auto other = ana();
    other.userID = "u2";

    // Switching to u2 posts its load, and a report sent right after is queued behind it.
    users.send(other);
    context->didUpdateSectionVisibility(Type::info, false);
    // When the drain runs u2's load, the queued info=false report is dropped, so loadedSections
    // still shows info as true.
    mainQueue->drain();
    EXPECT_THAT(journal, ElementsAre("attach gamepad", "load sections for u1", "load sections for u2"));
    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::info, true}}));

    // A report sent after that drain is recorded as usual.
    context->didUpdateSectionVisibility(Type::bio, true);
    mainQueue->drain();
    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::info, true}, {Type::bio, true}}));
}

TEST_F(ProfileDetailContextImpTest, ShareShowsTheButtonWaitingUntilTheOutcomeArrives)
{
    showScreen();
    std::vector<bool> loading;
    // The sink first records the current state, whose loading flag is false.
    const auto recording = viewStates.sink([&](const std::optional<ProfileDetailViewState>& state) {
        if (state) {
            loading.push_back(state->loadingShareLink);
        }
    });

    // The worker must receive the shown user's photo p1.
    context->share();
    EXPECT_THAT(worker->sharedPhotos, ElementsAre(Photo{.id = "p1"}));
    shareIntents.send(ProfileShareIntent(ShareOrigin::profileDetail, std::nullopt, std::nullopt, ShareSource::profile));
    // By the time the outcome is sent the flag has turned true, and clearing it waits for the main
    // queue.
    EXPECT_THAT(loading, ElementsAre(false, true));

    mainQueue->drain();
    EXPECT_THAT(loading, ElementsAre(false, true, false));
}

// With no view state yet, share still asks the worker, passing no photo, and creates no view
// state.
TEST_F(ProfileDetailContextImpTest, SharingBeforeAnyViewStateStillRequestsTheLink)
{
    context->share();

    EXPECT_EQ(viewStates.value(), std::nullopt);
    EXPECT_THAT(worker->sharedPhotos, ElementsAre(std::nullopt));
}

// Both intents present the share sheet, but only the one carrying a link updates the user, after
// presenting. All of this waits for the drain.
TEST_F(ProfileDetailContextImpTest, ASharedLinkOpensTheShareSheetAndUpdatesTheUser)
{
    const ProfileShareIntent withLink(ShareOrigin::profileDetail, std::nullopt,
                                      CreateShareLinkResponse{.link = "https://share/u1"}, ShareSource::profile);
    const ProfileShareIntent withoutLink(ShareOrigin::profileDetail, std::nullopt, CreateShareLinkResponse{},
                                         ShareSource::profile);

    shareIntents.send(withLink);
    shareIntents.send(withoutLink);
    EXPECT_THAT(journal, IsEmpty());
    mainQueue->drain();

    EXPECT_THAT(journal, ElementsAre("present share", "update user with https://share/u1", "present share"));
    EXPECT_THAT(flow->presentedIntents, ElementsAre(withLink, withoutLink));
}

// The hidden-profile error gets its own alert; any other error, such as an API 500, gets the
// generic failure alert.
TEST_F(ProfileDetailContextImpTest, ShareFailuresShowTheirAlert)
{
    shareIntents.send(std::unexpected(Error(ProfileDetailWorkerImp::ProfileDetailError::profileHidden)));
    shareIntents.send(std::unexpected(Error(APIError{500, "down"})));
    mainQueue->drain();

    EXPECT_THAT(journal, ElementsAre("profile hidden alert", "share failure alert"));
}

// The first report() finds no user ID and does nothing; only the second opens reporting.
TEST_F(ProfileDetailContextImpTest, ReportOpensTheReportingScreenForTheShownUserOnly)
{
    context->report();
    worker->shownUserID = "u1";
    context->report();

    EXPECT_THAT(journal, ElementsAre("open reporting for u1"));
}

// close reaches the listener and photoPageViewed the worker without any drain.
TEST_F(ProfileDetailContextImpTest, CloseAndPhotoPageViewsPassStraightOn)
{
    context->close();
    context->photoPageViewed(4);

    EXPECT_THAT(journal, ElementsAre("listener close", "page view 4"));
}

struct ClosingCase {
    const char* name;
    // A member pointer to the button handler, invoked on the context, which is such a listener.
    void (GamepadModuleBridgingListener::*tap)();
    const char* notification;
};

class ClosingSequenceTest : public ProfileDetailContextImpTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingSequenceTest, ScrollsToTheTopThenTellsTheHost)
{
    // With a 44-point status bar the scroll goes up 20 points.
    worker->statusBar = 44;

    std::invoke(GetParam().tap, *context);

    ASSERT_EQ(view->scrolls.size(), 1U);
    EXPECT_EQ(view->scrolls[0].offset, (Point{0, -20}));
    EXPECT_EQ(view->scrolls[0].duration, std::chrono::milliseconds(150));
    // The host hears nothing while the scroll is running.
    EXPECT_THAT(journal, IsEmpty());

    // Running the scroll's completion is what sends the button's notification to the listener.
    view->scrolls[0].completion();
    EXPECT_THAT(journal, ElementsAre(GetParam().notification));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ClosingSequenceTest,
    ::testing::Values(ClosingCase{"rewind", &GamepadModuleBridgingListener::gamepadDidTapRewind, "listener rewind"},
                      ClosingCase{"pass", &GamepadModuleBridgingListener::gamepadDidTapPass, "listener pass"},
                      ClosingCase{"zing", &GamepadModuleBridgingListener::gamepadDidTapZing, "listener zing"},
                      ClosingCase{"like", &GamepadModuleBridgingListener::gamepadDidTapLike, "listener like"},
                      ClosingCase{"boost", &GamepadModuleBridgingListener::gamepadDidTapBoost, "listener boost"}),
    [](const auto& info) { return std::string(info.param.name); });

// With a 12-point status bar the scroll goes up only 12.
TEST_F(ProfileDetailContextImpTest, ClosingScrollGoesNoFurtherThanAShortStatusBar)
{
    worker->statusBar = 12;

    context->gamepadDidTapLike();

    ASSERT_EQ(view->scrolls.size(), 1U);
    EXPECT_EQ(view->scrolls[0].offset, (Point{0, -12}));
}

TEST_F(ProfileDetailContextImpTest, WithoutItsWorkerAnActionButtonTapDoesNothing)
{
    // A context built with no workers, sharing the fixture's view and listener.
    const auto workerless = makeContext({});
    workerless->setListener(listener);
    workerless->activate();

    // No scroll is requested and the listener is not told.
    workerless->gamepadDidTapPass();

    EXPECT_THAT(view->scrolls, IsEmpty());
    EXPECT_THAT(journal, IsEmpty());
}

// The listener learns of the completed report only when the dismissal's completion runs.
TEST_F(ProfileDetailContextImpTest, ACompletedReportClosesTheReportingScreenThenTellsTheHost)
{
    context->didCompleteReporting(UserReportCompletion{.reportedUserID = "u1"});
    EXPECT_THAT(journal, ElementsAre("dismiss reporting, then notify"));

    flow->reportingDismissals[0]();
    EXPECT_THAT(journal, ElementsAre("dismiss reporting, then notify", "listener report completed"));
}

// A failed report changes no screen; it writes exactly one log entry.
TEST_F(ProfileDetailContextImpTest, AFailedReportIsOnlyLogged)
{
    const LogCapture capture;

    context->didCompleteReporting(std::unexpected(Error(APIError{500, "report rejected"})));

    EXPECT_THAT(journal, IsEmpty());
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1U);
    // Level, message and source fields must all match exactly what the context logs.
    EXPECT_EQ(entries[0].level, 5);
    EXPECT_EQ(entries[0].message, Error(APIError{500, "report rejected"}).description());
    EXPECT_EQ(entries[0].source.file, "ProfileDetailContext");
    EXPECT_EQ(entries[0].source.line, 239);
    EXPECT_EQ(entries[0].source.function, "didCompleteReporting(_:)");
}

// Cancelling dismisses without a completion, so the listener is never told.
TEST_F(ProfileDetailContextImpTest, LeavingTheReportingScreenClosesItWithoutTellingTheHost)
{
    context->didCancelReporting();

    EXPECT_THAT(journal, ElementsAre("dismiss reporting"));
}

struct SwitchCase {
    const char* name;
    bool isTagline;
    const char* attach;
    const char* detach;
};

class CardSwitchTest : public ProfileDetailContextImpTest, public ::testing::WithParamInterface<SwitchCase> {};

// Two trues in a row attach only once, nothing happens before the drain, and a later false
// detaches.
TEST_P(CardSwitchTest, AttachesOnceOnTheMainQueueAndDetachesWhenTurnedOff)
{
    // Picks the tagline or whisper subject for this case.
    const auto& cardSwitch = GetParam().isTagline ? taglineSwitch : whisperSwitch;

    cardSwitch.send(true);
    cardSwitch.send(true);
    EXPECT_THAT(journal, IsEmpty());
    mainQueue->drain();
    cardSwitch.send(false);
    mainQueue->drain();

    EXPECT_THAT(journal, ElementsAre(GetParam().attach, GetParam().detach));
}

INSTANTIATE_TEST_SUITE_P(Cards, CardSwitchTest,
                         ::testing::Values(SwitchCase{"tagline", true, "attach tagline", "detach tagline"},
                                           SwitchCase{"whisper", false, "attach whisper", "detach whisper"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any one of the three flags set detaches the action buttons; all three clear attaches them. This
// happens as soon as the config is sent, with no drain.
struct ActionButtonsCase {
    const char* name;
    bool hideGamepad;
    bool isCurrentUserProfile;
    bool isPresentingMatch;
    const char* expected;
};

class ActionButtonsTest : public ProfileDetailContextImpTest,
                          public ::testing::WithParamInterface<ActionButtonsCase> {};

TEST_P(ActionButtonsTest, FollowTheConfiguration)
{
    auto config = fixtures::sampleConfig();
    config.hideGamepad = GetParam().hideGamepad;
    config.isCurrentUserProfile = GetParam().isCurrentUserProfile;
    config.isPresentingMatch = GetParam().isPresentingMatch;

    configs.send(config);

    EXPECT_THAT(journal, ElementsAre(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Configurations, ActionButtonsTest,
                         ::testing::Values(ActionButtonsCase{"shown", false, false, false, "attach gamepad"},
                                           ActionButtonsCase{"hidden", true, false, false, "detach gamepad"},
                                           ActionButtonsCase{"own_profile", false, true, false, "detach gamepad"},
                                           ActionButtonsCase{"match", false, false, true, "detach gamepad"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Selecting index 1 shows the second photo's URL; index 2 is past the two photos, so the viewer
// opens without one. Of the later events, only one photo-viewer dismissal and one share detach
// reach the journal.
TEST_F(ProfileDetailContextImpTest, ChildrenEventsReachTheFlow)
{
    auto user = ana();
    // Each photo is a dictionary whose imageURL field supplies the viewer's URL.
    user.instagramPhotos = std::vector<AnyDictionary>{
        *AnyDictionary::fromJson(nlohmann::json::object({{"imageURL", "https://i.example/0.jpg"}})),
        *AnyDictionary::fromJson(nlohmann::json::object({{"imageURL", "https://i.example/1.jpg"}}))};
    users.send(user);
    // The drain runs u1's section load, which is the journal's first entry.
    mainQueue->drain();

    context->instagramCollectionDidSelectPhoto(1);
    context->instagramCollectionDidSelectPhoto(2);
    context->instagramCollectionDidScrollToPage(1);
    context->instagramCollectionDidShowThumbnails(6);
    context->instagramCollectionDidShowPhotos(3);
    context->instagramCollectionDidTapUserName();
    context->instagramPhotoViewerDidTapDismiss();
    context->profileShareDidFinish();

    EXPECT_THAT(journal, ElementsAre("load sections for u1", "show photo viewer https://i.example/1.jpg",
                                     "show photo viewer without a photo", "dismiss photo viewer", "detach share"));
}

} // namespace
