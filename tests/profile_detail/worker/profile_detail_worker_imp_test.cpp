/*
 * Checks ProfileDetailWorkerImp: published profiles wait on ManualMainQueue, and only a drain
 * copies them into the profile subject and the shown user ID. Share requests go to
 * FakeProfileDetailDataManager, which keeps an answer subject per request for the test to fire.
 * Each answer becomes one Result on shareIntents, either a ProfileShareIntent or an error. Page
 * views and user updates carry the shown user ID, and the status bar height comes from the app
 * service frame. The fixture starts the worker and sorts every share outcome into intents or
 * errors.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doubles/data_manager_doubles.h"
#include "doubles/host_doubles.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/api_error.h"
#include "profile_detail/worker/app_service_data_manager_imp.h"
#include "profile_detail/worker/profile_detail_worker_imp.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

using ProfileDetailError = ProfileDetailWorkerImp::ProfileDetailError;

ProfileDetailUser user(const std::string& userID)
{
    return ProfileDetailUser{.userID = userID, .firstName = "Ana"};
}

// A failure that is not the backend's.
struct ConnectionLost {
    bool operator==(const ConnectionLost&) const = default;
};

class ProfileDetailWorkerImpTest : public ::testing::Test {
protected:
    ProfileDetailWorkerImpTest()
    {
        // A 390 by 47 frame, so statusBarHeight must answer 47, the frame's height.
        appService->frame = Rect{.x = 0, .y = 0, .width = 390, .height = 47};
        outcomeSubscription = shareIntents.sink([this](const Result<ProfileShareIntent>& outcome) {
            outcome ? intents.push_back(*outcome) : errors.push_back(outcome.error());
        });
        worker->start();
    }

    // Publishing alone is not enough: the profile reaches the worker only when the main queue is
    // drained.
    void showProfile(const std::string& userID)
    {
        users->publish(user(userID));
        mainQueue->drain();
    }

    const std::shared_ptr<ManualMainQueue> mainQueue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<FakeUserDataManager> users = std::make_shared<FakeUserDataManager>();
    const std::shared_ptr<FakeProfileDetailDataManager> host = std::make_shared<FakeProfileDetailDataManager>();
    const std::shared_ptr<FakeAppService> appService = std::make_shared<FakeAppService>();
    const PassthroughSubject<Result<ProfileShareIntent>> shareIntents;
    const CurrentValueSubject<std::optional<ProfileDetailUser>> profile{std::nullopt};
    std::shared_ptr<ProfileDetailWorkerImp> worker = std::make_shared<ProfileDetailWorkerImp>(
        ObserveProfileDetailUserAction(users), PageViewPhotoAction(host), ProfileShareAction(host),
        UpdateUserAction(host), GetStatusBarHeightSyncAction(std::make_shared<AppServiceDataManagerImp>(appService)),
        shareIntents, profile, mainQueue);
    std::vector<ProfileShareIntent> intents;
    std::vector<Error> errors;
    AnyCancellable outcomeSubscription;
};

TEST_F(ProfileDetailWorkerImpTest, CopiesEveryProfileIntoTheSubjectAndFollowsItsUserID)
{
    std::vector<std::optional<ProfileDetailUser>> seen;
    const auto recording = profile.sink([&](const std::optional<ProfileDetailUser>& value) { seen.push_back(value); });

    users->publish(std::nullopt);
    users->publish(user("u1"));
    mainQueue->drain();
    EXPECT_EQ(worker->userID(), "u1");

    users->publish(std::nullopt);
    mainQueue->drain();

    // Four values: the subject's initial nullopt handed over by sink, then the three published
    // ones, so a repeated nullopt is copied again.
    EXPECT_THAT(seen, ElementsAre(std::nullopt, std::nullopt, user("u1"), std::nullopt));
    EXPECT_EQ(worker->userID(), std::nullopt);
}

TEST_F(ProfileDetailWorkerImpTest, ProfilesFromAnotherThreadReachTheScreenOnTheMainThread)
{
    std::vector<std::thread::id> deliveredOn;
    const auto recording = profile.sink(
        [&](const std::optional<ProfileDetailUser>& /*value*/) { deliveredOn.push_back(std::this_thread::get_id()); });

    std::thread background([this] { users->publish(user("u1")); });
    background.join();
    // The background thread has finished, yet nothing reaches the subject until the queue is
    // drained.
    EXPECT_EQ(profile.value(), std::nullopt);

    mainQueue->drain();
    EXPECT_EQ(profile.value(), user("u1"));
    // Both deliveries, the initial value on subscribing and the drained profile, happen on the
    // test thread.
    EXPECT_THAT(deliveredOn, ElementsAre(std::this_thread::get_id(), std::this_thread::get_id()));
}

