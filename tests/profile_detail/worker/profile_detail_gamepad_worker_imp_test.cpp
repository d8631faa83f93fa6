/*
 * Checks that a started ProfileDetailGamepadWorkerImp combines its inputs into one
 * GamepadModuleBridgingConfig held in a CurrentValueSubject. The inputs are the latest
 * configuration, the latest observed profile, the deck flag of ProfileThemeConfig, the style
 * provider and the theme context. Tests send configurations through ChangingConfigDataManager and
 * profiles through FakeUserDataManager, then read the subject's newest value. A record appears
 * only once a profile is known, and each later configuration or profile makes a new one. Both stop
 * and destruction must cancel every observer.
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
#include "profile_detail/worker/profile_detail_gamepad_worker_imp.h"
#include "support/profile_detail_fixtures.h"
#include "theme/fake_theme_context.h"

using ::testing::ElementsAre;
using namespace zeruv;
using namespace zeruv::testing;

namespace {

// Publishes the configurations the test sends; the first is known from the start.
class ChangingConfigDataManager final : public ProfileDetailConfigDataManager {
public:
    // The subject is also the live stream, so each send reaches subscribers and becomes what
    // getConfigSync returns.
    AnyPublisher<ProfileDetailConfig> getConfig() override { return configs; }
    ProfileDetailConfig getConfigSync() override { return configs.value(); }

    // Seeded with the sample configuration, so a started worker has a configuration before any
    // test sends one.
    const CurrentValueSubject<ProfileDetailConfig> configs{fixtures::sampleConfig()};
};

// Off the deck the gradient runs from fully transparent grey at 0 to solid grey at 0.5 and 1; on
// the deck both stops are clear.
constexpr Color grey = Color::fromRgb(0xF5F7FA);
const std::vector<Color> offDeckColors{grey.withAlpha(0), grey, grey};
const std::vector<double> offDeckLocations{0, 0.5, 1};
const std::vector<Color> onDeckColors{Color::clear(), Color::clear()};
const std::vector<double> onDeckLocations{0, 1};

ProfileDetailUser user(bool canZingUser)
{
    return ProfileDetailUser{.userID = "u1", .canZingUser = canZingUser};
}

AppTheme promotionalTheme()
{
    return AppTheme{.kind = AppTheme::Kind::promotional, .placement = AppTheme::Placement::recommendations};
}

class ProfileDetailGamepadWorkerImpTest : public ::testing::Test {
protected:
    // Starts from the sample configuration, so every other field still matches what the
    // expectations are built from.
    void publishConfig(bool zingAvailable, bool isMysteryFanGame)
    {
        auto config = fixtures::sampleConfig();
        config.zingAvailable = zingAvailable;
        config.isMysteryFanGame = isMysteryFanGame;
        configs->configs.send(config);
    }

    GamepadModuleBridgingConfig record() const { return subject.value(); }

    const std::shared_ptr<ChangingConfigDataManager> configs = std::make_shared<ChangingConfigDataManager>();
    const std::shared_ptr<FakeUserDataManager> users = std::make_shared<FakeUserDataManager>();
    const CurrentValueSubject<GamepadModuleBridgingConfig> subject{GamepadModuleBridgingConfig{}};
    const std::shared_ptr<FakeGamepadStyleProvider> styles = std::make_shared<FakeGamepadStyleProvider>();
    const std::shared_ptr<ProfileThemeConfig> themeConfig = std::make_shared<ProfileThemeConfig>(std::nullopt);
    const std::shared_ptr<FakeThemeContext> themes = std::make_shared<FakeThemeContext>();
    std::shared_ptr<ProfileDetailGamepadWorkerImp> worker = std::make_shared<ProfileDetailGamepadWorkerImp>(
        ObserveProfileDetailUserAction(users), GetProfileDetailConfigAction(configs), subject, styles, themeConfig,
        themes);
};

// expectedZing is true only when the profile exists with canZingUser, zing is offered and the game
// is not mystery-fan; any one false input makes it false.
struct RecordCase {
    std::string name;
    bool isOnRecs;
    std::optional<ProfileDetailUser> user;
    bool isMysteryFanGame;
    bool zingAvailable;
    bool expectedZing;
};

TEST_F(ProfileDetailGamepadWorkerImpTest, MakesTheRecordFromTheDeckTheConfigurationAndTheProfile)
{
    const RecordCase cases[] = {
        {"off the deck, zing offered", false, user(true), false, true, true},
        {"off the deck, no profile", false, std::nullopt, false, true, false},
        {"off the deck, profile cannot receive a zing", false, user(false), false, true, false},
        {"off the deck, mystery-fan game", false, user(true), true, true, false},
        {"off the deck, zing not offered", false, user(true), false, false, false},
        {"on the deck, zing offered", true, user(true), false, true, true},
        {"on the deck, no profile", true, std::nullopt, false, true, false},
        {"on the deck, mystery-fan game", true, user(true), true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        themeConfig->setIsOnRecs(c.isOnRecs);
        // The deck flag is set before start, and each pass ends with stop, so every case runs on
        // fresh subscriptions.
        worker->start();
        publishConfig(c.zingAvailable, c.isMysteryFanGame);
        users->publish(c.user);

        // Passed-through fields come from the sample configuration, since publishConfig changes
        // only the zing and mystery-fan flags.
        const auto config = fixtures::sampleConfig();
        const GamepadModuleBridgingConfig expected{
            .gamepadState = config.gamepadState,
            .gamepadStyle = GamepadStyle::filled,
            .rewindAvailable = config.rewindAvailable,
            .rewindPseudoEnabled = config.rewindPseudoEnabled,
            .zingAvailable = c.expectedZing,
            .passButtonAvailable = config.passButtonAvailable,
            .backgroundGradientColors = c.isOnRecs ? onDeckColors : offDeckColors,
            .backgroundGradientColorLocations = c.isOnRecs ? onDeckLocations : offDeckLocations,
            .vovBottomOverlayKey = VOVColorKey::profileGamepadBackground,
            .reportsBoostCountUpdates = false,
            .hoverVariant = OnCardHoverVariant::floating,
            .currentTheme = std::nullopt,
        };
        // Field checks first so a failure names the field; the full equality also covers style,
        // overlay key, hover variant, boost updates and theme.
        EXPECT_EQ(record().zingAvailable, c.expectedZing);
        EXPECT_EQ(record().backgroundGradientColors, expected.backgroundGradientColors);
        EXPECT_EQ(record().backgroundGradientColorLocations, expected.backgroundGradientColorLocations);
        EXPECT_TRUE(record() == expected);
        worker->stop();
    }
}

TEST_F(ProfileDetailGamepadWorkerImpTest, EveryChangeOfConfigurationOrProfileMakesAFreshRecord)
{
    std::vector<GamepadModuleBridgingConfig> records;
    const auto recording = subject.sink([&](const GamepadModuleBridgingConfig& value) { records.push_back(value); });
    worker->start();
    // The single entry is the subject's initial default value, which sink hands over on
    // subscribing; the seeded configuration alone adds nothing.
    ASSERT_EQ(records.size(), 1U) << "no record before a profile is known";

    // This configuration alone adds nothing; the profile makes records[1], the new configuration
    // records[2], the repeated profile records[3].
    publishConfig(true, false);
    users->publish(user(true));
    auto rewindOnlyLooksAvailable = fixtures::sampleConfig();
    rewindOnlyLooksAvailable.rewindAvailable = false;
    rewindOnlyLooksAvailable.rewindPseudoEnabled = true;
    rewindOnlyLooksAvailable.gamepadState = GamepadState::enabled;
    configs->configs.send(rewindOnlyLooksAvailable);
    users->publish(user(true));

    ASSERT_EQ(records.size(), 4U);
    EXPECT_TRUE(records[1].zingAvailable);
    EXPECT_TRUE(records[1].rewindAvailable);
    EXPECT_EQ(records[1].gamepadState, GamepadState::disabled);
    EXPECT_FALSE(records[2].zingAvailable) << "the mystery-fan game of the new configuration";
    EXPECT_FALSE(records[2].rewindAvailable);
    EXPECT_TRUE(records[2].rewindPseudoEnabled);
    EXPECT_EQ(records[2].gamepadState, GamepadState::enabled);
    // An equal profile published again still makes a record rather than being skipped.
    EXPECT_TRUE(records[3] == records[2]);
}

TEST_F(ProfileDetailGamepadWorkerImpTest, ValuesFromOtherThreadsReachTheSubject)
{
    worker->start();

    // Each thread is joined and nothing else is run, so the record is already in the subject when
    // the joins return.
    std::thread([&] { publishConfig(true, false); }).join();
    std::thread([&] { users->publish(user(true)); }).join();

    EXPECT_TRUE(record().zingAvailable);
    EXPECT_EQ(record().backgroundGradientColors, offDeckColors);
}

TEST_F(ProfileDetailGamepadWorkerImpTest, TheStyleAndThemeAreThoseCurrentWhenTheRecordIsMade)
{
    worker->start();
    // Changing style or theme makes no record; the next profile does, reading both as they are
    // then.
    styles->style = GamepadStyle::outlined;
    themes->deliver(promotionalTheme());
    users->publish(user(true));
    EXPECT_EQ(record().gamepadStyle, GamepadStyle::outlined);
    EXPECT_EQ(record().currentTheme, promotionalTheme());

    styles->style = GamepadStyle::filled;
    themes->deliver(std::nullopt);
    users->publish(user(true));
    EXPECT_EQ(record().gamepadStyle, GamepadStyle::filled);
    EXPECT_EQ(record().currentTheme, std::nullopt);
}

TEST_F(ProfileDetailGamepadWorkerImpTest, AfterStoppingNothingIsFollowed)
{
    worker->start();
    publishConfig(true, false);
    users->publish(user(true));
    worker->stop();

    users->publish(user(false));
    publishConfig(false, true);

    EXPECT_TRUE(record().zingAvailable);
    // Zero observers on both fakes shows stop cancelled the subscriptions rather than ignoring
    // their values.
    EXPECT_EQ(*users->liveObservers, 0);
    EXPECT_EQ(themes->observerCount(), 0U);
}

TEST_F(ProfileDetailGamepadWorkerImpTest, ItsSubscriptionsDoNotKeepItAlive)
{
    worker->start();
    const std::weak_ptr<ProfileDetailGamepadWorkerImp> watched = worker;

    // Dropping the test's pointer must destroy the worker; a subscription holding a strong
    // reference would keep watched alive.
    worker.reset();

    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(*users->liveObservers, 0);
}

} // namespace
