/*
 * Tests InMemoryConfigService across threads. An observer first gets the key's current value, then
 * each change, on the thread that made it. After concurrent writers, readers and late subscribers,
 * every observer's last value matches the value stored for its key.
 */
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "host/config/config_key_factory.h"
#include "host/config/in_memory_config_service.h"

namespace zeruv {
namespace {

const ConfigKeyFactory keys{"test"};

TEST(InMemoryConfigServiceConcurrency, ValueSetOnAnotherThreadReachesObservers)
{
    const ConfigKey<bool> key = keys.makeKey("flag", false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag);
    InMemoryConfigService config;
    std::mutex mutex;
    std::vector<bool> values;
    std::thread::id deliveredOn;
    const AnyCancellable subscription = config.observe(key).sink([&](bool value) {
        std::lock_guard lock(mutex);
        values.push_back(value);
        deliveredOn = std::this_thread::get_id();
    });

    std::thread setter([&] { config.setValue(key, true); });
    const std::thread::id setterId = setter.get_id();
    setter.join();

    std::lock_guard lock(mutex);
    // The first false is the value replayed on subscribing; true comes from the setter thread's
    // setValue.
    EXPECT_EQ(values, (std::vector<bool>{false, true}));
    // Delivery happens synchronously on the writing thread, not on the thread that subscribed.
    EXPECT_EQ(deliveredOn, setterId);
    EXPECT_TRUE(config.value(key));
}

// Writers toggle their own keys while readers keep observing and reading every key. Once all are
// done, every observer's last value is the key's final value.
TEST(InMemoryConfigServiceConcurrency, ObserversEndOnTheFinalValue)
{
    constexpr std::size_t keyCount = 4;
    constexpr int togglesPerKey = 500;
    std::vector<ConfigKey<bool>> flags;
    flags.reserve(keyCount);
    for (std::size_t i = 0; i < keyCount; ++i) {
        flags.push_back(
            keys.makeKey("flag" + std::to_string(i), false, ConfigLockPolicy::unlocked, ConfigMode::featureFlag));
    }
    InMemoryConfigService config;

    // Each observer has its own mutex because its callback runs on whichever writer thread changed
    // the key.
    struct Observer {
        std::mutex mutex;
        bool last = false;
        AnyCancellable subscription;
    };
    // Two observers per key: observer i watches key i % keyCount, so with four keys each key gets
    // two.
    std::vector<Observer> observers(keyCount * 2);
    std::atomic<bool> writing{true};

    std::vector<std::thread> threads;
    threads.reserve(keyCount + 1);
    for (std::size_t i = 0; i < keyCount; ++i) {
        threads.emplace_back([&, i] {
            // Toggle k writes true when k is odd, so after 500 toggles the last value written to
            // each key is false.
            for (int toggle = 1; toggle <= togglesPerKey; ++toggle) config.setValue(flags[i], toggle % 2 == 1);
        });
    }
    threads.emplace_back([&] {
        for (std::size_t i = 0; i < keyCount * 2; ++i) {
            Observer& observer = observers[i];
            // Subscribing from a separate thread while the writers run makes each subscription
            // race the toggles.
            observer.subscription = config.observe(flags[i % keyCount]).sink([&observer](bool value) {
                std::lock_guard lock(observer.mutex);
                observer.last = value;
            });
        }
        // Keeps reading every key until the writers are joined, adding read contention to the
        // writes.
        while (writing) {
            for (const auto& flag : flags) static_cast<void>(config.value(flag));
        }
    });
    for (std::size_t i = 0; i < keyCount; ++i) threads[i].join();
    // Set only after every writer is joined, so the reader stops only after the last write.
    writing = false;
    threads.back().join();

    for (std::size_t i = 0; i < keyCount * 2; ++i) {
        const bool expected = togglesPerKey % 2 == 1;
        std::lock_guard lock(observers[i].mutex);
        EXPECT_EQ(observers[i].last, expected) << "observer " << i;
        EXPECT_EQ(config.value(flags[i % keyCount]), expected);
    }
}

} // namespace
} // namespace zeruv
