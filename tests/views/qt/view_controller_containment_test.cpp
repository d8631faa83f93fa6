/*
 * Tests how view controllers hold one another as parent and children: adding and removing, moving
 * a child to another parent, either side being destroyed, impossible links being logged and
 * ignored, and embedding a child's view into a layout of the parent's view with the appearance
 * callbacks that follow. ColumnViewController gives the parent a layout built when its view loads,
 * and RecordingViewController journals each callback of the child. The fixture keeps both
 * controllers in shared pointers so a test can reset either one and check what the other sees
 * afterwards.
 */
#include <memory>

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundations/streams/log.h"
#include "views/qt/support/recording_view_controller.h"

namespace zeruv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// A parent whose view has a column for the views of its children.
class ColumnViewController : public RecordingViewController {
public:
    // Gives tests the layout that embedded children are placed in.
    QVBoxLayout& column()
    {
        // Asking for the view first makes sure viewDidLoad has run and set column_, which would
        // still be null on a first call otherwise.
        view();
        return *column_;
    }

protected:
    // The layout is built with the view as its widget, so Qt installs it on the view and the view
    // owns it; column_ is never deleted here.
    void viewDidLoad() override { column_ = new QVBoxLayout(&view()); }

private:
    QVBoxLayout* column_ = nullptr;
};

class ViewControllerContainmentTest : public ::testing::Test {
protected:
    // Separate shared pointers let tests destroy the parent or the child alone.
    std::shared_ptr<ColumnViewController> parent = std::make_shared<ColumnViewController>();
    std::shared_ptr<RecordingViewController> child = std::make_shared<RecordingViewController>();
};

TEST_F(ViewControllerContainmentTest, AddedChildKnowsItsParentUntilRemoved)
{
    parent->addChild(*child);
    EXPECT_EQ(child->parent(), parent.get());
    EXPECT_THAT(parent->children(), ElementsAre(child.get()));

    parent->removeChild(*child);
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_THAT(parent->children(), IsEmpty());
}

TEST_F(ViewControllerContainmentTest, ChildAddedToAnotherParentLeavesTheFirst)
{
    auto other = std::make_shared<ColumnViewController>();
    parent->addChild(*child);
    // Adding the same child a second time must not leave a second entry, or the parent would still
    // list it after the move below.
    parent->addChild(*child);

    other->addChild(*child);

    EXPECT_EQ(child->parent(), other.get());
    EXPECT_THAT(parent->children(), IsEmpty());
    EXPECT_THAT(other->children(), ElementsAre(child.get()));
}

TEST_F(ViewControllerContainmentTest, DestroyedChildLeavesItsParent)
{
    parent->addChild(*child);
    child.reset();
    EXPECT_THAT(parent->children(), IsEmpty());
}

TEST_F(ViewControllerContainmentTest, DestroyedParentLeavesItsChildWithoutParent)
{
    parent->addChild(*child);
    parent.reset();
    EXPECT_EQ(child->parent(), nullptr);
}

// Something that is not a Qt view controller.
class ForeignViewControllable : public ViewControllable {
public:
    void addChild(ViewControllable& /*child*/) override {}
    void removeChild(ViewControllable& /*child*/) override {}
};

// Each of the four calls below is expected to write one log entry and change nothing.
TEST_F(ViewControllerContainmentTest, ImpossibleChildrenAreLoggedAndIgnored)
{
    auto grandchild = std::make_shared<RecordingViewController>();
    parent->addChild(*child);
    child->addChild(*grandchild);
    ForeignViewControllable foreign;
    LogCapture capture;

    // A controller as its own child, then a cycle where the grandchild would become the parent of
    // its own ancestor.
    parent->addChild(*parent);
    grandchild->addChild(*parent);
    // Something that is not a ViewController, then a grandchild that is not this parent's child.
    parent->addChild(foreign);
    parent->removeChild(*grandchild);

    EXPECT_THAT(capture.entries(), SizeIs(4));
    EXPECT_THAT(parent->children(), ElementsAre(child.get()));
    EXPECT_THAT(grandchild->children(), IsEmpty());
    EXPECT_EQ(grandchild->parent(), child.get());
}

// With the parent already shown, embedding loads the child and runs its appearance callbacks at
// once, and index 0 puts it ahead of an earlier child in the layout while children() keeps the
// order they were added.
TEST_F(ViewControllerContainmentTest, EmbeddedChildShowsItsViewInTheLayoutAtOnce)
{
    auto first = std::make_shared<RecordingViewController>();
    parent->view().show();
    parent->embed(*first, parent->column());

    parent->embed(*child, parent->column(), 0);

    EXPECT_THAT(parent->children(), ElementsAre(first.get(), child.get()));
    EXPECT_EQ(parent->column().itemAt(0)->widget(), &child->view());
    EXPECT_EQ(parent->column().itemAt(1)->widget(), &first->view());
    EXPECT_THAT(child->journal(), ElementsAre("viewDidLoad", "viewWillAppear", "viewDidAppear"));
}

TEST_F(ViewControllerContainmentTest, ChildEmbeddedInAHiddenParentAppearsWithIt)
{
    // The parent's view is not shown yet, so the child is embedded but not on screen.
    parent->embed(*child, parent->column());
    EXPECT_FALSE(child->isAppeared());

    parent->view().show();
    EXPECT_TRUE(child->isAppeared());
}

TEST_F(ViewControllerContainmentTest, ChildRemovedFromItsParentTakesItsViewAlong)
{
    parent->view().show();
    parent->embed(*child, parent->column());
    // Drops the load and appear entries so the journal holds only what removal causes.
    child->clearJournal();

    child->removeFromParent();

    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(child->view().parentWidget(), nullptr);
    EXPECT_EQ(parent->column().count(), 0);
    EXPECT_THAT(child->journal(), ElementsAre("viewWillDisappear", "viewDidDisappear"));
}

// A child whose view holds a label it keeps a pointer to, as real controllers do.
class LabelViewController : public RecordingViewController {
public:
    QLabel* label = nullptr;

protected:
    void viewDidLoad() override { label = new QLabel(QStringLiteral("kept"), &view()); }
};

// Destroying the parent controller must leave the child's view loaded and its label intact, so the
// label pointer kept by the child stays usable; the view is no longer on screen, so the child is
// not appeared.
TEST_F(ViewControllerContainmentTest, ChildViewOutlivesItsParentController)
{
    auto labelled = std::make_shared<LabelViewController>();
    parent->view().show();
    parent->embed(*labelled, parent->column());

    parent.reset();

    EXPECT_TRUE(labelled->isViewLoaded());
    EXPECT_FALSE(labelled->isAppeared());
    EXPECT_EQ(labelled->label->text(), QStringLiteral("kept"));
}

} // namespace
} // namespace zeruv
