/*
 * Checks the single-shot publishers. Just gives each subscriber one value and then a finish.
 * Deferred builds a fresh publisher for each subscription. Future runs its attempt once and hands
 * the first promised value to every subscriber, whether it came early or late.
 */
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/streams/deferred.h"
#include "foundations/streams/future.h"
#include "foundations/streams/just.h"
#include "foundations/streams/map.h"

using namespace zeruv;

TEST(Just, PublishesOneValueThenFinishesForEachSubscriber)
{
    Just<int> just(7);
    for (int i = 0; i < 2; ++i) {
        std::vector<int> seen;
        int completions = 0;
        // The checks right after sink expect delivery to happen synchronously inside it. map turns
        // 7 into 8, and the second pass expects the same single value and one completion again.
        auto c = just.map([](int v) { return v + 1; }).sink([&](int v) { seen.push_back(v); }, [&] { ++completions; });
        EXPECT_EQ(seen, (std::vector<int>{8}));
        EXPECT_EQ(completions, 1);
    }
}

TEST(Deferred, RunsItsFactoryOncePerSubscription)
{
    int made = 0;
    Deferred<int> deferred([&] {
        ++made;
        // Each call reads made after the increment, so the first subscriber sees 1 and the second
        // sees 2.
        return Just<int>(made).asPublisher();
    });
    EXPECT_EQ(made, 0);
    std::vector<int> seen;
    auto a = deferred.sink([&](int v) { seen.push_back(v); });
    auto b = deferred.sink([&](int v) { seen.push_back(v); });
    EXPECT_EQ(made, 2);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(Future, DeliversThePromisedValueToEarlyAndLateSubscribersOnce)
{
    std::optional<Promise<int>> promise;
    Future<int> future([&](Promise<int> p) { promise.emplace(p); });
    std::vector<int> seen;
    int completions = 0;
    auto early = future.sink([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    // This subscriber is cancelled before the promise fires, so its negated value must never
    // appear in seen.
    auto cancelled = future.sink([&](int v) { seen.push_back(-v); });
    cancelled.cancel();
    EXPECT_TRUE(seen.empty());
    (*promise)(5);
    (*promise)(6);
    // Only the first promise call, 5, counts and the call with 6 is expected to be ignored. A
    // subscriber that joins after the promise still gets 5 and a completion, which makes two of
    // each.
    auto late = future.sink([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    EXPECT_EQ(seen, (std::vector<int>{5, 5}));
    EXPECT_EQ(completions, 2);
}

TEST(Future, RunsItsAttemptOnceAtCreation)
{
    int attempts = 0;
    Future<int> future([&](Promise<int> p) {
        ++attempts;
        p(1);
    });
    auto a = future.sink([](int) {});
    auto b = future.sink([](int) {});
    EXPECT_EQ(attempts, 1);
}
