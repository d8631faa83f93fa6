#include <atomic>
#include <memory>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "foundations/streams/streams.h"
#include "foundations/streams/thread_main_queue.h"

using namespace zeruv;

namespace {

constexpr int rounds = 2000;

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
