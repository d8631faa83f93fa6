/*
 * Tests ProfileDetailFlowImp against fakes that all append to one shared `journal`. The flow
 * builds, attaches and ends a profile screen's sections, cards, action buttons and modal children.
 * The fixture wires every child builder, the navigator and the spy view to that journal, starts
 * the flow, then clears the journal. Each test therefore sees only the entries its own calls
 * cause. Journal order checks the sequence of view changes, child starts and ends, and navigator
 * calls. The builders' records check the user, listener and inputs each child was built with.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doubles/child_flow_doubles.h"
#include "doubles/host_doubles.h"
#include "doubles/spy_view.h"
#include "foundations/streams/log.h"
#include "host/api_error.h"
#include "profile_detail/flow/profile_detail_flow_imp.h"
#include "sections/whisper/support/recording_whisper_info_view_model.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

using Type = ProfileSectionType;

// The screen's logic as far as the flow needs it: the listener it hands to every child.
class StubScreenContext final : public AbstractContext, public ProfileDetailContextInterface {
public:
    // The tests use this object only as the listener identity, compared with the weak pointers the
    // builders record.
    StubScreenContext() : AbstractContext({}) {}

    // Every callback is a no-op: the tests assert on builders and the journal, not on what the
    // context hears.
    void didUpdateSectionVisibility(ProfileSectionType /*type*/, bool /*isLoaded*/) override {}
    void profileShareDidFinish() override {}
    void instagramCollectionDidSelectPhoto(int /*index*/) override {}
    void instagramCollectionDidScrollToPage(int /*page*/) override {}
    void instagramCollectionDidShowThumbnails(int /*count*/) override {}
    void instagramCollectionDidShowPhotos(int /*count*/) override {}
    void instagramCollectionDidTapUserName() override {}
    void instagramPhotoViewerDidTapDismiss() override {}
    void gamepadDidTapRewind() override {}
    void gamepadDidTapPass() override {}
    void gamepadDidTapZing() override {}
    void gamepadDidTapLike() override {}
    void gamepadDidTapBoost() override {}
    void didCancelReporting() override {}
    void didCompleteReporting(const Result<UserReportCompletion>& /*result*/) override {}
};

// Hands the flow whatever builders a test puts in `builders`, in that order; loadSections reads
// it, so a test may replace the list after start().
class FakeSectionPluginList final : public ProfileSectionPluginList {
public:
    std::vector<std::shared_ptr<ProfileSectionBuilder>> createAll() override { return builders; }

    std::vector<std::shared_ptr<ProfileSectionBuilder>> builders;
};

// Offers `builder` while enabled.
template <class PluginInterfaceT, class Builder>
class FakeCardPlugin final : public PluginInterfaceT {
public:
    explicit FakeCardPlugin(std::shared_ptr<Builder> cardBuilder) : builder(std::move(cardBuilder)) {}

    // Returns the same builder on every enabled call; that builder's own records show how many
    // flows were built from it.
    std::optional<std::shared_ptr<Builder>> create(const std::monostate& /*state*/) override
    {
        if (!isEnabled) {
            return std::nullopt;
        }
        return builder;
    }

    // Tests clear this before attaching, to check that a disabled plugin yields no card.
    bool isEnabled = true;
    std::shared_ptr<Builder> builder;
};

using FakeTaglinePlugin = FakeCardPlugin<ProfileTaglinePlugin, ProfileTaglineBuilder>;
using FakeWhisperPlugin = FakeCardPlugin<ProfileWhisperPlugin, ProfileWhisperBuilder>;

class ProfileDetailFlowImpTest : public ::testing::Test {
protected:
    // The three default sections are set before start(), and the journal is cleared afterwards so
    // that nothing logged at start-up reaches a test's expectations.
    ProfileDetailFlowImpTest()
    {
        sectionList->builders = {info, bio, anthem};
        flow->start();
        journal.clear();
    }

    // Locks the weak pointer of the flow most recently built by `builder`, so that builder must
    // have built at least once and its flow must still be alive.
    std::shared_ptr<ViewControllable> sectionView(const FakeSectionBuilder& builder) const
    {
        return builder.builds.back().flow.lock()->viewControllable();
    }

