/*
 * Single-threaded tests for the stream operators and the subscriber forms built on AnyPublisher.
 * DirectSource lets the serialized tests call into a receiver straight from inside its own
 * delivery, and Recording flags any call that arrives while a value is still being handled.
 * Several tests watch a weak_ptr to show that cancelling, or an owner going away, frees what a
 * subscription captured rather than keeping it alive.
 */
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/streams/manual_main_queue.h"
#include "foundations/streams/streams.h"

using namespace zeruv;

TEST(Operators, MapFilterNilAndRemoveDuplicatesCompose)
{
    PassthroughSubject<int> subject;
    std::vector<std::string> seen;
    auto c = subject.map([](int v) { return v % 2 == 0 ? std::optional<int>(v / 2) : std::nullopt; })
                 .filterNil()
                 .removeDuplicates()
                 .map([](int v) { return std::to_string(v); })
                 .sink([&](const std::string& v) { seen.push_back(v); });
    // Trace: 2 maps to 1, and the second 2 gives 1 again and is dropped as a duplicate. 3 and 5
    // become nullopt and are filtered out. 4 gives 2, and the repeated 4 is dropped. The final 2
    // gives 1, which differs from the 2 before it.
    for (int v : {2, 2, 3, 4, 4, 5, 2}) subject.send(v);
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "1"}));
}

TEST(Operators, CancelFreesWhatAnOperatorCaptured)
{
    PassthroughSubject<int> subject;
    auto captured = std::make_shared<int>(2);
    std::weak_ptr<int> watch = captured;
    // Once `captured` is reset below, the map closure holds its only owner, so its expiry after
    // cancel shows the subscription released the closure.
    AnyCancellable c = subject.map([captured](int v) { return v * *captured; }).sink([](int) {});
    captured.reset();
    c.cancel();
    EXPECT_TRUE(watch.expired());
}

TEST(Operators, RemoveDuplicatesKeepsStatePerSubscription)
{
    PassthroughSubject<int> subject;
    auto deduped = subject.removeDuplicates();
    std::vector<int> a, b;
    auto ca = deduped.sink([&](int v) { a.push_back(v); });
    subject.send(1);
    auto cb = deduped.sink([&](int v) { b.push_back(v); });
    // `deduped` is one publisher, but each sink keeps its own last value. `b` joined after the
    // first 1, so this 1 is new to `b` while it is a duplicate for `a`.
    subject.send(1);
    EXPECT_EQ(a, (std::vector<int>{1}));
    EXPECT_EQ(b, (std::vector<int>{1}));
}

TEST(Operators, CompletionPassesThroughOperators)
{
    PassthroughSubject<int> subject;
    int completions = 0;
    auto c = subject.map([](int v) { return v; }).removeDuplicates().sink([](int) {}, [&] { ++completions; });
    subject.send(Completion::finished);
    EXPECT_EQ(completions, 1);
}

TEST(CombineLatest, EmitsOnceEveryInputHasEmittedThenOnEveryChange)
{
    PassthroughSubject<int> a;
    PassthroughSubject<std::string> b;
    CurrentValueSubject<bool> c(false);
    std::vector<std::tuple<int, std::string, bool>> seen;
    auto sub = a.combineLatest(b, c).sink([&](const auto& t) { seen.push_back(t); });
    a.send(1);
    a.send(2);
    // Nothing is emitted until every input has a value. `c` already holds false, and a's 1 was
    // overwritten by 2 before `b` arrived, so the first tuple is (2, "x", false).
    EXPECT_TRUE(seen.empty());
    b.send("x");
    c.send(true);
    a.send(3);
    using T = std::tuple<int, std::string, bool>;
    EXPECT_EQ(seen, (std::vector<T>{T{2, "x", false}, T{2, "x", true}, T{3, "x", true}}));
}

TEST(CombineLatest, NestsAndTakesOneOrTwoOthers)
{
    CurrentValueSubject<int> a(1);
    CurrentValueSubject<int> b(2);
    CurrentValueSubject<int> c(3);
    std::vector<std::tuple<std::tuple<int, int>, int>> nested;
    // The nested form yields a pair inside a tuple, while the flat form gets the same three values
    // in one tuple. Both emit (1, 2, 3) on subscribe because every input already has a current
    // value.
    auto s1 = a.combineLatest(b).combineLatest(c).sink([&](const auto& t) { nested.push_back(t); });
    std::vector<std::tuple<int, int, int>> flat;
    auto s2 = a.combineLatest(b, c).sink([&](const auto& t) { flat.push_back(t); });
    b.send(5);
    EXPECT_EQ(nested.back(), std::make_tuple(std::make_tuple(1, 5), 3));
    EXPECT_EQ(flat, (std::vector<std::tuple<int, int, int>>{{1, 2, 3}, {1, 5, 3}}));
}

