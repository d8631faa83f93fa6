/*
 * Runs ProfileDetailWorkerImp against a host thread that sends 200 profiles. Meanwhile the test
 * thread acts as the main thread, draining ManualMainQueue and calling pageViewPhoto, which reads
 * the shown user ID, between drains.
 */
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "doubles/data_manager_doubles.h"
#include "doubles/host_doubles.h"
#include "foundations/streams/manual_main_queue.h"
#include "profile_detail/worker/app_service_data_manager_imp.h"
#include "profile_detail/worker/profile_detail_worker_imp.h"

using namespace zeruv;
using namespace zeruv::testing;

namespace {

// The host publishes from its own thread while the main thread runs the screen: the shown user ID
// and the profile subject are only touched on the main thread.
TEST(ProfileDetailWorkerImpConcurrencyTest, ProfilesPublishedOnAnotherThreadAreTakenInOnTheMainThread)
{
    constexpr int profileCount = 200;
    const auto mainQueue = std::make_shared<ManualMainQueue>();
    const auto users = std::make_shared<FakeUserDataManager>();
    const auto host = std::make_shared<FakeProfileDetailDataManager>();
    const CurrentValueSubject<std::optional<ProfileDetailUser>> profile{std::nullopt};
    const auto worker = std::make_shared<ProfileDetailWorkerImp>(
        ObserveProfileDetailUserAction(users), PageViewPhotoAction(host), ProfileShareAction(host),
        UpdateUserAction(host),
        GetStatusBarHeightSyncAction(std::make_shared<AppServiceDataManagerImp>(std::make_shared<FakeAppService>())),
        PassthroughSubject<Result<ProfileShareIntent>>(), profile, mainQueue);
    worker->start();

    std::thread hostThread([&] {
        for (int index = 0; index < profileCount; ++index) {
            // Sent straight into the fake's subject without pause, so sends overlap the drains on
            // the test thread.
            users->users.send(ProfileDetailUser{.userID = std::to_string(index)});
        }
    });
    const std::string last = std::to_string(profileCount - 1);
    // Loops until "199" is taken in; pageViewPhoto reads the user ID here while the host thread
    // may still be sending.
    while (worker->userID() != last) {
        mainQueue->drain();
        worker->pageViewPhoto(0);
    }
    // Joined before the check so no send is still under way.
    hostThread.join();

    // The subject must end on the last profile sent, not an earlier one taken in late.
    EXPECT_EQ(profile.value()->userID, last);
}

} // namespace