TEST_F(ProfileDetailWorkerImpTest, ShareWithoutUserLogsAndRequestsNothing)
{
    const LogCapture capture;

    // No profile has been shown, so the worker has no user ID to share with.
    worker->showShare(Photo{.id = "p1"});

    const auto entries = capture.entries();
    ASSERT_EQ(entries.size(), 1U);
    const auto& entry = entries.front();
    EXPECT_EQ(entry.level, 4);
    EXPECT_EQ(entry.message, "Unexpected - UserID doesn't exist");
    EXPECT_EQ(entry.source.file, "ProfileDetailWorker");
    EXPECT_EQ(entry.source.line, 82);
    EXPECT_EQ(entry.source.function, "showShare(_:)");
    EXPECT_THAT(host->shareLinkRequests, IsEmpty());
    EXPECT_THAT(intents, IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(ProfileDetailWorkerImpTest, ShareLinkBecomesAShareIntentWithThePhoto)
{
    showProfile("u1");
    const Photo photo{.id = "p1"};

    worker->showShare(photo);
    ASSERT_EQ(host->shareLinkRequests.size(), 1U);
    EXPECT_EQ(host->shareLinkRequests[0].userID, "u1");
    // The request stays open until its answer subject sends; only then does an intent appear.
    host->shareLinkRequests[0].answer.send(CreateShareLinkResponse{.link = "https://share/u1"});

    EXPECT_THAT(intents, ElementsAre(ProfileShareIntent(ShareOrigin::profileDetail, photo,
                                                        CreateShareLinkResponse{.link = "https://share/u1"},
                                                        ShareSource::profile)));
    EXPECT_THAT(errors, IsEmpty());
}

struct ShareErrorCase {
    const char* name;
    Error error;
    bool isProfileHidden;
};

class ShareErrorTest : public ProfileDetailWorkerImpTest, public ::testing::WithParamInterface<ShareErrorCase> {};

TEST_P(ShareErrorTest, OnlyTheHiddenUserRefusalBecomesProfileHidden)
{
    showProfile("u1");
    // The photo is optional; a share without one still sends a request.
    worker->showShare(std::nullopt);

    // Only a 403 whose description is "user is hidden", in any letter case, becomes profileHidden;
    // a trailing space, another code or description, or a failure not from the backend passes
    // through unchanged.
    host->shareLinkRequests[0].answer.send(std::unexpected(GetParam().error));

    ASSERT_EQ(errors.size(), 1U);
    if (GetParam().isProfileHidden) {
        EXPECT_EQ(errors[0], Error(ProfileDetailError::profileHidden));
    } else {
        EXPECT_EQ(errors[0], GetParam().error);
    }
    EXPECT_THAT(intents, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Errors, ShareErrorTest,
                         ::testing::Values(ShareErrorCase{"exact", APIError{403, "user is hidden"}, true},
                                           ShareErrorCase{"capitalised", APIError{403, "User Is Hidden"}, true},
                                           ShareErrorCase{"upper_case", APIError{403, "USER IS HIDDEN"}, true},
                                           ShareErrorCase{"other_description", APIError{403, "user is blocked"}, false},
                                           ShareErrorCase{"trailing_space", APIError{403, "user is hidden "}, false},
                                           ShareErrorCase{"other_code", APIError{404, "user is hidden"}, false},
                                           ShareErrorCase{"not_from_backend", ConnectionLost{}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileDetailWorkerImpTest, EachShareRequestPublishesItsOwnOutcome)
{
    showProfile("u1");
    worker->showShare(Photo{.id = "first"});
    worker->showShare(Photo{.id = "second"});
    ASSERT_EQ(host->shareLinkRequests.size(), 2U);

    // Answered in reverse order: each outcome follows its own request, so the intent carries the
    // second photo and the error is the first request's.
    host->shareLinkRequests[1].answer.send(CreateShareLinkResponse{.link = "two"});
    host->shareLinkRequests[0].answer.send(std::unexpected(Error(APIError{500, "down"})));

    ASSERT_EQ(intents.size(), 1U);
    EXPECT_EQ(intents[0].photo(), Photo{.id = "second"});
    EXPECT_THAT(errors, ElementsAre(Error(APIError{500, "down"})));
}

TEST_F(ProfileDetailWorkerImpTest, AnswersArrivingAfterTheWorkerStoppedOrWentAreDropped)
{
    showProfile("u1");
    worker->showShare(std::nullopt);
    worker->stop();
    // Answered after stop, so it is dropped.
    host->shareLinkRequests[0].answer.send(CreateShareLinkResponse{.link = "late"});

    // A second start makes sharing work again; this request's answer comes after the worker is
    // destroyed and is dropped too.
    worker->start();
    worker->showShare(std::nullopt);
    worker.reset();
    host->shareLinkRequests[1].answer.send(CreateShareLinkResponse{.link = "later"});

    EXPECT_THAT(intents, IsEmpty());
}

TEST_F(ProfileDetailWorkerImpTest, RequestsCarryTheShownUserID)
{
    // Before any profile the request goes out with a missing user ID rather than being withheld.
    worker->pageViewPhoto(0);
    showProfile("u1");
    worker->pageViewPhoto(3);
    worker->updateUser("https://share/u1");

    EXPECT_THAT(host->pageViews, ElementsAre(Pair(std::nullopt, 0), Pair("u1", 3)));
    EXPECT_THAT(host->userUpdates, ElementsAre(Pair("u1", "https://share/u1")));
}

TEST_F(ProfileDetailWorkerImpTest, StatusBarHeightIsTheHeightOfTheStatusBarFrame)
{
    EXPECT_EQ(worker->statusBarHeight(), 47);
}

} // namespace