// A subscriber that feeds an input is not re-entered: the change waits until it returns, and
// changes made meanwhile arrive merged into the latest tuple.
TEST(CombineLatest, ChangesMadeDuringADeliveryFollowItMerged)
{
    PassthroughSubject<int> a;
    CurrentValueSubject<int> b(0);
    std::vector<std::tuple<int, int>> seen;
    bool delivering = false;
    bool reentered = false;
    auto sub = a.combineLatest(b).sink([&](const std::tuple<int, int>& t) {
        reentered = reentered || delivering;
        delivering = true;
        seen.push_back(t);
        // These sends happen while this delivery runs. The sink is not re-entered; instead a=2 and
        // b=5 are held and arrive together as (2, 5) once it returns.
        if (std::get<0>(t) == 1) {
            a.send(2);
            b.send(5);
        }
        delivering = false;
    });
    a.send(1);
    a.send(3);
    EXPECT_FALSE(reentered);
    using T = std::tuple<int, int>;
    EXPECT_EQ(seen, (std::vector<T>{T{1, 0}, T{2, 5}, T{3, 5}}));
}

TEST(CombineLatest, CancelEndsEveryInputAndFinishingNeedsAllInputs)
{
    PassthroughSubject<int> a;
    PassthroughSubject<int> b;
    int values = 0;
    int completions = 0;
    auto sub = a.combineLatest(b).sink([&](const auto&) { ++values; }, [&] { ++completions; });
    a.send(1);
    b.send(1);
    a.send(Completion::finished);
    // One input finishing does not finish the combined stream, and `b` keeps producing tuples with
    // a's last value 1.
    EXPECT_EQ(completions, 0);
    b.send(2);
    EXPECT_EQ(values, 2);
    // After cancel, neither b's values nor its completion reach the sink.
    sub.cancel();
    b.send(3);
    b.send(Completion::finished);
    EXPECT_EQ(values, 2);
    EXPECT_EQ(completions, 0);
}

namespace {

// An upstream that calls its one receiver straight from the test, as an operator may: nothing
// deferred, nested calls and all.
class DirectSource final : public detail::Source<int> {
public:
    // Keeps only the latest receiver and returns an empty handle. send and finish then call that
    // receiver directly, so they may run inside one of its own deliveries.
    AnyCancellable subscribe(detail::ReceiverPtr<int> receiver) override
    {
        receiver_ = std::move(receiver);
        return {};
    }
    void send(int value) { receiver_->receive(value); }
    void finish() { receiver_->complete(); }

private:
    detail::ReceiverPtr<int> receiver_;
};

// What a subscriber saw, in order, and whether a call came while another was still running.
struct Recording {
    std::vector<std::string> events;
    // Set once any call arrives while a value is being recorded; it is never reset.
    bool nested = false;
    bool busy = false;

    // Records a value; `during` runs inside the delivery.
    template <class During>
    void value(int v, During&& during)
    {
        nested = nested || busy;
        busy = true;
        events.push_back(std::to_string(v));
        during(v);
        busy = false;
    }
    void completion()
    {
        // completion() leaves `busy` unchanged, so only a call made during a value counts as
        // nested.
        nested = nested || busy;
        events.emplace_back("end");
    }
};

} // namespace

TEST(Serialized, PassesEachValueAtOnceOnTheSendingThreadInOrderThenTheCompletion)
{
    CurrentValueSubject<int> subject(0);
    Recording seen;
    std::vector<std::thread::id> threads;
    auto c = subject.serialized().sink(
        [&](int v) {
            seen.value(v, [](int) {});
            threads.push_back(std::this_thread::get_id());
        },
        [&] { seen.completion(); });
    // Subscribing through serialized delivers the subject's current value 0 synchronously.
    EXPECT_EQ(seen.events, (std::vector<std::string>{"0"}));
    subject.send(1);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"0", "1"}));
    subject.send(1);
    subject.send(2);
    subject.send(Completion::finished);
    // 3 follows the completion and is not delivered. Both 1s pass, since serialized does not
    // remove duplicates.
    subject.send(3);
    EXPECT_EQ(seen.events, (std::vector<std::string>{"0", "1", "1", "2", "end"}));
    // The four values 0, 1, 1 and 2 were all delivered on the sending thread.
    EXPECT_EQ(threads, std::vector<std::thread::id>(4, std::this_thread::get_id()));
}

