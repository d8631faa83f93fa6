#include <array>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/streams/streams.h"
#include "foundations/streams/thread_main_queue.h"

using namespace zeruv;

namespace {

constexpr int rounds = 2000;
// Sends from one thread in a row after which a subject's fast path is that thread's.
constexpr int longRun = 3000;

// Starts `count` threads running `body(index)` together and joins them.
template <class Body>
void together(int count, Body body)
{
    std::atomic<int> ready{0};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
        threads.emplace_back([&, i] {
            ready.fetch_add(1);
            while (ready.load() < count) std::this_thread::yield();
            body(i);
        });
    for (auto& t : threads) t.join();
}

// Keeps a handler busy for about a microsecond, long enough for another thread's event to land
// inside it.
void dwell()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(1);
    while (std::chrono::steady_clock::now() < end) {}
}

// Waits until `condition` holds, with a deadline no loaded machine reaches; false if it passed.
template <class Condition>
bool eventually(Condition condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// What one subscriber saw of a stream that another thread completes. The counts are plain on
// purpose: ThreadSanitizer reports a value handler and a completion that are not ordered.
struct Witness {
    std::atomic<bool> inValue{false};
    std::atomic<bool> overlapped{false};
    std::atomic<bool> valueAfterCompletion{false};
    std::atomic<int> completions{0};
    int values = 0;
    int valuesAtCompletion = -1;

    AnyCancellable attach(const AnyPublisher<int>& publisher)
    {
        return publisher.sink([this](int) { onValue(); }, [this] { onCompletion(); });
    }

    void onValue()
    {
        if (completions.load() != 0) valueAfterCompletion = true;
        inValue = true;
        ++values;
        dwell();
        inValue = false;
    }

    void onCompletion()
    {
        if (inValue.load()) overlapped = true;
        valuesAtCompletion = values;
        completions.fetch_add(1);
    }
};

// A stream made from fresh subjects, with the calls that feed and finish it.
struct Feed {
    AnyPublisher<int> publisher;
    std::function<void(int)> send;
    std::function<void()> finish;
};

template <class Subject>
Feed subjectFeed(Subject subject)
{
    return {subject, [subject](int v) { subject.send(v); }, [subject] { subject.send(Completion::finished); }};
}

Feed mappedFeed()
{
    Feed feed = subjectFeed(CurrentValueSubject<int>(0));
    feed.publisher = feed.publisher.map([](int v) { return v * 2; });
    return feed;
}

// Values alternate between the inputs; finishing ends both.
Feed combinedFeed()
{
    PassthroughSubject<int> a;
    CurrentValueSubject<int> b(0);
    return {a.combineLatest(b).map([](const std::tuple<int, int>& t) { return std::get<0>(t) + std::get<1>(t); }),
            [a, b](int v) {
                if (v % 2 == 0)
                    a.send(v);
                else
                    b.send(v);
            },
            [a, b] {
                a.send(Completion::finished);
                b.send(Completion::finished);
            }};
}

Feed serializedFeed()
{
    Feed feed = subjectFeed(PassthroughSubject<int>());
    feed.publisher = feed.publisher.serialized();
    return feed;
}

struct FeedCase {
    const char* name;
    Feed (*make)();
};

void PrintTo(const FeedCase& feedCase, std::ostream* os)
{
    *os << feedCase.name;
}

class CompletionRace : public testing::TestWithParam<FeedCase> {};

// A stream whose subscriber sees `last` once the value 2 is followed by the value 1.
struct HandOverCase {
    const char* name;
    Feed (*make)();
    int last;
};

void PrintTo(const HandOverCase& handOverCase, std::ostream* os)
{
    *os << handOverCase.name;
}

class TurnHandOver : public testing::TestWithParam<HandOverCase> {};

} // namespace

// The subject starts on one thread; the others arrive while it is delivering.
TEST(Concurrency, SubjectSwitchesToSharedUseInTheMiddleOfADelivery)
{
    PassthroughSubject<int> subject;
    std::atomic<long> permanent{0};
    auto keep = subject.sink([&](int v) {
        permanent.fetch_add(v, std::memory_order_relaxed);
        std::this_thread::yield();
    });
    subject.send(1);

    together(3, [&](int index) {
        for (int i = 0; i < rounds; ++i) {
            if (index == 0) {
                subject.send(1);
            } else {
                auto transient = subject.sink([](int) {});
                subject.send(1);
                transient.cancel();
            }
        }
    });
    EXPECT_EQ(permanent.load(), 1 + 3L * rounds);
}

