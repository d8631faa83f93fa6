/*
 * Exercises the two subjects through a shared Recorder: CurrentValueSubject replays its latest
 * value to each new subscriber, and PassthroughSubject forwards only later sends. Most tests pin
 * down re-entrant behaviour, meaning sends, completions, cancels and new subscriptions made from
 * inside a handler, and even releasing the subject mid-delivery. Others check that a
 * subscription's captured state is freed once it is cancelled or once every copy of its handle is
 * gone. One checks that a handle may outlive its subject.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/passthrough_subject.h"

using namespace zeruv;

namespace {

// Records what a subscription saw.
template <class T>
struct Recorder {
    std::vector<T> values;
    int completions = 0;

    // The caller must keep the returned handle. Both lambdas capture this, so the Recorder has to
    // outlive the subscription.
    AnyCancellable attach(const AnyPublisher<T>& publisher)
    {
        return publisher.sink([this](const T& v) { values.push_back(v); }, [this] { ++completions; });
    }
};

} // namespace

TEST(CurrentValueSubject, NewSubscriberGetsCurrentValueFirstThenEverySend)
{
    CurrentValueSubject<std::string> subject("a");
    subject.send("b");
    Recorder<std::string> r;
    auto c = r.attach(subject);
    // The initial "a" was replaced by "b" before attaching, so only "b" is replayed.
    EXPECT_EQ(r.values, (std::vector<std::string>{"b"}));
    subject.send("c");
    EXPECT_EQ(r.values, (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(subject.value(), "c");
}

TEST(CurrentValueSubject, HoldsAbsentOptionalAsAValue)
{
    CurrentValueSubject<std::optional<int>> subject(std::nullopt);
    Recorder<std::optional<int>> r;
    auto c = r.attach(subject);
    subject.send(3);
    subject.send(std::nullopt);
    // nullopt is an ordinary value here. The empty initial state is replayed, and a later nullopt
    // is delivered rather than treated as nothing.
    EXPECT_EQ(r.values, (std::vector<std::optional<int>>{std::nullopt, 3, std::nullopt}));
}

TEST(PassthroughSubject, ReplaysNothingAndReachesOnlyCurrentSubscribers)
{
    PassthroughSubject<int> subject;
    subject.send(1);
    Recorder<int> early;
    auto c1 = early.attach(subject);
    subject.send(2);
    Recorder<int> late;
    auto c2 = late.attach(subject);
    subject.send(3);
    EXPECT_EQ(early.values, (std::vector<int>{2, 3}));
    EXPECT_EQ(late.values, (std::vector<int>{3}));
}

TEST(Subject, CompletionEndsDeliveryAndIsDeliveredOnce)
{
    CurrentValueSubject<int> subject(0);
    Recorder<int> r;
    auto c = r.attach(subject);
    subject.send(Completion::finished);
    subject.send(Completion::finished);
    subject.send(5);
    // After the first finished, the second completion and the value 5 are both dropped. The stored
    // 0 was the only value delivered.
    EXPECT_EQ(r.values, (std::vector<int>{0}));
    EXPECT_EQ(r.completions, 1);

    Recorder<int> late;
    auto c2 = late.attach(subject);
    EXPECT_TRUE(late.values.empty());
    // A subscriber that joins after completion gets the completion at once and no replayed value.
    EXPECT_EQ(late.completions, 1);
}

// Completion sent from inside a handler waits for the delivery in progress: the value still
// reaches the later subscriber, and no completion runs inside a value handler.
TEST(Subject, CompletionSentDuringADeliveryFollowsIt)
{
    PassthroughSubject<int> subject;
    std::vector<std::string> seen;
    bool inValue = false;
    const auto attach = [&](const std::string& name, bool finishes) {
        return subject.sink(
            [&, name, finishes](int v) {
                inValue = true;
                seen.push_back(name + " " + std::to_string(v));
                if (finishes) subject.send(Completion::finished);
                subject.send(v + 1);
                inValue = false;
            },
            [&, name] { seen.push_back(name + (inValue ? " done inside a value" : " done")); });
    };
    auto first = attach("first", true);
    auto second = attach("second", false);
    subject.send(1);
    // In send(1), first records 1, asks for completion and sends 2, while second still receives 1.
    // No 2 appears anywhere, so values sent after the queued completion are dropped, and both
    // completions run outside any value handler.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "second 1", "first done", "second done"}));
}

TEST(Subject, NothingIsDeliveredAfterCancel)
{
    PassthroughSubject<int> subject;
    Recorder<int> r;
    auto c = r.attach(subject);
    subject.send(1);
    c.cancel();
    subject.send(2);
    subject.send(Completion::finished);
    EXPECT_EQ(r.values, (std::vector<int>{1}));
    // cancel suppresses both the later value and the completion.
    EXPECT_EQ(r.completions, 0);
}

TEST(Subject, ReleasingTheLastHandleCancelsAndFreesCapturedState)
{
    PassthroughSubject<int> subject;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    {
        auto c = subject.sink([captured](int v) { *captured = v; });
        // Two handles share one subscription. After captured.reset the lambda's copy is the only
        // owner, so watch stays alive until both handles leave scope.
        AnyCancellable copy = c;
        captured.reset();
        subject.send(1);
        EXPECT_EQ(*watch.lock(), 1);
    }
    EXPECT_TRUE(watch.expired());
    // A send after the subscription is gone must not reach the freed lambda.
    subject.send(2);
}

TEST(Subject, CancelFreesCapturedStateWhileTheHandleLivesOn)
{
    PassthroughSubject<int> subject;
    auto captured = std::make_shared<int>(0);
    std::weak_ptr<int> watch = captured;
    AnyCancellable c = subject.sink([captured](int v) { *captured = v; });
    captured.reset();
    c.cancel();
    // watch expires right after cancel while c is still alive, so cancel itself releases the
    // handler.
    EXPECT_TRUE(watch.expired());
}

TEST(Subject, CancelFromInsideADeliveryStopsThatSubscriberAtOnce)
{
    PassthroughSubject<int> subject;
    std::vector<std::string> seen;
    AnyCancellable second;
    auto first = subject.sink([&](int v) {
        seen.push_back("first " + std::to_string(v));
        second.cancel();
    });
    second = subject.sink([&](int v) { seen.push_back("second " + std::to_string(v)); });
    AnyCancellable self;
    self = subject.sink([&](int v) {
        seen.push_back("self " + std::to_string(v));
        self.cancel();
    });
    subject.send(1);
    subject.send(2);
    // During send(1), first cancels second before second's turn, so second never runs. self
    // cancels itself and therefore misses 2.
    EXPECT_EQ(seen, (std::vector<std::string>{"first 1", "self 1", "first 2"}));
}

TEST(Subject, SinkMaySendIntoTheSubjectItListensTo)
{
    CurrentValueSubject<int> subject(0);
    std::vector<int> seen;
    auto c = subject.sink([&](int v) {
        seen.push_back(v);
        if (v < 3) subject.send(v + 1);
    });
    // The replayed 0 starts a chain of sends of 1, 2 and 3, which stops at v == 3, leaving 3 as
    // the stored value.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(subject.value(), 3);
}

TEST(Subject, SubscriberJoiningDuringADeliveryWaitsForTheNextValue)
{
    PassthroughSubject<int> subject;
    std::vector<int> joined;
    std::vector<AnyCancellable> keep;
    auto c = subject.sink([&](int v) {
        // The keep.empty check adds the joiner only once, during the delivery of 1. Because it
        // joins mid-delivery, the first value it sees is 2.
        if (keep.empty()) keep.push_back(subject.sink([&](int w) { joined.push_back(w); }));
        (void)v;
    });
    subject.send(1);
    subject.send(2);
    EXPECT_EQ(joined, (std::vector<int>{2}));
}

TEST(Subject, CurrentValueSentDuringTheInitialDeliveryFollowsIt)
{
    CurrentValueSubject<int> subject(1);
    std::vector<int> seen;
    auto c = subject.sink([&](int v) {
        seen.push_back(v);
        if (v == 1) subject.send(2);
    });
    subject.send(3);
    // The 2 sent while the replayed 1 is being handled is delivered after it and before the later
    // 3.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST(Subject, MayBeReleasedByItsOwnSubscriberDuringADelivery)
{
    std::optional<PassthroughSubject<int>> subject{std::in_place};
    std::vector<int> seen;
    auto c1 = subject->sink([&](int v) {
        seen.push_back(v);
        // Destroying the subject mid-send must not stop the delivery already under way, so c2
        // still receives 1 and records 10.
        subject.reset();
    });
    auto c2 = subject->sink([&](int v) { seen.push_back(v * 10); });
    subject->send(1);
    EXPECT_FALSE(subject.has_value());
    EXPECT_EQ(seen, (std::vector<int>{1, 10}));
}

TEST(Subject, OutlivingHandlesAreHarmless)
{
    AnyCancellable c;
    {
        PassthroughSubject<int> subject;
        c = subject.sink([](int) {});
    }
    // Cancelling a handle whose subject was already destroyed is expected to do nothing harmful.
    c.cancel();
}
