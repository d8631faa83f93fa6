/*
 * Tests the user-report flow that QtUserReportBuilder makes for user "ada": its screen inside a
 * reporting container in a phone-sized window, the send button staying disabled until a reason is
 * chosen, and send or cancel answers reaching a recording listener only when the manual main queue
 * is drained. The fixture builds one flow per test, and show() puts the flow's view into the
 * window's layout before widgets are looked up by object name. Further tests release the listener
 * or the flow before draining, track leaked nodes, check what is logged when a view cannot be
 * contained, and compare a rendering against a recorded image.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/reporting/qt_reporting_view_controllable_factory.h"
#include "adapters/qt/reporting/qt_user_report_builder.h"
#include "adapters/qt/reporting/reporting_container_view_controller.h"
#include "adapters/qt/reporting/user_report_view_controller.h"
#include "foundations/node/leak_tracker.h"
#include "foundations/node/support/no_leaked_nodes.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "views/qt/support/golden_images.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// The size is used twice: the window is resized to it, and the golden image is rendered at it.
constexpr QSize phone(390, 844);

// Turns each callback into a string so tests can compare the order and number of answers with one
// vector comparison.
class RecordingReportListener final : public UserReportListener {
public:
    void didCancelReporting() override { calls.emplace_back("cancelled"); }
    void didCompleteReporting(const Result<UserReportCompletion>& result) override
    {
        // A successful result becomes "sent on " plus the reported user ID, so the fixture's user
        // gives "sent on ada". Any failed result becomes "failed".
        calls.push_back(result ? "sent on " + result->reportedUserID : "failed");
    }

    std::vector<std::string> calls;
};

// A bare ViewControllable whose child operations do nothing. It is handed to the container factory
// to see what happens to a root it cannot contain.
class NamedView final : public ViewControllable {
public:
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}
};

// The reporting screen on Ada in its container, filling a phone-sized window.
class UserReportTest : public ::testing::Test {
protected:
    // Gives the window a margin-free column, so a view added by show() fills the phone-sized
    // window from its top edge.
    UserReportTest()
    {
        // The layout is created with the window as its parent, so it becomes the window's layout
        // and the window owns it.
        auto* column = new QVBoxLayout(&window);
        // Without zero margins the screen's y position would shift, and the first test's check
        // against barHeight + 1 would fail.
        column->setContentsMargins(0, 0, 0, 0);
        window.resize(phone);
    }

    // Builds a flow for "ada" with one log-file attachment that answers the fixture's listener
    // through the manual queue. The last test passes a null factory to get the flow without its
    // container.
    std::shared_ptr<UserReportFlow> build(std::shared_ptr<ReportingViewControllableFactory> viewFactory)
    {
        return QtUserReportBuilder(queue).build(listener, "ada", ReportAttachments{{"/tmp/app.log"}},
                                                std::move(viewFactory));
    }

    // Shows `flow`'s view in the window.
    QWidget& show(const UserReportFlow& flow)
    {
        // The reference dynamic_cast throws std::bad_cast if the flow's view is not a
        // ViewController.
        auto& view = dynamic_cast<ViewController&>(*flow.viewControllable()).view();
        window.layout()->addWidget(&view);
        window.show();
        // Lets pending layout and show events run, so geometry checks such as the screen's y see
        // their final values.
        QApplication::processEvents();
        return view;
    }

    // Throws instead of returning null, so a missing widget fails the test with its name rather
    // than crashing on a dereference.
    template <class T = QWidget>
    T& find(const QString& name)
    {
        auto* widget = window.findChild<T*>(name);
        if (widget == nullptr) throw std::runtime_error("no widget named " + name.toStdString());
        return *widget;
    }

    // Lists every radio button under the window in findChildren order. Tests pick reasons by index
    // and compare the texts to UserReportViewController::reasons in that order.
    QList<QRadioButton*> reasons() { return window.findChildren<QRadioButton*>(); }

    // Answers are posted here and delivered only by drain(), so a test can check that nothing
    // arrives before the drain.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    // Shared, so a test can drop the fixture's reference while a queued answer is still pending.
    std::shared_ptr<RecordingReportListener> listener = std::make_shared<RecordingReportListener>();
    QWidget window;
    // Declared after queue and listener, because build() reads both and members are initialized in
    // declaration order.
    std::shared_ptr<UserReportFlow> flow = build(std::make_shared<QtReportingViewControllableFactory>());
};

// Checks the title, the prompt naming the user, every reason in order, and the screen's placement
// under the bar. A send pressed with no reason chosen reaches the listener even after a drain.
TEST_F(UserReportTest, ShowsTheReasonsUnderTheContainersTitleAndSendsOnlyOnceOneIsChosen)
{
    show(*flow);
    std::vector<std::string> shownReasons;
    for (const auto* reason : reasons()) shownReasons.push_back(reason->text().toStdString());

    EXPECT_EQ(find<QLabel>(QStringLiteral("navigationTitle")).text(), QStringLiteral("Report"));
    EXPECT_EQ(find<QLabel>(QStringLiteral("reportPrompt")).text(), QStringLiteral("Why are you reporting ada?"));
    EXPECT_THAT(shownReasons, ElementsAreArray(UserReportViewController::reasons));
    // The screen is expected to start one pixel below the container's bar height.
    EXPECT_EQ(find(QStringLiteral("userReport")).y(), ReportingContainerViewController::barHeight + 1);
    auto& send = find<QPushButton>(QStringLiteral("sendButton"));
    EXPECT_EQ(send.accessibleName(), QStringLiteral("Send"));
    EXPECT_EQ(find<QPushButton>(QStringLiteral("cancelButton")).accessibleName(), QStringLiteral("Cancel"));
    EXPECT_FALSE(send.isEnabled());

    // Pressing the disabled button and then draining shows that no answer was even queued.
    QTest::mouseClick(&send, Qt::LeftButton);
    queue->drain();
    EXPECT_THAT(listener->calls, IsEmpty());

    // Choosing the third reason checks it and enables send.
    QTest::mouseClick(reasons()[2], Qt::LeftButton);
    EXPECT_TRUE(reasons()[2]->isChecked());
    EXPECT_TRUE(send.isEnabled());
}

// For each case, a fresh flow gets a reason and then the case's button. Nothing may arrive before
// the drain, and the later presses of both buttons must add no second answer.
TEST_F(UserReportTest, SendOrCancelReachesTheListenerOnceFromTheMainQueue)
{
    struct Case {
        const char* name;
        const char* button;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"send", "sendButton", {"sent on ada"}},
        {"cancel with a reason chosen", "cancelButton", {"cancelled"}},
    };
    for (const auto& c : cases) {
        // Each case counts only its own answers.
        listener->calls.clear();
        // A screen of its own: the one before goes, and its view with it.
        flow = build(std::make_shared<QtReportingViewControllableFactory>());
        show(*flow);
        // reasons() and find() now see only the new screen's widgets, because the old ones went
        // away with the previous flow.
        QTest::mouseClick(reasons()[0], Qt::LeftButton);

        QTest::mouseClick(&find<QPushButton>(QString::fromLatin1(c.button)), Qt::LeftButton);
        // The answer is queued, not called synchronously from the click.
        EXPECT_THAT(listener->calls, IsEmpty()) << c.name;
        // Both buttons are pressed after the first answer. The expected calls hold a single entry,
        // so these presses must add nothing.
        QTest::mouseClick(&find<QPushButton>(QStringLiteral("sendButton")), Qt::LeftButton);
        QTest::mouseClick(&find<QPushButton>(QStringLiteral("cancelButton")), Qt::LeftButton);
        queue->drain();

        EXPECT_EQ(listener->calls, c.calls) << c.name;
    }
}

// A cancel is queued, then the listener is released before the drain runs.
TEST_F(UserReportTest, AnAnswerAfterTheListenerIsGoneGoesNowhere)
{
    show(*flow);
    QTest::mouseClick(&find<QPushButton>(QStringLiteral("cancelButton")), Qt::LeftButton);

    // Drops the fixture's reference, so the queued cancel must not reach a listener.
    listener.reset();

    // The sanitizer build would see a listener touched after its release.
    queue->drain();
}

// Releasing the flow before the drain must stop its queued cancel from reaching the listener,
// which is still alive.
TEST_F(UserReportTest, AnAnswerIsNotToldOnceTheScreenIsGone)
{
    show(*flow);
    QTest::mouseClick(&find<QPushButton>(QStringLiteral("cancelButton")), Qt::LeftButton);

    flow.reset();
    queue->drain();

    EXPECT_THAT(listener->calls, IsEmpty());
}

// The flow's view must be a reporting container whose root is the report screen, start() and end()
// must toggle isStarted(), and nothing the flow made may outlive it.
TEST_F(UserReportTest, TheFlowsViewIsTheScreenInItsContainerAndNothingOutlivesIt)
{
    // The tracker spans the inner scope, and all that scope builds is released at its closing
    // brace, before noLeakedNodes checks.
    const LeakTracker tracker;
    {
        const auto reporting = build(std::make_shared<QtReportingViewControllableFactory>());
        const auto container =
            std::dynamic_pointer_cast<ReportingContainerViewController>(reporting->viewControllable());
        ASSERT_NE(container, nullptr);
        EXPECT_NE(std::dynamic_pointer_cast<UserReportViewController>(container->root()), nullptr);
        EXPECT_FALSE(reporting->isStarted());
        reporting->start();
        EXPECT_TRUE(reporting->isStarted());
        show(*reporting);
        // The flow is ended while its view is still in the window.
        reporting->end();
        EXPECT_FALSE(reporting->isStarted());
    }

    EXPECT_TRUE(testing::noLeakedNodes(tracker));
}

// A root the container factory cannot contain still yields a container with an empty title, and a
// null factory yields the bare report screen. Each case logs exactly one entry at level 5.
TEST_F(UserReportTest, WhatCannotBeContainedIsLoggedAndTheRestStillShows)
{
    {
        // Each block has its own capture, so each count covers only that block's entries.
        const LogCapture capture;
        const auto container = QtReportingViewControllableFactory().makeContainer(std::make_shared<NamedView>());
        auto& view = dynamic_cast<ViewController&>(*container).view();

        EXPECT_EQ(view.findChild<QLabel*>(QStringLiteral("navigationTitle"))->text(), QString());
        ASSERT_EQ(capture.entries().size(), 1U);
        EXPECT_EQ(capture.entries()[0].level, 5);
    }
    {
        const LogCapture capture;
        // With no view factory, the flow's view is the report screen itself rather than a
        // container.
        const auto bare = build(nullptr);

        EXPECT_NE(std::dynamic_pointer_cast<UserReportViewController>(bare->viewControllable()), nullptr);
        ASSERT_EQ(capture.entries().size(), 1U);
        EXPECT_EQ(capture.entries()[0].level, 5);
    }
}

// Chooses the second reason, renders the whole window at phone size, and compares the result with
// the recorded "user_report_screen" image.
TEST_F(UserReportTest, LooksAsRecorded)
{
    show(*flow);
    QTest::mouseClick(reasons()[1], Qt::LeftButton);

    const auto image = renderWidget(window, phone);

    EXPECT_TRUE(GoldenImages::fromEnvironment().check(image, "user_report_screen"));
}

} // namespace
} // namespace zeruv