TEST(Concurrency, ThreadsSendSubscribeAndCancelAtOnce)
{
    CurrentValueSubject<int> subject(0);
    std::atomic<long> delivered{0};
    together(4, [&](int index) {
        CancellableSet mine;
        for (int i = 0; i < rounds; ++i) {
            subject.sink([&](int) { delivered.fetch_add(1, std::memory_order_relaxed); }).store(mine);
            subject.send(index * rounds + i);
            if (i % 3 == 0) mine.clear();
        }
    });
    EXPECT_GT(delivered.load(), 4L * rounds);
}

TEST(Concurrency, LateSubscribersSeeStrictlyIncreasingValuesFromASender)
{
    CurrentValueSubject<int> subject(0);
    std::atomic<bool> monotonic{true};
    together(3, [&](int index) {
        if (index == 0) {
            for (int i = 1; i <= rounds * 5; ++i) subject.send(i);
            return;
        }
        for (int i = 0; i < rounds / 10; ++i) {
            // A delivery already running on the sender may finish after a cancel made here, so
            // the sink owns its state rather than borrowing this stack frame.
            auto last = std::make_shared<std::atomic<int>>(-1);
            auto c = subject.sink([&monotonic, last](int v) {
                if (v <= last->exchange(v)) monotonic = false;
            });
            std::this_thread::yield();
        }
    });
    EXPECT_TRUE(monotonic.load());
}

TEST(Concurrency, SinksMaySendIntoTheirSubjectAndCancelThemselvesWhileOthersSend)
{
    PassthroughSubject<int> subject;
    std::atomic<int> echoes{0};
    auto echo = subject.sink([&](int v) {
        if (v > 0) {
            echoes.fetch_add(1);
            subject.send(-v);
        }
    });
    together(3, [&](int) {
        for (int i = 1; i <= rounds; ++i) {
            // The handle is written here, so only this thread's own send may read it.
            auto self = std::make_shared<AnyCancellable>();
            const auto mine = std::this_thread::get_id();
            *self = subject.sink([self, mine](int) {
                if (std::this_thread::get_id() == mine) self->cancel();
            });
            subject.send(i);
        }
    });
    EXPECT_EQ(echoes.load(), 3 * rounds);
}

TEST(Concurrency, CombineLatestAndRemoveDuplicatesAcrossThreads)
{
    PassthroughSubject<int> a;
    PassthroughSubject<int> b;
    std::atomic<int> emitted{0};
    auto c = a.removeDuplicates().combineLatest(b.removeDuplicates()).sink([&](const std::tuple<int, int>&) {
        emitted.fetch_add(1);
    });
    together(2, [&](int index) {
        for (int i = 0; i < rounds; ++i) (index == 0 ? a : b).send(i);
    });
    EXPECT_GT(emitted.load(), 0);
    EXPECT_LE(emitted.load(), 2 * rounds);
}

TEST(Concurrency, ReceiveOnBringsValuesFromManyThreadsToTheMainQueue)
{
    auto queue = std::make_shared<ThreadMainQueue>();
    PassthroughSubject<int> subject;
    int received = 0;
    std::atomic<bool> onMain{true};
    auto c = subject.receiveOn(queue).sink([&](int) {
        onMain = onMain && queue->isMainThread();
        ++received;
    });
    together(3, [&](int) {
        for (int i = 0; i < rounds; ++i) subject.send(i);
    });
    queue->sync();
    EXPECT_TRUE(onMain.load());
    EXPECT_EQ(received, 3 * rounds);
    c.cancel();
}

TEST(Concurrency, CancellingFromAnotherThreadWhileDeliveringIsSafe)
{
    for (int i = 0; i < rounds / 4; ++i) {
        PassthroughSubject<int> subject;
        auto state = std::make_shared<std::vector<int>>();
        auto c = subject.sink([state](int v) { state->push_back(v); });
        state.reset();
        together(2, [&](int index) {
            if (index == 0)
                for (int v = 0; v < 20; ++v) subject.send(v);
            else
                c.cancel();
        });
    }
}

