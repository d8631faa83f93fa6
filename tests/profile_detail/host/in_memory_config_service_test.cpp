/*
 * Tests the in-memory config service. Reads fall back to a key's default until a value is set,
 * either through the typed key or through the key's full dotted name. Observing a key yields the
 * current value at once and then one value per set call, repeats included. The fixture makes two
 * bool keys from one factory with prefix "test". Recorder keeps both the values a sink received
 * and the subscription feeding it, so a test can cancel the subscription or let it end with the
 * recorder.
 */
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/config/config_key_factory.h"
#include "host/config/in_memory_config_service.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

class InMemoryConfigServiceTest : public ::testing::Test {
protected:
    const ConfigKeyFactory keys{"test"};
    const ConfigKey<bool> offByDefault =
        keys.makeKey("off", false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag);
    const ConfigKey<bool> onByDefault =
        keys.makeKey("on", true, ConfigLockPolicy::lockedForSession, ConfigMode::experiment);
    InMemoryConfigService config;

    // Every value `key` takes from now on, while the returned recorder lives.
    struct Recorder {
        std::vector<bool> values;
        // Declared after values, so it is destroyed first. The sink holds a reference to the
        // recorder, so it goes before the vector it appends to.
        AnyCancellable subscription;
    };
    void record(Recorder& recorder, const ConfigKey<bool>& key)
    {
        recorder.subscription = config.observe(key).sink([&recorder](bool value) { recorder.values.push_back(value); });
    }
};

TEST_F(InMemoryConfigServiceTest, ReadsDefaultsUntilAValueIsSet)
{
    EXPECT_FALSE(config.value(offByDefault));
    EXPECT_TRUE(config.value(onByDefault));

    config.setValue(offByDefault, true);
    // The key made from prefix "test" and name "on" answers to "test.on". The set takes effect
    // here even though that key is lockedForSession.
    config.setValue("test.on", false);

    EXPECT_TRUE(config.value(offByDefault));
    EXPECT_FALSE(config.value(onByDefault));
}

TEST_F(InMemoryConfigServiceTest, ObserversGetTheCurrentValueThenEveryChange)
{
    Recorder early;
    record(early, offByDefault);
    config.setValue(offByDefault, true);
    // Setting the value the key already has is still reported, hence the second true that early
    // receives.
    config.setValue(offByDefault, true);
    Recorder late;
    record(late, offByDefault);
    config.setValue("test.off", false);

    EXPECT_THAT(early.values, ElementsAre(false, true, true, false));
    EXPECT_THAT(late.values, ElementsAre(true, false));
}

TEST_F(InMemoryConfigServiceTest, KeysAreIndependent)
{
    Recorder on;
    record(on, onByDefault);
    config.setValue(offByDefault, true);

    EXPECT_THAT(on.values, ElementsAre(true));
    EXPECT_TRUE(config.value(onByDefault));
}

TEST_F(InMemoryConfigServiceTest, CancelledObserversHearNothingMore)
{
    Recorder recorder;
    record(recorder, offByDefault);
    recorder.subscription.cancel();
    config.setValue(offByDefault, true);

    EXPECT_THAT(recorder.values, ElementsAre(false));
}

TEST_F(InMemoryConfigServiceTest, ObserversMayUseTheServiceWhileNotified)
{
    std::vector<bool> seenInside;
    const AnyCancellable subscription = config.observe(offByDefault).sink([&](bool value) {
        // Reads inside the callback already see the value being delivered: false for the first
        // emission, true for the set.
        seenInside.push_back(config.value(offByDefault));
        if (value) config.setValue(onByDefault, false);
    });
    config.setValue(offByDefault, true);

    EXPECT_THAT(seenInside, ElementsAre(false, true));
    EXPECT_FALSE(config.value(onByDefault));
}

TEST_F(InMemoryConfigServiceTest, ValuesSetBeforeObservingAreReplayed)
{
    // The name is set before any key for it exists, and the stored true then wins over the key's
    // default of false.
    config.setValue("test.never_made", true);
    const ConfigKey<bool> made = keys.makeKey("never_made", false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag);
    Recorder recorder;
    record(recorder, made);

    EXPECT_THAT(recorder.values, ElementsAre(true));
}

} // namespace
} // namespace zeruv
