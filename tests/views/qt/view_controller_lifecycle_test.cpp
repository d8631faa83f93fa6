/*
 * Tests how a controller's view is loaded lazily and how showing, hiding, minimising, moving the
 * view out of its window, destroying the window and destroying the controller turn into lifecycle
 * callbacks, checked through the journal RecordingViewController keeps. ViewInWindowTest places
 * the view in a window so its visibility follows the window's, and a last test hides the view from
 * inside viewWillAppear.
 */
#include <functional>
#include <memory>

#include <QApplication>
#include <QVBoxLayout>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "views/qt/support/recording_view_controller.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ViewControllerLifecycleTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingViewController> controller = std::make_shared<RecordingViewController>();
};

// The view is created only on the first call to view(), and later calls return the same widget
// without loading again.
TEST_F(ViewControllerLifecycleTest, ViewIsLoadedOnFirstAccessOnly)
{
    EXPECT_FALSE(controller->isViewLoaded());
    EXPECT_THAT(controller->journal(), IsEmpty());

    auto& first = controller->view();
    auto& second = controller->view();

    EXPECT_EQ(&first, &second);
    EXPECT_TRUE(controller->isViewLoaded());
    EXPECT_THAT(controller->journal(), ElementsAre("viewDidLoad"));
}

// A repeated show or hide changes nothing, so each transition yields one pair of callbacks: here
// two appearances and one disappearance.
TEST_F(ViewControllerLifecycleTest, ShowingAndHidingTheViewRunsEachPairOnce)
{
    controller->view().show();
    controller->view().show();
    EXPECT_TRUE(controller->isAppeared());
    controller->view().hide();
    controller->view().hide();
    EXPECT_FALSE(controller->isAppeared());
    controller->view().show();

    EXPECT_THAT(controller->journal(),
                ElementsAre("viewDidLoad", "viewWillAppear", "viewDidAppear", "viewWillDisappear", "viewDidDisappear",
                            "viewWillAppear", "viewDidAppear"));
}

TEST_F(ViewControllerLifecycleTest, MinimisingTheWindowIsNotDisappearing)
{
    controller->view().show();
    controller->view().showMinimized();
    // Lets the window state change events be delivered before checking that they did not count as
    // a disappearance.
    QApplication::processEvents();

    EXPECT_TRUE(controller->isAppeared());
    EXPECT_THAT(controller->journal(), ElementsAre("viewDidLoad", "viewWillAppear", "viewDidAppear"));
}

TEST_F(ViewControllerLifecycleTest, DestroyingTheControllerCallsNothingBack)
{
    // The journal is made outside the controller so it can still be read once the controller is
    // destroyed.
    auto journal = std::make_shared<RecordingViewController::Journal>();
    auto shown = std::make_shared<RecordingViewController>(journal);
    shown->view().show();
    // Cleared after showing, so any entry left would have come from destroying the controller.
    journal->clear();

    shown.reset();

    EXPECT_THAT(*journal, IsEmpty());
}

// A view inside a window that the test shows and hides. The window is destroyed first if the test
// did not take the view out of it.
class ViewInWindowTest : public ViewControllerLifecycleTest {
protected:
    // Puts the view into the window's layout, so the view becomes a child widget whose visibility
    // follows the window.
    ViewInWindowTest() { layout->addWidget(&controller->view()); }

    // Members are destroyed in reverse order, so the window goes before the base's controller; the
    // layout is declared after the window because it is built from window.get() and then owned by
    // the window.
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QVBoxLayout* layout = new QVBoxLayout(window.get());
};

TEST_F(ViewInWindowTest, ViewAppearsAndDisappearsWithItsWindow)
{
    window->show();
    EXPECT_TRUE(controller->isAppeared());
    window->hide();

    EXPECT_THAT(controller->journal(),
                ElementsAre("viewDidLoad", "viewWillAppear", "viewDidAppear", "viewWillDisappear", "viewDidDisappear"));
}

TEST_F(ViewInWindowTest, ViewHiddenInsideAShownWindowDisappears)
{
    window->show();
    controller->clearJournal();

    controller->view().hide();

    EXPECT_THAT(controller->journal(), ElementsAre("viewWillDisappear", "viewDidDisappear"));
}

TEST_F(ViewInWindowTest, ViewTakenOutOfAShownWindowDisappears)
{
    window->show();
    controller->clearJournal();

    // Taking the view out of a shown window hides it, which counts as disappearing, while the view
    // itself stays loaded.
    controller->view().setParent(nullptr);

    EXPECT_THAT(controller->journal(), ElementsAre("viewWillDisappear", "viewDidDisappear"));
    EXPECT_TRUE(controller->isViewLoaded());
}

TEST_F(ViewInWindowTest, ViewDestroyedWithItsWindowDisappearsAndIsLoadedAgainWhenNeeded)
{
    window->show();
    controller->clearJournal();

    // Destroying the window deletes the view along with it; the controller reports the
    // disappearance, then counts the view as not loaded, so the next view() loads a new one.
    window.reset();
    EXPECT_FALSE(controller->isViewLoaded());
    controller->view();

    EXPECT_THAT(controller->journal(), ElementsAre("viewWillDisappear", "viewDidDisappear", "viewDidLoad"));
}

// A controller that hides its view while it is about to appear.
class SelfHidingViewController : public RecordingViewController {
protected:
    void viewWillAppear() override
    {
        RecordingViewController::viewWillAppear();
        view().hide();
    }
};

// The view is hidden before it finishes appearing, so viewDidAppear never runs and the
// disappearance pair follows viewWillAppear instead.
TEST(ViewControllerReentryTest, ViewHiddenWhileAppearingNeverHasAppeared)
{
    auto controller = std::make_shared<SelfHidingViewController>();

    controller->view().show();

    EXPECT_FALSE(controller->isAppeared());
    EXPECT_THAT(controller->journal(),
                ElementsAre("viewDidLoad", "viewWillAppear", "viewWillDisappear", "viewDidDisappear"));
}

} // namespace
} // namespace zeruv