// One thread keeps sending while another finishes the stream, over many fresh streams. In half the
// rounds the sender subscribes first and so owns the subjects, and the finishing thread arrives in
// the middle of a delivery; in the others both threads come to subjects already shared.
TEST_P(CompletionRace, CompletionIsEachSubscribersLastEventAndNeverOverlapsAValue)
{
    constexpr int races = 600;
    constexpr int sendsPerRace = 40;
    for (int race = 0; race < races; ++race) {
        const Feed feed = GetParam().make();
        Witness witnesses[2];
        std::vector<AnyCancellable> subscriptions;
        const auto subscribe = [&] {
            for (auto& w : witnesses) subscriptions.push_back(w.attach(feed.publisher));
        };
        const bool senderSubscribes = race % 2 == 0;
        if (!senderSubscribes) subscribe();
        std::atomic<int> sent{0};
        together(2, [&](int index) {
            if (index == 0) {
                if (senderSubscribes) subscribe();
                for (int v = 1; v <= sendsPerRace; ++v) {
                    feed.send(v);
                    sent.store(v);
                }
            } else {
                while (sent.load() < 1 + race % 8) std::this_thread::yield();
                feed.finish();
            }
        });
        for (const auto& w : witnesses) {
            ASSERT_EQ(w.completions.load(), 1) << "race " << race;
            ASSERT_FALSE(w.overlapped.load()) << "race " << race;
            ASSERT_FALSE(w.valueAfterCompletion.load()) << "race " << race;
            ASSERT_EQ(w.values, w.valuesAtCompletion) << "race " << race;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Streams, CompletionRace,
    testing::Values(FeedCase{"PassthroughSubject", [] { return subjectFeed(PassthroughSubject<int>()); }},
                    FeedCase{"CurrentValueSubject", [] { return subjectFeed(CurrentValueSubject<int>(0)); }},
                    FeedCase{"Map", mappedFeed}, FeedCase{"CombineLatest", combinedFeed},
                    FeedCase{"Serialized", serializedFeed}),
    [](const testing::TestParamInfo<FeedCase>& info) { return std::string(info.param.name); });

// Each input is fed from its own thread. Values only grow, so a tuple older than the one before it
// in any input is a stale delivery; the last one must hold the last value of every input.
TEST(Concurrency, CombineLatestFedFromSeveralThreadsDeliversInTurnAndEndsOnTheLatest)
{
    constexpr int rounds = 100;
    constexpr int valuesPerInput = 200;
    using Triple = std::tuple<int, int, int>;
    for (int round = 0; round < rounds; ++round) {
        PassthroughSubject<int> a;
        PassthroughSubject<int> b;
        CurrentValueSubject<int> c(0);
        std::atomic<bool> delivering{false};
        std::atomic<bool> overlapped{false};
        bool stale = false;
        Triple last{-1, -1, -1}; // plain: ThreadSanitizer reports deliveries that are not ordered
        auto subscription = a.combineLatest(b, c).sink([&](const Triple& t) {
            if (delivering.exchange(true)) overlapped = true;
            if (std::get<0>(t) < std::get<0>(last) || std::get<1>(t) < std::get<1>(last) ||
                std::get<2>(t) < std::get<2>(last))
                stale = true;
            last = t;
            dwell();
            delivering = false;
        });
        together(3, [&](int index) {
            for (int v = 1; v <= valuesPerInput; ++v) {
                if (index == 0)
                    a.send(v);
                else if (index == 1)
                    b.send(v);
                else
                    c.send(v);
            }
        });
        ASSERT_FALSE(overlapped.load()) << "round " << round;
        ASSERT_FALSE(stale) << "round " << round;
        ASSERT_EQ(last, Triple(valuesPerInput, valuesPerInput, valuesPerInput)) << "round " << round;
    }
}

// While one thread delivers, another thread's send leaves its value behind and returns at once; the
// delivering thread delivers it right after, so the stream ends on it.
TEST_P(TurnHandOver, AValueSentDuringAnotherThreadsDeliveryFollowsItOnTheDeliveringThread)
{
    const Feed feed = GetParam().make();
    std::atomic<bool> otherSent{false};
    bool otherReturned = false;
    std::vector<std::pair<int, std::thread::id>> seen;
    std::thread other;
    auto subscription = feed.publisher.sink([&](int v) {
        seen.emplace_back(v, std::this_thread::get_id());
        if (seen.size() != 1) return;
        other = std::thread([&] {
            feed.send(1);
            otherSent = true;
        });
        otherReturned = eventually([&] { return otherSent.load(); });
    });
    feed.send(2);
    other.join();
    const auto here = std::this_thread::get_id();
    EXPECT_TRUE(otherReturned);
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::thread::id>>{{2, here}, {GetParam().last, here}}));
}

INSTANTIATE_TEST_SUITE_P(Streams, TurnHandOver,
                         testing::Values(HandOverCase{"CombineLatest", combinedFeed, 3},
                                         HandOverCase{"Serialized", serializedFeed, 1}),
                         [](const testing::TestParamInfo<HandOverCase>& info) { return std::string(info.param.name); });

