/*
 * Exercises ProfileDetailAnalyticsImp built from a provider that wraps a recording analytics
 * service and from the current-user subject. The fixture wires these once per test, so events
 * tracked through provider() land in the fixture's service record, and userStream() relays what
 * the subject holds.
 */
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/current_value_subject.h"
#include "host/analytics/recording_analytics_service.h"
#include "profile_detail/analytics/profile_detail_analytics_imp.h"
#include "profile_detail/analytics/profile_detail_analytics_provider_imp.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ProfileDetailAnalyticsImpTest : public ::testing::Test {
protected:
    // Shared with the provider below, so the test can read what the analytics sent.
    std::shared_ptr<RecordingAnalyticsService> service = std::make_shared<RecordingAnalyticsService>();
    CurrentValueSubject<User> currentUser{User{"me"}};
    std::shared_ptr<ProfileDetailAnalytics> analytics = std::make_shared<ProfileDetailAnalyticsImp>(
        std::make_shared<ProfileDetailAnalyticsProviderImp>(service), currentUser);
};

TEST_F(ProfileDetailAnalyticsImpTest, SendsThroughItsProvider)
{
    // Exactly one recorded event shows that provider() reaches the provider built over the
    // fixture's service.
    analytics->provider().trackMyProfileView();

    ASSERT_EQ(service->events().size(), 1U);
    EXPECT_EQ(service->events().front().typeName, "ProfileDetail.ProfileView");
}

// Starting and stopping neither send events nor end what others receive from the user stream.
TEST_F(ProfileDetailAnalyticsImpTest, UserStreamFollowsItsSubjectAcrossStartAndStop)
{
    std::vector<std::string> ids;
    const AnyCancellable subscription =
        analytics->userStream().sink([&ids](const User& user) { ids.push_back(user.id); });

    currentUser.send(User{"me again"});
    analytics->start();
    EXPECT_TRUE(analytics->isWorking());
    analytics->stop();
    currentUser.send(User{"someone else"});

    // The sink gets the subject's value held at subscription, then each value sent afterwards,
    // including the one sent after stop().
    EXPECT_THAT(ids, ElementsAre("me", "me again", "someone else"));
    EXPECT_THAT(service->events(), IsEmpty());
}

} // namespace
} // namespace zeruv
