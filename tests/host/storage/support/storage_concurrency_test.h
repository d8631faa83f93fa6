#pragma once

#include <array>
#include <atomic>
#include <latch>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "host/storage/key_value_service_imp.h"
#include "host/storage/user_defaults_imp.h"

namespace zeruv::testing {

// The user-defaults and key-value contracts under several threads, over any value store;
// `Storage` as for StorageContractTest.
template <class Storage>
class StorageConcurrencyTest : public ::testing::Test {
protected:
    Storage storage;
};

TYPED_TEST_SUITE_P(StorageConcurrencyTest);

// Two threads each count up under a key of their own, in a user's service and in the user
// defaults, and both write a shared key; a third thread reads all of it meanwhile, and a fourth
// keeps registering and releasing handlers for the keys being written, touching nothing else, so
// that only the handler registry orders it with the writers. Every read must be a value some
// writer wrote, never older than one read before it, and each writer's handler must hear every
// count in order on its thread.
TYPED_TEST_P(StorageConcurrencyTest, TwoWritersAndAReaderSeeEveryValueInOrder)
{
    using Json = nlohmann::json;
    constexpr int rounds = 200;
    const auto defaults = std::make_shared<UserDefaultsImp>(this->storage.store);
    const auto service = std::make_shared<KeyValueServiceImp>(this->storage.store, "alice");
    const std::array<std::string, 2> names = {"first", "second"};
    const KeyValueService::Key<Json> shared("shared");

    struct Witness {
        std::vector<int> counts;
        bool offThread = false;
    };
    std::array<Witness, 2> witnesses;
    std::array<std::thread::id, 2> writerIDs;
    std::vector<AnyCancellable> registrations;
    for (std::size_t w = 0; w < 2; ++w)
        registrations.push_back(
            service->onChange(KeyValueService::Key<int>(names[w]),
                              [&witness = witnesses[w], &writerID = writerIDs[w]](const std::optional<Json>& value) {
                                  witness.counts.push_back(value->get<int>());
                                  if (std::this_thread::get_id() != writerID) witness.offThread = true;
                              }));

    std::latch start(4);
    std::atomic<int> writing{2};
    std::vector<std::string> readerFaults;
    std::vector<std::thread> threads;
    for (std::size_t w = 0; w < 2; ++w)
        threads.emplace_back([&, w] {
            writerIDs[w] = std::this_thread::get_id();
            start.arrive_and_wait();
            for (int count = 1; count <= rounds; ++count) {
                EXPECT_TRUE(service->set(KeyValueService::Key<int>(names[w]), count));
                EXPECT_TRUE(defaults->setObject(names[w], count));
                EXPECT_TRUE(service->set(shared, Json{{"writer", w}, {"count", count}}));
            }
            writing.fetch_sub(1);
        });
    threads.emplace_back([&] {
        std::array<int, 4> latest{};
        const auto check = [&](std::size_t slot, const std::optional<Json>& value) {
            if (!value) return;
            const int count = value->get<int>();
            if (count < latest[slot] || count > rounds) readerFaults.push_back("read " + value->dump());
            latest[slot] = count;
        };
        start.arrive_and_wait();
        while (writing.load() > 0) {
            for (std::size_t w = 0; w < 2; ++w) {
                check(w, service->value(KeyValueService::Key<Json>(names[w])));
                check(2 + w, defaults->object(names[w]));
            }
            const auto both = service->value(shared);
            if (both && !(both->contains("writer") && both->contains("count")))
                readerFaults.push_back("read shared " + both->dump());
        }
    });
    threads.emplace_back([&] {
        start.arrive_and_wait();
        while (writing.load() > 0)
            for (const auto& name : {names[0], shared.name()})
                const auto churn =
                    service->onChange(KeyValueService::Key<Json>(name), [](const std::optional<Json>&) {});
    });
    for (auto& thread : threads) thread.join();

    EXPECT_THAT(readerFaults, ::testing::IsEmpty());
    for (std::size_t w = 0; w < 2; ++w) {
        EXPECT_EQ(service->value(KeyValueService::Key<int>(names[w])), rounds);
        EXPECT_EQ(defaults->object(names[w]), rounds);
        ASSERT_EQ(witnesses[w].counts.size(), std::size_t{rounds}) << names[w];
        for (int count = 1; count <= rounds; ++count) EXPECT_EQ(witnesses[w].counts[count - 1], count);
        EXPECT_FALSE(witnesses[w].offThread) << names[w];
    }
}

REGISTER_TYPED_TEST_SUITE_P(StorageConcurrencyTest, TwoWritersAndAReaderSeeEveryValueInOrder);

} // namespace zeruv::testing