    template <class Flow>
    static std::shared_ptr<ViewControllable> viewOf(const std::weak_ptr<Flow>& flow)
    {
        return flow.lock()->viewControllable();
    }

    // Shared by every fake and by the spy view, so its order is the global order of events across
    // all children.
    Journal journal;
    const std::shared_ptr<SpyView> view = std::make_shared<SpyView>(journal);
    const std::shared_ptr<StubScreenContext> context = std::make_shared<StubScreenContext>();
    // Starts empty; loadSections publishes each section's initial loaded flag into it.
    const CurrentValueSubject<LoadedSections> loadedSections{LoadedSections{}};
    // The bool is the section's initial loaded flag: info and bio start true and anthem false, as
    // the expected LoadedSections in the first test shows.
    const std::shared_ptr<FakeSectionBuilder> info = std::make_shared<FakeSectionBuilder>(Type::info, true, journal);
    const std::shared_ptr<FakeSectionBuilder> bio = std::make_shared<FakeSectionBuilder>(Type::bio, true, journal);
    const std::shared_ptr<FakeSectionBuilder> anthem =
        std::make_shared<FakeSectionBuilder>(Type::anthem, false, journal);
    const std::shared_ptr<FakeSectionPluginList> sectionList = std::make_shared<FakeSectionPluginList>();
    const std::shared_ptr<FakeTaglineBuilder> taglineBuilder = std::make_shared<FakeTaglineBuilder>(journal);
    const std::shared_ptr<FakeTaglinePlugin> taglinePlugin = std::make_shared<FakeTaglinePlugin>(taglineBuilder);
    const std::shared_ptr<FakeWhisperBuilder> whisperBuilder = std::make_shared<FakeWhisperBuilder>(journal);
    const std::shared_ptr<FakeWhisperPlugin> whisperPlugin = std::make_shared<FakeWhisperPlugin>(whisperBuilder);
    const std::shared_ptr<WhisperInfoViewModel> whisperViewModel =
        std::make_shared<RecordingWhisperInfoViewModel>("See you at the crag");
    const std::shared_ptr<FakeShareBuilder> shareBuilder = std::make_shared<FakeShareBuilder>(journal);
    const std::shared_ptr<FakePhotoViewerBuilder> viewerBuilder = std::make_shared<FakePhotoViewerBuilder>(journal);
    const std::shared_ptr<FakeReportBuilder> reportBuilder = std::make_shared<FakeReportBuilder>(journal);
    const std::shared_ptr<StubReportingViewFactory> reportingViews = std::make_shared<StubReportingViewFactory>();
    // 88 is the height the gamepad fake reports; it appears in the journal as "gamepad height 88".
    const std::shared_ptr<FakeGamepadBuilder> gamepadBuilder = std::make_shared<FakeGamepadBuilder>(88, journal);
    const CurrentValueSubject<GamepadModuleBridgingConfig> gamepadConfig{GamepadModuleBridgingConfig{}};
    const std::shared_ptr<FakeFileManager> files = std::make_shared<FakeFileManager>();
    const std::shared_ptr<RecordingNavigator> navigator = std::make_shared<RecordingNavigator>(journal);
    const std::shared_ptr<RecordingModalWindow> modalWindow = std::make_shared<RecordingModalWindow>();
    const std::shared_ptr<RecordingTranslationBundle> translations = std::make_shared<RecordingTranslationBundle>();
    // Declared last, so every member it receives is already constructed.
    const std::shared_ptr<ProfileDetailFlowImp> flow =
        std::make_shared<ProfileDetailFlowImp>(context, view,
                                               ProfileDetailFlowImp::Children{
                                                   .profileSectionPluginList = sectionList,
                                                   .loadedSectionsSubject = loadedSections,
                                                   .instagramPhotoViewerBuilder = viewerBuilder,
                                                   .profileShareBuilder = shareBuilder,
                                                   .reportingBuilder = reportBuilder,
                                                   .reportingViewControllableFactory = reportingViews,
                                                   .fileManager = files,
                                                   .modalWindow = modalWindow,
                                                   .viewControllableNavigator = navigator,
                                                   .profileTaglinePlugin = taglinePlugin,
                                                   .profileWhisperPlugin = whisperPlugin,
                                                   .whisperViewModel = whisperViewModel,
                                                   .gamepadBuilder = gamepadBuilder,
                                                   .gamepadConfig = gamepadConfig,
                                                   .translationBundle = translations,
                                               });
};

