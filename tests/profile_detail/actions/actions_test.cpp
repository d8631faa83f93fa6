/*
 * Checks the small action objects of the profile detail screen; each wraps a data manager and is
 * called like a function. Fakes answer with fixed values or echo their arguments, and a gmock mock
 * records calls in order. Each test therefore shows that an action either returns what its manager
 * gives or forwards its arguments without change.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/just.h"
#include "profile_detail/actions/get_status_bar_height_sync_action.h"
#include "profile_detail/actions/observe_profile_detail_user_action.h"
#include "profile_detail/actions/page_view_photo_action.h"
#include "profile_detail/actions/profile_share_action.h"
#include "profile_detail/actions/update_user_action.h"
#include "section_contract/data/profile_detail_config_data_manager_imp.h"
#include "section_contract/data/get_profile_detail_config_action.h"
#include "section_contract/data/get_profile_detail_config_sync_action.h"
#include "section_contract/data/get_profile_detail_user_sync_action.h"
#include "section_contract/data/observe_user_anthem_action.h"
#include "section_contract/data/observe_user_bio_action.h"
#include "section_contract/data/observe_user_info_action.h"
#include "support/profile_detail_fixtures.h"

namespace zeruv {
namespace {

using ::testing::Eq;
using ::testing::InSequence;
using ::testing::Return;

// The first value a publisher delivers during subscription.
template <class T>
std::optional<T> firstValue(const AnyPublisher<T>& publisher)
{
    // Only the first value is kept; the result stays nullopt if nothing arrives while sink runs.
    std::optional<T> first;
    const AnyCancellable subscription = publisher.sink([&first](const T& value) {
        if (!first) first = value;
    });
    return first;
}

class FakeUserDataManager final : public ProfileDetailUserDataManager {
public:
    explicit FakeUserDataManager(std::optional<ProfileDetailUser> user) : user_(std::move(user)) {}
    // Just hands the stored user to the subscriber during subscription, which firstValue relies
    // on.
    AnyPublisher<std::optional<ProfileDetailUser>> observeUser() override { return Just(user_); }
    std::optional<ProfileDetailUser> getUserSync() override { return user_; }

private:
    std::optional<ProfileDetailUser> user_;
};

class MockProfileDetailDataManager final : public ProfileDetailDataManager {
public:
    MOCK_METHOD((AnyPublisher<Result<CreateShareLinkResponse>>), requestShareLink, (const std::string&), (override));
    MOCK_METHOD(void, pageViewPhoto, (const std::optional<std::string>&, int), (override));
    MOCK_METHOD(void, updateUser, (const std::optional<std::string>&, const std::string&), (override));
};

// Answers every user ID with a record naming that ID, so a wrong ID shows in the result.
class EchoingSectionDataManager final : public ProfileDetailInfoDataManager,
                                        public ProfileDetailBioDataManager,
                                        public ProfileDetailAnthemDataManager {
public:
    AnyPublisher<Result<std::optional<ProfileDetailUserInfo>>> observeInfo(const std::string& userID) override
    {
        return Just(Result<std::optional<ProfileDetailUserInfo>>(
            ProfileDetailUserInfo{.firstName = userID, .badgeColor = Color::white()}));
    }
    AnyPublisher<Result<std::optional<std::string>>> observeBio(const std::string& userID) override
    {
        return Just(Result<std::optional<std::string>>("bio of " + userID));
    }
    AnyPublisher<Result<std::optional<ProfileDetailAnthem>>> observeAnthem(const std::string& userID) override
    {
        // The ID goes into the track name, where the anthem test looks for it.
        return Just(Result<std::optional<ProfileDetailAnthem>>(ProfileDetailAnthem{.track = {.name = userID}}));
    }
};

TEST(ProfileDetailUserActions, ReturnWhatTheDataManagerHas)
{
    // Only the ID and first name are set, and both the published and the synchronous action must
    // return this user unchanged.
    const ProfileDetailUser user{.userID = "u1", .firstName = "Ada"};
    const auto dataManager = std::make_shared<FakeUserDataManager>(user);

    // The published value is itself optional, so the expected first value is wrapped twice.
    EXPECT_EQ(firstValue(ObserveProfileDetailUserAction(dataManager)()),
              std::optional<std::optional<ProfileDetailUser>>(user));
    EXPECT_EQ(GetProfileDetailUserSyncAction(dataManager)(), user);
}

TEST(ProfileDetailConfigActions, ReturnTheConfiguration)
{
    const auto dataManager = std::make_shared<ProfileDetailConfigDataManagerImp>(fixtures::sampleConfig());

    // The same sample configuration goes in and must come out of both the published and the
    // synchronous action.
    EXPECT_EQ(firstValue(GetProfileDetailConfigAction(dataManager)()), fixtures::sampleConfig());
    EXPECT_EQ(GetProfileDetailConfigSyncAction(dataManager)(), fixtures::sampleConfig());
}

TEST(ProfileDetailRequestActions, PassTheirArgumentsUnchanged)
{
    const auto dataManager = std::make_shared<MockProfileDetailDataManager>();
    const Result<CreateShareLinkResponse> link = CreateShareLinkResponse{.link = "https://share/u1"};
    {
        // InSequence makes the calls below expected in exactly this order, so an action that calls
        // its manager twice or out of turn fails.
        InSequence inOrder;
        // A missing user ID must reach the manager as nullopt, not as an empty string.
        EXPECT_CALL(*dataManager, pageViewPhoto(Eq(std::nullopt), 0));
        EXPECT_CALL(*dataManager, pageViewPhoto(Eq("u1"), 3));
        // The mock returns the link once, and the share action must pass that publisher's value
        // back.
        EXPECT_CALL(*dataManager, requestShareLink("u1")).WillOnce(Return(Just(link)));
        EXPECT_CALL(*dataManager, updateUser(Eq(std::nullopt), "https://share/u0"));
        EXPECT_CALL(*dataManager, updateUser(Eq("u1"), "https://share/u1"));
    }

    const PageViewPhotoAction pageViewPhoto(dataManager);
    const ProfileShareAction profileShare(dataManager);
    const UpdateUserAction updateUser(dataManager);
    pageViewPhoto(std::nullopt, 0);
    pageViewPhoto("u1", 3);
    EXPECT_EQ(firstValue(profileShare("u1")), link);
    updateUser(std::nullopt, "https://share/u0");
    updateUser("u1", "https://share/u1");
}

TEST(SectionObserveActions, AskForTheGivenUser)
{
    const auto dataManager = std::make_shared<EchoingSectionDataManager>();

    // Asking for u7 must give a record whose first name is u7, so a different ID would show as a
    // different name.
    const auto info = firstValue(ObserveUserInfoAction(dataManager)("u7"));
    // The first value, its result and the optional inside must all be present before firstName is
    // read.
    ASSERT_TRUE(info && info->has_value() && info->value());
    EXPECT_EQ(info->value()->firstName, "u7");

    EXPECT_EQ(firstValue(ObserveUserBioAction(dataManager)("u7")), Result<std::optional<std::string>>("bio of u7"));

    const auto anthem = firstValue(ObserveUserAnthemAction(dataManager)("u7"));
    ASSERT_TRUE(anthem && anthem->has_value() && anthem->value());
    EXPECT_EQ(anthem->value()->track.name, "u7");
}

TEST(GetStatusBarHeightSyncAction, ReturnsTheHeight)
{
    class FixedAppService final : public AppServiceDataManager {
    public:
        double getStatusBarHeightSync() override { return 47; }
    };
    // The action returns the service's height unchanged, here 47.
    EXPECT_EQ(GetStatusBarHeightSyncAction(std::make_shared<FixedAppService>())(), 47);
}

} // namespace
} // namespace zeruv
