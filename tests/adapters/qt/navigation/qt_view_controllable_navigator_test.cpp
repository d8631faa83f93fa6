/*
 * Tests QtViewControllableNavigator, which lays presented views over a host window as full-size
 * children, stacks them in order and runs their enter and exit transitions. Time is driven by
 * hand: ManualAnimationClock moves animations forward, and ManualMainQueue holds every completion
 * until drain is called. That lets a test check state partway through a transition and confirm
 * that completions arrive only from the queue. RecordingViewController journals appearance
 * callbacks, and FixedMotionSettings fixes reduced motion on or off. The fixture builds one
 * navigator over a shown, phone-sized window and keeps it in an optional so a test can destroy it
 * mid-transition.
 */
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "adapters/qt/navigation/modal_transition.h"
#include "adapters/qt/navigation/qt_view_controllable_navigator.h"
#include "foundations/node/transition_delegate.h"
#include "foundations/streams/log.h"
#include "foundations/streams/manual_main_queue.h"
#include "host/app_kit/fixed_motion_settings.h"
#include "views/qt/support/manual_animation_clock.h"
#include "views/qt/support/recording_view_controller.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace std::chrono_literals;
using Views = std::vector<std::shared_ptr<ViewControllable>>;

// Window size for every test; the cover-vertical case expects an entering view to start at y equal
// to this height, 844.
constexpr QSize phone(390, 844);

// A ViewControllable that is not a ViewController, used to check that the navigator turns such
// views away while still completing.
class NamedView final : public ViewControllable {
public:
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}
};

// Puts the focus on its second field as it appears, as the share sheet puts it on its panel.
class FocusingViewController final : public ViewController {
public:
    // Null until viewDidLoad runs, so viewDidAppear depends on the view having been loaded first.
    QLineEdit* focused = nullptr;

protected:
    void viewDidLoad() override
    {
        // The layout is installed on view(), and the fields added to it are reparented to that
        // widget, so the view owns them.
        auto* column = new QVBoxLayout(&view());
        column->addWidget(new QLineEdit);
        focused = new QLineEdit;
        column->addWidget(focused);
    }
    void viewDidAppear() override { focused->setFocus(); }
};

// Lets the test say when a custom transition ends.
class RecordingTransitionDelegate final : public TransitionDelegate {
public:
    // The completion is stored instead of called, so the test ends the transition by calling
    // pending; each new call overwrites the last one.
    void animatePresentation(ViewControllable& /*presented*/, std::function<void()> completion) override
    {
        calls.emplace_back("presentation");
        pending = std::move(completion);
    }
    void animateDismissal(ViewControllable& /*presented*/, std::function<void()> completion) override
    {
        calls.emplace_back("dismissal");
        pending = std::move(completion);
    }

    std::vector<std::string> calls;
    std::function<void()> pending;
};

class NavigatorTest : public ::testing::Test {
protected:
    // Showing the window and processing events first means geometry, childAt and visibility checks
    // see a real, visible window.
    NavigatorTest()
    {
        window.resize(phone);
        window.show();
        QApplication::processEvents();
    }

    std::shared_ptr<RecordingViewController> makeView()
    {
        auto view = std::make_shared<RecordingViewController>();
        // Loaded now, so the journals below start at the presentation.
        view->view();
        // Drops whatever loading wrote, so each journal begins empty.
        view->clearJournal();
        return view;
    }

    // A completion that writes `name` into the log of completions.
    ViewControllableNavigator::Completion record(const std::string& name)
    {
        // Captures this, so the completion must run while the fixture is alive; the queue is
        // drained inside each test.
        return [this, name] { completions.push_back(name); };
    }

    // childAt returns the visible child under the centre point, which is the topmost presented
    // view because each one fills the window, or null when none is shown.
    QWidget* topmostAtCentre() { return window.childAt(window.rect().center()); }