TEST_F(ProfileDetailFlowImpTest, LoadingBuildsTheEnabledSectionsAndPublishesTheirInitialFlags)
{
    // Loading builds each section once, for u1 and with the context as listener, including anthem
    // whose flag is false. It attaches and starts nothing, so the journal stays empty.
    flow->loadSections("u1");

    for (const auto& builder : {info, bio, anthem}) {
        ASSERT_EQ(builder->builds.size(), 1U);
        EXPECT_EQ(builder->builds[0].userID, "u1");
        EXPECT_EQ(builder->builds[0].listener.lock(), context);
    }
    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::info, true}, {Type::bio, true}, {Type::anthem, false}}));
    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ProfileDetailFlowImpTest, VisibleSectionsKeepThePluginOrderAndRunOnlyWhileVisible)
{
    flow->loadSections("u1");

    // Visible sections come back in plugin-list order, not in the order asked for: {anthem, info}
    // gives info, then anthem.
    EXPECT_THAT(flow->updateVisibleSections({Type::anthem, Type::info}), ElementsAre(Type::info, Type::anthem));
    EXPECT_THAT(view->sections, ElementsAre(sectionView(*info), sectionView(*anthem)));
    EXPECT_THAT(journal, ElementsAre("info of u1 started", "anthem of u1 started"));

    journal.clear();
    // Switching to {bio, info} starts only bio and ends anthem. The new section starts before the
    // dropped one ends, and info keeps running, so it logs nothing.
    EXPECT_THAT(flow->updateVisibleSections({Type::bio, Type::info}), ElementsAre(Type::info, Type::bio));
    EXPECT_THAT(view->sections, ElementsAre(sectionView(*info), sectionView(*bio)));
    EXPECT_THAT(journal, ElementsAre("bio of u1 started", "anthem of u1 ended"));
}

TEST_F(ProfileDetailFlowImpTest, ANewUserEndsThePreviousUsersSections)
{
    flow->loadSections("u1");
    flow->updateVisibleSections({Type::info});
    // Overwrites the published flags, so the reload below can be seen replacing them with fresh
    // initial values.
    loadedSections.send({{Type::info, true}, {Type::bio, true}});

    // Reloading ends u1's running info section and rebuilds every section for u2; the flags return
    // to info true, bio true, anthem false.
    flow->loadSections("u2");

    EXPECT_THAT(journal, ElementsAre("info of u1 started", "info of u1 ended"));
    EXPECT_EQ(info->builds.back().userID, "u2");
    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::info, true}, {Type::bio, true}, {Type::anthem, false}}));
}

TEST_F(ProfileDetailFlowImpTest, ASecondSectionOfOneTypeIsLoggedAndLeftOut)
{
    // A second builder of type bio with a different flag; the flow keeps the first bio builder and
    // leaves this one out.
    const auto secondBio = std::make_shared<FakeSectionBuilder>(Type::bio, false, journal);
    sectionList->builders = {bio, secondBio};
    const LogCapture capture;

    flow->loadSections("u1");

    EXPECT_EQ(loadedSections.value(), (LoadedSections{{Type::bio, true}}));
    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1U);
    // Exactly one log entry, at level 4, and the published flags carry only the first bio's true.
    EXPECT_EQ(entries[0].level, 4);
    EXPECT_THAT(flow->updateVisibleSections({Type::bio}), ElementsAre(Type::bio));
    EXPECT_THAT(view->sections, ElementsAre(sectionView(*bio)));
}