// Several threads send on one subject at once, each its own values in increasing order. A value not
// above the last one delivered from its sender was delivered twice or out of turn. A sender that
// delivers its own final value holds the turn until every other sender has returned, so that the
// last values to arrive wait for that turn; the last delivery must then have begun after every
// sender's final send did. A value sent once every sender has returned must be the last one
// delivered.
TEST(Concurrency, SerializedFedFromSeveralThreadsDeliversInTurnAndEndsOnTheLatest)
{
    constexpr int rounds = 300;
    constexpr int senders = 3;
    constexpr int valuesPerSender = 600;
    constexpr int stride = valuesPerSender + 1;
    // A value carries its sender and its place in that sender's order, from 1; the main thread
    // counts as sender `senders` and sends one value.
    const auto wasSent = [](int v) {
        const int sender = v / stride;
        const int place = v % stride;
        return v > 0 && place >= 1 && (sender < senders || (sender == senders && place == 1));
    };
    const int afterwards = senders * stride + 1;
    thread_local int thisSender = senders;
    for (int round = 0; round < rounds; ++round) {
        PassthroughSubject<int> subject;
        std::atomic<int> finalsSent{0};
        std::atomic<int> sendersDone{0};
        std::atomic<bool> delivering{false};
        std::atomic<bool> overlapped{false};
        // Plain: ThreadSanitizer reports deliveries that are not ordered.
        bool unsent = false;
        bool outOfOrder = false;
        bool othersStuck = false;
        std::array<int, senders + 1> lastPlace{};
        int last = 0;
        int finalsSentBeforeLast = 0;
        auto subscription = subject.serialized().sink([&](int v) {
            if (delivering.exchange(true)) overlapped = true;
            finalsSentBeforeLast = finalsSent.load();
            if (!wasSent(v)) {
                unsent = true;
            } else {
                if (v % stride <= lastPlace[v / stride]) outOfOrder = true;
                lastPlace[v / stride] = v % stride;
            }
            last = v;
            if (v == thisSender * stride + valuesPerSender &&
                !eventually([&] { return sendersDone.load() == senders - 1; }))
                othersStuck = true;
            dwell();
            delivering = false;
        });
        together(senders, [&](int sender) {
            thisSender = sender;
            for (int place = 1; place <= valuesPerSender; ++place) {
                if (place == valuesPerSender) finalsSent.fetch_add(1);
                subject.send(sender * stride + place);
            }
            sendersDone.fetch_add(1);
            thisSender = senders;
        });
        ASSERT_FALSE(othersStuck) << "round " << round;
        ASSERT_EQ(finalsSentBeforeLast, senders) << "round " << round;
        ASSERT_EQ(last % stride, valuesPerSender) << "round " << round << ": " << last;
        subject.send(afterwards);
        ASSERT_FALSE(overlapped.load()) << "round " << round;
        ASSERT_FALSE(unsent) << "round " << round;
        ASSERT_FALSE(outOfOrder) << "round " << round;
        ASSERT_EQ(last, afterwards) << "round " << round;
    }
}

// A worker that has sent alone for long has the subject's fast path; the main thread then cancels in
// the middle of the worker's deliveries. The delivery running then may end, but none starts after
// it, and what the sink captured is freed once it has ended: a call after that would touch freed
// memory, which the sanitizers report.
TEST(Concurrency, CancelFromAnotherThreadAfterTheSenderTookTheFastPathOver)
{
    PassthroughSubject<int> subject;
    auto captured = std::make_shared<std::atomic<int>>(0);
    const std::weak_ptr<std::atomic<int>> watch = captured;
    AnyCancellable subscription = subject.sink([captured](int) {
        captured->fetch_add(1);
        dwell();
    });
    captured.reset();
    std::atomic<bool> stop{false};
    std::atomic<int> sent{0};
    std::thread worker([&] {
        for (int v = 1; !stop.load(); ++v) {
            subject.send(v);
            sent.store(v);
        }
    });
    EXPECT_TRUE(eventually([&] { return sent.load() > longRun; }));
    subscription.cancel();
    EXPECT_TRUE(eventually([&] { return watch.expired(); }));
    const int sentAtExpiry = sent.load();
    EXPECT_TRUE(eventually([&] { return sent.load() > sentAtExpiry + 100; }));
    stop = true;
    worker.join();

    int late = 0;
    auto again = subject.sink([&](int) { ++late; });
    subject.send(0);
    EXPECT_EQ(late, 1);
}

// Each worker sends alone long enough to take the fast path over, then ends; the main thread then
// takes it back from a thread that is gone, and the next worker from the main thread.
TEST(Concurrency, TheFastPathPassesBetweenThreadsThatComeAndGo)
{
    CurrentValueSubject<int> subject(0);
    long delivered = 0; // plain: the phases are ordered by join
    auto subscription = subject.sink([&](int) { ++delivered; });
    long expected = 1;
    for (int phase = 0; phase < 6; ++phase) {
        std::thread([&] {
            for (int v = 1; v <= longRun; ++v) subject.send(v);
        }).join();
        auto transient = subject.sink([&](int) { ++delivered; });
        subject.send(-phase);
        transient.cancel();
        expected += longRun + 3;
        EXPECT_EQ(subject.value(), -phase);
    }
    EXPECT_EQ(delivered, expected);
}