    testing::ManualAnimationClock clock;
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    // False means motion is not reduced, so animated calls really animate on the manual clock.
    const std::shared_ptr<FixedMotionSettings> fullMotion = std::make_shared<FixedMotionSettings>(false);
    QWidget window;
    // Declared after window and queue, so it is destroyed before them; the optional lets one test
    // reset it early.
    std::optional<QtViewControllableNavigator> navigator{std::in_place, window, queue, fullMotion};
    std::vector<std::string> completions;
};

TEST_F(NavigatorTest, APresentedViewCoversTheWindowAppearsAndCompletesFromTheMainQueue)
{
    const auto view = makeView();

    // Not animated: the view is placed, shown and told it appeared before present returns, but the
    // completion waits for the queue.
    navigator->present(view, false, record("presented"));

    EXPECT_EQ(view->view().parentWidget(), &window);
    EXPECT_EQ(view->view().geometry(), window.rect());
    EXPECT_TRUE(view->view().isVisible());
    EXPECT_THAT(view->journal(), ElementsAre("viewWillAppear", "viewDidAppear"));
    EXPECT_THAT(completions, IsEmpty());
    queue->drain();
    EXPECT_THAT(completions, ElementsAre("presented"));
    EXPECT_EQ(navigator->presentedViews(), Views{view});

    // The presented view follows later resizes of the window, not just its size at presentation.
    window.resize(320, 568);
    EXPECT_EQ(view->view().geometry(), QRect(0, 0, 320, 568));
}

TEST_F(NavigatorTest, ViewsStackInTheOrderPresentedAndEachDismissalTakesOnlyItsView)
{
    const auto first = makeView();
    const auto second = makeView();

    navigator->present(first, false, record("first presented"));
    navigator->present(second, false, record("second presented"));
    EXPECT_EQ(topmostAtCentre(), &second->view());
    EXPECT_EQ(navigator->presentedViews(), (Views{first, second}));

    // Dismissing the lower view must leave the upper one in place and on top.
    navigator->dismiss(first, false, record("first dismissed"));
    EXPECT_EQ(topmostAtCentre(), &second->view());
    EXPECT_EQ(navigator->presentedViews(), Views{second});
    EXPECT_FALSE(first->view().isVisible());
    EXPECT_EQ(first->view().parentWidget(), nullptr);
    EXPECT_THAT(first->journal(),
                ElementsAre("viewWillAppear", "viewDidAppear", "viewWillDisappear", "viewDidDisappear"));

    navigator->dismiss(second, false, record("second dismissed"));
    EXPECT_EQ(topmostAtCentre(), nullptr);
    queue->drain();

    // Completions run in the order the calls were made, regardless of which view was on top.
    EXPECT_THAT(completions, ElementsAre("first presented", "second presented", "first dismissed", "second dismissed"));
    EXPECT_THAT(navigator->presentedViews(), IsEmpty());
}

TEST_F(NavigatorTest, DismissingAViewThatIsNotPresentedChangesNothingAndStillCompletes)
{
    const auto shown = makeView();
    const auto dismissedBefore = makeView();
    navigator->present(shown, false, nullptr);
    navigator->present(dismissedBefore, false, nullptr);
    navigator->dismiss(dismissedBefore, false, nullptr);
    // Cleared so the check below proves that the later dismissals triggered no callbacks on this
    // view.
    dismissedBefore->clearJournal();

    navigator->dismiss(makeView(), false, record("never presented"));
    // Asked with animation, but since the view is no longer presented nothing animates and it
    // still completes.
    navigator->dismiss(dismissedBefore, true, record("already dismissed"));
    navigator->dismiss(std::make_shared<NamedView>(), false, record("not a view controller"));
    navigator->dismiss(nullptr, false, record("nothing"));
    queue->drain();

    EXPECT_THAT(completions, ElementsAre("never presented", "already dismissed", "not a view controller", "nothing"));
    EXPECT_EQ(navigator->presentedViews(), Views{shown});
    EXPECT_THAT(dismissedBefore->journal(), IsEmpty());
    EXPECT_TRUE(shown->view().isVisible());
}