TEST_F(ProfileDetailFlowImpTest, TheTaglineCardIsAttachedOnceAndItsViewRemovedBeforeItEnds)
{
    flow->attachTagline();
    // The second attach is ignored: only one tagline flow is ever built.
    flow->attachTagline();
    ASSERT_EQ(taglineBuilder->flows.size(), 1U);
    EXPECT_EQ(taglineBuilder->listeners[0].lock(), context);
    EXPECT_EQ(view->tagline, viewOf(taglineBuilder->flows[0]));

    // Detaching removes the view before ending the flow; the repeated detach adds nothing to the
    // journal.
    flow->detachTagline();
    flow->detachTagline();

    EXPECT_THAT(journal, ElementsAre("insert tagline view", "tagline started", "remove tagline view", "tagline ended"));
    EXPECT_EQ(view->tagline, nullptr);
}

TEST_F(ProfileDetailFlowImpTest, ADisabledCardPluginAttachesNothing)
{
    // With both plugins returning nullopt, neither card builds, inserts a view or starts.
    taglinePlugin->isEnabled = false;
    whisperPlugin->isEnabled = false;

    flow->attachTagline();
    flow->attachWhisper();

    EXPECT_THAT(journal, IsEmpty());
}

TEST_F(ProfileDetailFlowImpTest, TheNoteCardFadesInWithTheHostsNoteAndLeavesLikeTheTagline)
{
    // Unlike the tagline, this view is inserted animated, and the builder receives the view model
    // passed in through Children.
    flow->attachWhisper();
    flow->attachWhisper();
    ASSERT_EQ(whisperBuilder->flows.size(), 1U);
    EXPECT_EQ(whisperBuilder->viewModels[0], whisperViewModel);

    flow->detachWhisper();

    EXPECT_THAT(journal,
                ElementsAre("insert whisper view animated", "whisper started", "remove whisper view", "whisper ended"));
}

TEST_F(ProfileDetailFlowImpTest, TheActionButtonsTakeTheirHeightAndGiveItBack)
{
    flow->attachGamepad();
    flow->attachGamepad();
    ASSERT_EQ(gamepadBuilder->flows.size(), 1U);
    EXPECT_EQ(gamepadBuilder->listeners[0].lock(), context);
    std::vector<GamepadModuleBridgingConfig> seen;
    const auto recording =
        gamepadBuilder->configs[0].sink([&](const GamepadModuleBridgingConfig& config) { seen.push_back(config); });
    gamepadConfig.send(GamepadModuleBridgingConfig{.zingAvailable = true});
    EXPECT_EQ(seen.size(), 2U);

    // Detaching gives the height back by reporting 0, then removes the view and ends the flow; the
    // second detach adds nothing.
    flow->detachGamepad();
    flow->detachGamepad();

    EXPECT_THAT(journal, ElementsAre("add gamepad view", "gamepad height 88", "gamepad started", "gamepad height 0",
                                     "remove gamepad view", "gamepad ended"));
}

TEST_F(ProfileDetailFlowImpTest, ThePhotoViewerCoversTheScreenAndReplacesOneAlreadyShown)
{
    // The viewer is presented full-screen with a vertical cover transition.
    flow->showInstagramPhotoViewer(Url::parse("https://i.example/3.jpg"));
    ASSERT_EQ(viewerBuilder->flows.size(), 1U);
    EXPECT_EQ(viewerBuilder->photoURLs[0], Url::parse("https://i.example/3.jpg"));
    const auto first = viewOf(viewerBuilder->flows[0]);
    EXPECT_EQ(first->modalPresentation().style, ModalPresentationStyle::fullScreen);
    EXPECT_EQ(first->modalPresentation().transition, ModalTransitionStyle::coverVertical);

    // Showing again while a viewer is up first dismisses the old one without animation and ends
    // it, then builds and presents a new one; nullopt is accepted as the photo.
    flow->showInstagramPhotoViewer(std::nullopt);
    flow->dismissInstagramPhotoViewer();

    EXPECT_THAT(journal, ElementsAre("photo viewer started", "present", "dismiss", "photo viewer ended",
                                     "photo viewer started", "present", "dismiss", "photo viewer ended"));
    // Four calls: present, unanimated dismiss of the first viewer, present of the second, and an
    // animated dismiss from dismissInstagramPhotoViewer.
    ASSERT_EQ(navigator->calls.size(), 4U);
    EXPECT_EQ(navigator->calls[1].view.lock(), first);
    EXPECT_FALSE(navigator->calls[1].animated);
    EXPECT_NE(navigator->calls[2].view.lock(), first);
    EXPECT_TRUE(navigator->calls[3].animated);
}

