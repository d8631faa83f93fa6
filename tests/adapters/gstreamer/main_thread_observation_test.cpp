/*
 * Tests observeOnMainThread. The callback runs once while registering, and at once for changes
 * sent on the main thread. For a change sent on another thread it runs only when the
 * ManualMainQueue is drained, and then reads the value current at that time. Each report keeps the
 * value seen and whether the callback ran on the main thread.
 */
#include <memory>
#include <thread>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/gstreamer/main_thread_observation.h"
#include "foundations/streams/manual_main_queue.h"
#include "foundations/streams/passthrough_subject.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;

class MainThreadObservationTest : public ::testing::Test {
protected:
    AnyCancellable observe()
    {
        return observeOnMainThread(mainQueue, changes, [this] {
            reports.push_back({value, mainQueue->isMainThread()});
        });
    }

    void changeOnAnotherThread(int newValue)
    {
        // The thread is joined, so the change has been sent before this returns.
        std::thread([this, newValue] {
            value = newValue;
            changes.send(std::monostate{});
        }).join();
    }

    struct Report {
        int value;
        bool onMainThread;
        bool operator==(const Report&) const = default;
    };

    std::shared_ptr<ManualMainQueue> mainQueue = std::make_shared<ManualMainQueue>();
    PassthroughSubject<std::monostate> changes;
    int value = 1;
    std::vector<Report> reports;
};

TEST_F(MainThreadObservationTest, ReportsOnceWhileRegisteringThenEveryChangeOnTheMainThreadAtOnce)
{
    const AnyCancellable token = observe();
    value = 2;
    changes.send(std::monostate{});

    EXPECT_THAT(reports, ElementsAre(Report{1, true}, Report{2, true}));
}

TEST_F(MainThreadObservationTest, AChangeOnAnotherThreadIsReportedLaterOnTheMainThreadWithTheValueThen)
{
    const AnyCancellable token = observe();
    changeOnAnotherThread(2);
    // Only the registering report exists until the queue is drained.
    EXPECT_EQ(reports.size(), 1U);

    // The value changes before the drain, so the late report shows 3 rather than the 2 sent.
    value = 3;
    mainQueue->drain();

    EXPECT_THAT(reports, ElementsAre(Report{1, true}, Report{3, true}));
}

TEST_F(MainThreadObservationTest, EndingTheObservationDropsReportsOnTheirWay)
{
    AnyCancellable token = observe();
    changeOnAnotherThread(2);

    token = {};
    mainQueue->drain();
    // After cancelling, neither the queued report nor a later change on the main thread calls
    // back.
    changes.send(std::monostate{});

    EXPECT_THAT(reports, ElementsAre(Report{1, true}));
}

} // namespace
} // namespace zeruv