// What arrives during a delivery waits until it returns; a newer arrival replaces an older one
// still waiting, and the completion comes after whatever waits.
TEST(Serialized, ArrivalsDuringADeliveryFollowItAndOnlyTheLatestWaits)
{
    struct Case {
        const char* name;
        std::vector<int> sentDuringTheFirst;
        std::vector<std::string> expected;
    };
    constexpr int finish = 0;
    // For "newer replaces older", 2 waits during the delivery of 1 and is then replaced by 3, so 3
    // follows 1, and 4 is later sent with nothing running. Cases containing `finish` skip 4 and
    // expect "end" last.
    const Case cases[] = {
        {"one value", {2}, {"1", "2", "4"}},
        {"newer replaces older", {2, 3}, {"1", "3", "4"}},
        {"completion after the waiting value", {2, finish}, {"1", "2", "end"}},
        {"completion alone", {finish}, {"1", "end"}},
    };
    for (const Case& testCase : cases) {
        auto direct = std::make_shared<DirectSource>();
        Recording seen;
        // The publisher wraps the DirectSource, so these sends reach serialized with no subject in
        // between.
        auto sub = AnyPublisher<int>(direct).serialized().sink(
            [&](int v) {
                seen.value(v, [&](int current) {
                    if (current != 1) return;
                    for (int sent : testCase.sentDuringTheFirst) {
                        if (sent == finish)
                            direct->finish();
                        else
                            direct->send(sent);
                    }
                });
            },
            [&] { seen.completion(); });
        direct->send(1);
        // 4 is sent only when no completion was sent during the first delivery.
        if (std::ranges::find(testCase.sentDuringTheFirst, finish) == testCase.sentDuringTheFirst.end())
            direct->send(4); // with no delivery running
        EXPECT_FALSE(seen.nested) << testCase.name;
        EXPECT_EQ(seen.events, testCase.expected) << testCase.name;
    }
}

// Cancelling inside a delivery stops the rest at once: a value waiting, later values, the completion.
TEST(Serialized, CancelInsideADeliveryStopsFurtherDeliveries)
{
    struct Case {
        const char* name;
        int cancelOn;
        std::vector<int> expected;
    };
    // With cancelOn 1, the 2 sent inside the first delivery is waiting and is dropped by the
    // cancel. With cancelOn 2, that 2 is delivered after 1 returns, and the 3 it sends waits and
    // is then dropped.
    const Case cases[] = {
        {"on the sender's own delivery", 1, {1}},
        {"on a delivery of a waiting value", 2, {1, 2}},
    };
    for (const Case& testCase : cases) {
        PassthroughSubject<int> subject;
        std::vector<int> seen;
        int completions = 0;
        AnyCancellable sub;
        sub = subject.serialized().sink(
            [&](int v) {
                seen.push_back(v);
                // Each value below 3 sends the next one into the same subject while its own
                // delivery is still running.
                if (v < 3) subject.send(v + 1);
                if (v == testCase.cancelOn) sub.cancel();
            },
            [&] { ++completions; });
        subject.send(1);
        // These come after the cancel, so neither 5 nor the completion reaches the sink.
        subject.send(5);
        subject.send(Completion::finished);
        EXPECT_EQ(seen, testCase.expected) << testCase.name;
        EXPECT_EQ(completions, 0) << testCase.name;
    }
}