TEST_F(ProfileDetailFlowImpTest, WhatTheScreenPresentedLeavesWithIt)
{
    flow->presentShare(
        ProfileShareIntent(ShareOrigin::profileDetail, std::nullopt, std::nullopt, ShareSource::profile));
    flow->showInstagramPhotoViewer(std::nullopt);
    const auto share = viewOf(shareBuilder->flows[0]);
    const auto viewer = viewOf(viewerBuilder->flows[0]);
    // Counting the calls made so far lets the loop below inspect only the dismissals that end()
    // causes.
    const auto presentedBefore = navigator->calls.size();

    flow->end();

    ASSERT_EQ(navigator->calls.size(), presentedBefore + 2);
    std::vector<std::shared_ptr<ViewControllable>> dismissed;
    for (auto call = navigator->calls.begin() + static_cast<std::ptrdiff_t>(presentedBefore);
         call != navigator->calls.end(); ++call) {
        EXPECT_EQ(call->kind, "dismiss");
        EXPECT_FALSE(call->animated);
        dismissed.push_back(call->view.lock());
    }
    // end() dismisses both presented children without animation, in no fixed order, and ends each.
    EXPECT_THAT(dismissed, ::testing::UnorderedElementsAre(share, viewer));
    EXPECT_THAT(journal, Contains("share ended"));
    EXPECT_THAT(journal, Contains("photo viewer ended"));
}

TEST_F(ProfileDetailFlowImpTest, ReportingWaitsForItsFilesThenReplacesTheShareSheet)
{
    flow->presentShare(
        ProfileShareIntent(ShareOrigin::profileDetail, std::nullopt, std::nullopt, ShareSource::profile));
    // Reporting first requests attachments for the user from the file manager; nothing is built
    // until that request completes.
    flow->openReporting("u1");
    ASSERT_EQ(files->requests.size(), 1U);
    EXPECT_EQ(files->requests[0].userID, "u1");
    journal.clear();

    // A failed request drops this attempt: no report is built and the share sheet is not
    // dismissed.
    files->completions[0](std::unexpected(Error(APIError{500, "disk full"})));
    EXPECT_THAT(journal, IsEmpty());

    flow->openReporting("u1");
    // A second attempt makes a new request. Its success dismisses and ends the share sheet, then
    // builds, starts and presents reporting with the attachments and the reporting view factory.
    files->completions[1](ReportAttachments{.filePaths = {"/tmp/log.txt"}});

    ASSERT_EQ(reportBuilder->builds.size(), 1U);
    EXPECT_EQ(reportBuilder->builds[0].userID, "u1");
    EXPECT_EQ(reportBuilder->builds[0].attachments, ReportAttachments{.filePaths = {"/tmp/log.txt"}});
    EXPECT_EQ(reportBuilder->builds[0].viewFactory, reportingViews);
    EXPECT_EQ(reportBuilder->listeners[0].lock(), context);
    EXPECT_THAT(journal, ElementsAre("dismiss", "share ended", "report started", "present"));
}

TEST_F(ProfileDetailFlowImpTest, DismissingReportingEndsItOnceOffScreenThenRunsTheCompletion)
{
    flow->openReporting("u1");
    files->completions[0](ReportAttachments{});
    journal.clear();

    // Dismissing only starts the navigator transition; the report flow ends, and then the
    // completion runs, once that transition finishes.
    flow->dismissReporting([&] { journal.push_back("completion"); });
    EXPECT_THAT(journal, ElementsAre("dismiss"));

    navigator->finishTransitions();
    EXPECT_THAT(journal, ElementsAre("dismiss", "report ended", "completion"));
}