// Runs once without and once with animation; the weak_ptr expiring after the exit ends and the
// queue drains shows the navigator kept no reference.
TEST_F(NavigatorTest, KeepsNoDismissedViewAlive)
{
    for (const bool animated : {false, true}) {
        auto view = makeView();
        const std::weak_ptr<RecordingViewController> watched = view;
        navigator->present(view, animated, nullptr);
        // Lets the entrance finish first, so the dismissal starts from a fully presented view.
        clock.advanceBy(modalTransitionDuration);
        navigator->dismiss(view, animated, nullptr);
        view.reset();
        clock.advanceBy(modalTransitionDuration);
        queue->drain();

        EXPECT_TRUE(watched.expired()) << "animated: " << animated;
    }
}

TEST_F(NavigatorTest, AnimatedTransitionsRunToTheirEndBeforeTheyComplete)
{
    struct Case {
        const char* name;
        ModalTransitionStyle style;
        // Where the view is and how opaque it is, at the start of its entrance and halfway.
        std::function<bool(const QWidget&)> atStart;
        std::function<bool(const QWidget&)> halfway;
    };
    // A view with no opacity effect counts as fully opaque, 1.0.
    const auto opacity = [](const QWidget& view) {
        const auto* effect = dynamic_cast<QGraphicsOpacityEffect*>(view.graphicsEffect());
        return effect != nullptr ? effect->opacity() : 1.0;
    };
    // Cover vertical starts just below the window, at y 844, and is partway up at half time; cross
    // dissolve stays at the origin and fades in from opacity 0.
    const Case cases[] = {
        {"cover vertical", ModalTransitionStyle::coverVertical,
         [](const QWidget& view) { return view.y() == phone.height(); },
         [](const QWidget& view) { return view.y() > 0 && view.y() < phone.height(); }},
        {"cross dissolve", ModalTransitionStyle::crossDissolve,
         [&](const QWidget& view) { return view.pos() == QPoint(0, 0) && opacity(view) == 0; },
         [&](const QWidget& view) { return opacity(view) > 0 && opacity(view) < 1; }},
    };
    for (const auto& c : cases) {
        completions.clear();
        const auto view = makeView();
        view->setModalPresentation({.transition = c.style, .transitionDelegate = nullptr});
        auto& widget = view->view();

        navigator->present(view, true, record("presented"));
        EXPECT_TRUE(c.atStart(widget)) << c.name;
        EXPECT_TRUE(widget.isVisible()) << c.name;
        clock.advanceBy(modalTransitionDuration / 2);
        EXPECT_TRUE(c.halfway(widget)) << c.name;
        // Draining halfway proves the completion has not been posted before the animation ends.
        queue->drain();
        EXPECT_THAT(completions, IsEmpty()) << c.name;
        // A full duration more goes past the end; the view must then fill the window and have no
        // leftover opacity effect.
        clock.advanceBy(modalTransitionDuration);
        EXPECT_EQ(widget.geometry(), window.rect()) << c.name;
        EXPECT_EQ(widget.graphicsEffect(), nullptr) << c.name;
        queue->drain();
        EXPECT_THAT(completions, ElementsAre("presented")) << c.name;

        navigator->dismiss(view, true, record("dismissed"));
        clock.advanceBy(modalTransitionDuration / 2);
        EXPECT_TRUE(c.halfway(widget)) << c.name;
        EXPECT_TRUE(widget.isVisible()) << c.name;
        // The view leaves presentedViews as soon as dismissal starts, although it stays visible
        // until its exit ends.
        EXPECT_THAT(navigator->presentedViews(), IsEmpty()) << c.name;
        queue->drain();
        EXPECT_THAT(completions, ElementsAre("presented")) << c.name;
        clock.advanceBy(modalTransitionDuration);
        EXPECT_FALSE(widget.isVisible()) << c.name;
        EXPECT_EQ(widget.parentWidget(), nullptr) << c.name;
        queue->drain();
        EXPECT_THAT(completions, ElementsAre("presented", "dismissed")) << c.name;
    }
}