TEST(ReceiveOn, DeliversLaterOnTheMainQueueInOrder)
{
    auto queue = std::make_shared<ManualMainQueue>();
    PassthroughSubject<int> subject;
    std::vector<int> seen;
    int completions = 0;
    auto c = subject.receiveOn(queue).sink([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    subject.send(1);
    subject.send(2);
    subject.send(Completion::finished);
    // receiveOn only queues: neither the values nor the completion run until drain().
    EXPECT_TRUE(seen.empty());
    queue->drain();
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_EQ(completions, 1);
}

TEST(ReceiveOn, ValuesQueuedBeforeCancelAreNotDelivered)
{
    auto queue = std::make_shared<ManualMainQueue>();
    PassthroughSubject<int> subject;
    std::vector<int> seen;
    auto c = subject.receiveOn(queue).sink([&](int v) { seen.push_back(v); });
    subject.send(1);
    // 1 is already queued, yet after cancel it is not delivered when the queue drains.
    c.cancel();
    subject.send(2);
    queue->drain();
    EXPECT_TRUE(seen.empty());
}

TEST(ReceiveOn, AQueueReleasedWithDeliveriesStillInItIsFreed)
{
    auto queue = std::make_shared<ManualMainQueue>();
    const std::weak_ptr<ManualMainQueue> released = queue;
    PassthroughSubject<int> subject;
    {
        const auto c = subject.receiveOn(queue).sink([](int) {});
        subject.send(1);
    }

    // The delivery of 1 was never drained. The queue's expiry after this reset shows that the
    // pending task holds no strong reference back to the queue.
    queue.reset();

    EXPECT_TRUE(released.expired());
}

TEST(FlatMap, MergesInnerPublishersAndCancelEndsThemAll)
{
    PassthroughSubject<int> outer;
    PassthroughSubject<std::string> innerA;
    PassthroughSubject<std::string> innerB;
    std::vector<std::string> seen;
    // Each outer value subscribes to the publisher the closure returns, and every inner value goes
    // to the one sink.
    auto c = outer.flatMap([&](int v) { return v == 1 ? innerA.asPublisher() : innerB.asPublisher(); })
                 .sink([&](const std::string& v) { seen.push_back(v); });
    outer.send(1);
    outer.send(2);
    innerA.send("a");
    innerB.send("b");
    // Cancel ends the outer subscription and both inner ones, so neither the late inner values nor
    // a new outer value reach the sink.
    c.cancel();
    innerA.send("late a");
    innerB.send("late b");
    outer.send(1);
    innerA.send("later a");
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b"}));
}

TEST(FlatMap, FinishesWhenOuterAndEveryInnerHaveFinished)
{
    PassthroughSubject<int> outer;
    PassthroughSubject<int> inner;
    std::vector<int> seen;
    int completions = 0;
    // Outer 0 maps to the long-lived inner subject, while 1 and 2 map to Just, which emits 10 and
    // 20 at once.
    auto c = outer.flatMap([&](int v) { return v == 0 ? inner.asPublisher() : Just<int>(v * 10).asPublisher(); })
                 .sink([&](int v) { seen.push_back(v); }, [&] { ++completions; });
    outer.send(0);
    outer.send(1);
    outer.send(2);
    outer.send(Completion::finished);
    // The outer stream has finished but the inner subject is still open, so there is no completion
    // yet.
    EXPECT_EQ(completions, 0);
    inner.send(7);
    inner.send(Completion::finished);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 7}));
    EXPECT_EQ(completions, 1);
}

namespace {
struct Owner {
    std::vector<int> seen;
    int field = 0;
    void record(int v) { seen.push_back(v); }
};
} // namespace

TEST(Sink, OwnerFormDoesNothingOnceTheOwnerIsGoneAndDoesNotKeepItAlive)
{
    PassthroughSubject<int> subject;
    auto owner = std::make_shared<Owner>();
    std::weak_ptr<Owner> watch = owner;
    // One form takes a callable that receives the owner by reference, the other a member function;
    // both are checked to hold the owner only weakly.
    auto c = subject.sink(owner, [](Owner& self, int v) { self.record(v); });
    auto m = subject.sink(owner, &Owner::record);
    subject.send(1);
    EXPECT_EQ(owner->seen, (std::vector<int>{1, 1}));
    owner.reset();
    // `c` and `m` are still live, yet the owner is freed, so neither holds it strongly. The send
    // of 2 then has no owner to reach.
    EXPECT_TRUE(watch.expired());
    subject.send(2);
}

TEST(Assign, WritesIntoTheOwnersMemberAndHoldsItWeakly)
{
    CurrentValueSubject<int> subject(4);
    auto owner = std::make_shared<Owner>();
    // assign writes 4 at once because the subject already holds a current value.
    auto c = subject.assign(&Owner::field, owner);
    EXPECT_EQ(owner->field, 4);
    subject.send(9);
    EXPECT_EQ(owner->field, 9);
    std::weak_ptr<Owner> watch = owner;
    owner.reset();
    EXPECT_TRUE(watch.expired());
    subject.send(10);
}

TEST(Bind, DrivesTheBinding)
{
    CurrentValueSubject<std::string> subject("a");
    std::string target;
    Binding<std::string> binding([&] { return target; }, [&](const std::string& v) { target = v; });
    // bind passes each value to the binding's setter, which writes it into `target`; get reads it
    // back through the getter.
    auto c = subject.bind(binding);
    subject.send("b");
    EXPECT_EQ(binding.get(), "b");
}
