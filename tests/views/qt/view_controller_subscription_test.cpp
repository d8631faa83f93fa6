/*
 * Tests a controller that follows a stream only while its view is on screen: CounterViewController
 * subscribes in viewWillAppear through sinkOnMainQueue and drops the subscription in
 * viewDidDisappear. Values sent from another thread wait on a ManualMainQueue until the test
 * drains it, and a leak tracker checks that a shown controller is freed once released even with a
 * value still queued.
 */
#include <memory>
#include <thread>

#include <QLabel>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/current_value_subject.h"
#include "foundations/streams/manual_main_queue.h"
#include "views/qt/sink_on_main_queue.h"
#include "views/qt/view_controller.h"

namespace zeruv {
namespace {

// Shows the latest value of a stream while its view is on screen, the way section views do.
class CounterViewController : public ViewController {
public:
    CounterViewController(std::shared_ptr<MainQueue> mainQueue, AnyPublisher<int> counts)
        : mainQueue_(std::move(mainQueue)), counts_(std::move(counts))
    {}

    // Valid only after the view has loaded, since label_ is made in viewDidLoad.
    QString shownText() { return label_->text(); }

protected:
    void viewDidLoad() override { label_ = new QLabel(&view()); }
    void viewWillAppear() override
    {
        // The handler gets the controller through weakSelf rather than a captured pointer, and the
        // second test checks that a shown controller is still freed when released.
        sinkOnMainQueue(counts_, mainQueue_, weakSelf<CounterViewController>(),
                        [](CounterViewController& self, int count) { self.label_->setNum(count); })
            .store(cancellables_);
    }
    // Replacing the set with an empty one drops the subscription, so values sent while hidden no
    // longer reach the label.
    void viewDidDisappear() override { cancellables_ = {}; }

private:
    std::shared_ptr<MainQueue> mainQueue_;
    AnyPublisher<int> counts_;
    CancellableSet cancellables_;
    QLabel* label_ = nullptr;
};

TEST(ViewControllerSubscriptionTest, FollowsItsStreamOnlyWhileShown)
{
    const auto queue = std::make_shared<ManualMainQueue>();
    CurrentValueSubject<int> counts(1);
    auto controller = std::make_shared<CounterViewController>(queue, counts.asPublisher());

    controller->view().show();
    // The subject's current value, 1, is expected on the label as soon as the view is shown.
    EXPECT_EQ(controller->shownText(), QStringLiteral("1"));
    // A value sent from another thread is held on the queue, so the label keeps 1 until drain.
    std::thread([&] { counts.send(2); }).join();
    EXPECT_EQ(controller->shownText(), QStringLiteral("1"));
    queue->drain();
    EXPECT_EQ(controller->shownText(), QStringLiteral("2"));

    controller->view().hide();
    // Sent after hiding, so there is no subscription left to deliver it; the label keeps 2.
    counts.send(3);
    EXPECT_EQ(controller->shownText(), QStringLiteral("2"));
}

TEST(ViewControllerSubscriptionTest, ShownControllerIsFreedWhenReleased)
{
    LeakTracker tracker;
    const auto queue = std::make_shared<ManualMainQueue>();
    CurrentValueSubject<int> counts(1);
    auto controller = std::make_shared<CounterViewController>(queue, counts.asPublisher());
    controller->view().show();
    // Leaves the value 2 waiting on the queue, so the drain after the reset delivers to a
    // controller that is already gone.
    std::thread([&] { counts.send(2); }).join();

    controller.reset();
    queue->drain();

    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

} // namespace
} // namespace zeruv