TEST_F(NavigatorTest, WithoutAnimationOrWhileMotionIsReducedViewsComeAndGoAtOnce)
{
    struct Case {
        const char* name;
        bool animated;
        bool reducesMotion;
    };
    const Case cases[] = {{"not animated", false, false}, {"motion reduced", true, true}};
    for (const auto& c : cases) {
        completions.clear();
        // A separate navigator on the same window, so each case can use its own motion setting.
        QtViewControllableNavigator reduced(window, queue, std::make_shared<FixedMotionSettings>(c.reducesMotion));
        const auto view = makeView();

        reduced.present(view, c.animated, record("presented"));
        EXPECT_EQ(view->view().geometry(), window.rect()) << c.name;
        reduced.dismiss(view, c.animated, record("dismissed"));
        EXPECT_FALSE(view->view().isVisible()) << c.name;
        queue->drain();

        EXPECT_THAT(completions, ElementsAre("presented", "dismissed")) << c.name;
    }
}

// With a delegate set, the navigator neither slides nor fades the view; it waits for the
// delegate's completion.
TEST_F(NavigatorTest, ATransitionDelegateAnimatesInPlaceOfTheDefaultAndSaysWhenItHasEnded)
{
    const auto delegate = std::make_shared<RecordingTransitionDelegate>();
    const auto view = makeView();
    view->setModalPresentation({.transitionDelegate = delegate});

    navigator->present(view, true, record("presented"));
    // Still at the origin, so the default cover-vertical slide was not applied.
    EXPECT_EQ(view->view().pos(), QPoint(0, 0));
    queue->drain();
    EXPECT_THAT(completions, IsEmpty());
    // Ending the delegate's presentation is what lets the completion be posted.
    delegate->pending();
    queue->drain();
    navigator->dismiss(view, true, record("dismissed"));
    queue->drain();
    // The view stays on screen until the delegate ends its dismissal.
    EXPECT_TRUE(view->view().isVisible());
    delegate->pending();
    queue->drain();

    EXPECT_THAT(delegate->calls, ElementsAre("presentation", "dismissal"));
    EXPECT_THAT(completions, ElementsAre("presented", "dismissed"));
    EXPECT_FALSE(view->view().isVisible());
}

TEST_F(NavigatorTest, AViewDismissedWhileEnteringFinishesItsEntranceFirst)
{
    const auto view = makeView();

    // Dismissed a third of the way through its entrance; the dismissal must not cut the entrance
    // short or complete before it.
    navigator->present(view, true, record("presented"));
    clock.advanceBy(modalTransitionDuration / 3);
    navigator->dismiss(view, true, record("dismissed"));
    queue->drain();
    EXPECT_THAT(completions, ElementsAre("presented"));
    clock.advanceBy(modalTransitionDuration);
    queue->drain();

    EXPECT_THAT(completions, ElementsAre("presented", "dismissed"));
    // The full callback sequence shows the entrance completed normally before the exit began.
    EXPECT_THAT(view->journal(),
                ElementsAre("viewWillAppear", "viewDidAppear", "viewWillDisappear", "viewDidDisappear"));
}

TEST_F(NavigatorTest, AViewPresentedAgainWhileLeavingLeavesFirstThenComesBack)
{
    const auto view = makeView();
    navigator->present(view, false, nullptr);
    navigator->dismiss(view, true, record("dismissed"));
    clock.advanceBy(modalTransitionDuration / 3);

    // Presenting again without animation during the exit ends that exit at once, so its completion
    // comes before the new one.
    navigator->present(view, false, record("presented again"));
    queue->drain();

    EXPECT_THAT(completions, ElementsAre("dismissed", "presented again"));
    EXPECT_EQ(navigator->presentedViews(), Views{view});
    EXPECT_EQ(view->view().geometry(), window.rect());
    EXPECT_THAT(view->journal(), ElementsAre("viewWillAppear", "viewDidAppear", "viewWillDisappear", "viewDidDisappear",
                                             "viewWillAppear", "viewDidAppear"));
    // The first exit's animation is over: it no longer moves the view.
    clock.advanceBy(modalTransitionDuration);
    EXPECT_EQ(view->view().geometry(), window.rect());
}