TEST_F(ProfileDetailFlowImpTest, ANewShareSheetWaitsForTheOldOneToGo)
{
    const ProfileShareIntent first(ShareOrigin::profileDetail, Photo{.id = "1"}, std::nullopt, ShareSource::profile);
    const ProfileShareIntent second(ShareOrigin::profileDetail, Photo{.id = "2"}, std::nullopt, ShareSource::profile);

    flow->presentShare(first);
    // The second intent is not built while the first sheet is shown: the first is dismissed and
    // the second waits.
    flow->presentShare(second);
    EXPECT_THAT(shareBuilder->intents, ElementsAre(first));
    EXPECT_THAT(journal, ElementsAre("share started", "present", "dismiss"));

    // When the dismiss transition finishes, the first sheet ends and the second is built, started
    // and presented.
    navigator->finishTransitions();
    // detachShare ends the second sheet without a navigator dismiss, so the journal ends on "share
    // ended".
    flow->detachShare();

    EXPECT_THAT(shareBuilder->intents, ElementsAre(first, second));
    EXPECT_THAT(journal, ElementsAre("share started", "present", "dismiss", "share ended", "share started", "present",
                                     "share ended"));
    // Both the first present and its dismiss are animated.
    EXPECT_TRUE(navigator->calls[0].animated);
    EXPECT_TRUE(navigator->calls[1].animated);
}

// One row per share-error alert. `name` becomes the instance's test-name suffix. The keys are what
// the flow looks up, and title and message are both the text passed with each lookup and the text
// expected in the alert.
struct AlertCase {
    const char* name;
    bool isProfileHidden;
    const char* titleKey;
    const char* title;
    const char* messageKey;
    const char* message;
};

class ShareAlertTest : public ProfileDetailFlowImpTest, public ::testing::WithParamInterface<AlertCase> {};

TEST_P(ShareAlertTest, SaysWhyThereIsNoLinkWithOneOKButton)
{
    const auto& param = GetParam();

    // The flag picks the wording: a hidden profile gives the sharing-disabled text, and anything
    // else gives the network-failure text.
    flow->showShareError(param.isProfileHidden);

    ASSERT_EQ(modalWindow->alerts.size(), 1U);
    const auto& alert = modalWindow->alerts[0];
    EXPECT_EQ(alert.title, param.title);
    EXPECT_EQ(alert.message, param.message);
    ASSERT_EQ(alert.actions.size(), 1U);
    EXPECT_EQ(alert.actions[0].title, "OK");
    EXPECT_EQ(alert.actions[0].style, AlertActionStyle::standard);
    EXPECT_FALSE(alert.actions[0].handler);
    using Lookup = std::tuple<std::string, std::string, std::string>;
    // The title is looked up before the message.
    EXPECT_THAT(translations->lookups, ElementsAre(Lookup{param.titleKey, param.title, "Localized"},
                                                   Lookup{param.messageKey, param.message, "Localized"}));
}

// The last lambda names each instance after its row, giving, for example,
// Cases/ShareAlertTest.SaysWhyThereIsNoLinkWithOneOKButton/profile_hidden.
INSTANTIATE_TEST_SUITE_P(Cases, ShareAlertTest,
                         ::testing::Values(AlertCase{"profile_hidden", true, "common.error", "Error",
                                                     "profile.sharingDisabled", "This user has sharing disabled"},
                                           AlertCase{"other_failure", false, "common.networkFailureTitle",
                                                     "Something went wrong", "common.networkFailureMessage",
                                                     "Please try again."}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileDetailFlowImpTest, TransitionStepsGoToTheView)
{
    // The handles wrap throwaway ints; only the forwarding to the view is checked.
    flow->setUpCardTransition(ViewHandle(std::make_shared<int>(1)), ImageHandle(std::make_shared<int>(2)));
    flow->finishAppearing();
    flow->showPhotos();
    flow->hidePhotos();
    flow->prepareToAppear();
    // finishDisappearing leaves no journal entry, so the expected list ends at "prepare to
    // appear".
    flow->finishDisappearing();

    EXPECT_THAT(journal, ElementsAre("set up card transition", "finish appearing", "show photos", "hide photos",
                                     "prepare to appear"));
}

} // namespace