// The share sheet hides itself as it closes, then asks to be dismissed with animation.
TEST_F(NavigatorTest, AViewThatHidItselfIsTakenAwayWithoutShowingItAgain)
{
    const auto view = makeView();
    navigator->present(view, false, nullptr);
    view->view().hide();
    // Cleared so the empty journal below shows the dismissal sent no appear or disappear callbacks
    // to a view that was already hidden.
    view->clearJournal();

    navigator->dismiss(view, true, record("dismissed"));
    queue->drain();

    EXPECT_THAT(completions, ElementsAre("dismissed"));
    EXPECT_THAT(view->journal(), IsEmpty());
    EXPECT_EQ(view->view().parentWidget(), nullptr);
}

// Each case must complete, log exactly one entry at the given level, and leave the stack holding
// only the view presented first.
TEST_F(NavigatorTest, WhatCannotBePresentedIsLoggedAndCompletesWithoutShowingAnything)
{
    const auto shown = makeView();
    navigator->present(shown, false, nullptr);
    struct Case {
        const char* name;
        std::shared_ptr<ViewControllable> view;
        int level;
    };
    const Case cases[] = {
        {"already presented", shown, 4},
        {"not a view controller", std::make_shared<NamedView>(), 5},
        {"nothing", nullptr, 5},
    };
    for (const auto& c : cases) {
        completions.clear();
        // Made afresh in each case so the entry count covers only that case's present call.
        const LogCapture capture;

        navigator->present(c.view, true, record("completed"));
        queue->drain();

        EXPECT_THAT(completions, ElementsAre("completed")) << c.name;
        ASSERT_EQ(capture.entries().size(), 1U) << c.name;
        EXPECT_EQ(capture.entries()[0].level, c.level) << c.name;
        EXPECT_EQ(navigator->presentedViews(), Views{shown}) << c.name;
    }
    EXPECT_THAT(shown->journal(), ElementsAre("viewWillAppear", "viewDidAppear"));
}

TEST_F(NavigatorTest, AHostWindowThatIsGoneIsLoggedAndPresentationsStillComplete)
{
    // The host is destroyed after the navigator is built; presenting then logs once, completes,
    // and leaves the view without a parent.
    auto host = std::make_unique<QWidget>();
    QtViewControllableNavigator orphan(*host, queue, fullMotion);
    host.reset();
    const LogCapture capture;
    const auto view = makeView();

    orphan.present(view, true, record("presented"));
    queue->drain();

    EXPECT_THAT(completions, ElementsAre("presented"));
    EXPECT_EQ(capture.entries().size(), 1U);
    EXPECT_EQ(view->view().parentWidget(), nullptr);
}

TEST_F(NavigatorTest, KeysGoToThePresentedViewUnlessItTookTheFocusItself)
{
    // A field that belongs to the window holds focus before anything is presented, so the test can
    // see focus move away from it.
    auto* covered = new QLineEdit(&window);
    covered->show();
    covered->setFocus();
    ASSERT_EQ(window.focusWidget(), covered);
    const auto plain = makeView();
    const auto focusing = std::make_shared<FocusingViewController>();

    navigator->present(plain, false, nullptr);
    // A plain view takes focus itself when presented.
    EXPECT_EQ(window.focusWidget(), &plain->view());
    navigator->present(focusing, false, nullptr);

    // The focusing view set focus on its own field in viewDidAppear, and the navigator must not
    // override that.
    EXPECT_EQ(window.focusWidget(), focusing->focused);
}

TEST_F(NavigatorTest, ANavigatorGoneHandsItsViewsBackWithoutCompletingTheirTransitions)
{
    const auto view = makeView();
    navigator->present(view, true, record("presented"));

    // Destroyed while the entrance is still running: afterwards no completion runs, and the view
    // is detached, hidden and left without an effect.
    navigator.reset();
    clock.advanceBy(modalTransitionDuration);
    queue->drain();

    EXPECT_THAT(completions, IsEmpty());
    EXPECT_EQ(view->view().parentWidget(), nullptr);
    EXPECT_FALSE(view->view().isVisible());
    EXPECT_EQ(view->view().graphicsEffect(), nullptr);
}

} // namespace
} // namespace zeruv
