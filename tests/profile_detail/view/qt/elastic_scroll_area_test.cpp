/*
 * Tests ElasticScrollArea, a scroll area that scrolls its content by drag and wheel, pulls
 * elastically when taken past the top, and springs back over time. The fixture puts a 300 by 1000
 * content widget in a 400-high viewport and records each offset the area reports through its
 * change callback. Time moves only when a test calls advance on the ManualMainQueue, so
 * spring-back, wheel rest delays and offset animations can be checked at chosen moments. Mouse
 * events are built at viewport points and sent straight to a target widget, and wheel events go to
 * the viewport. SwitchableMotionSettings lets a test turn on reduced motion.
 */
#include <chrono>
#include <memory>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "foundations/streams/manual_main_queue.h"
#include "profile_detail/view/qt/elastic_pull.h"
#include "profile_detail/view/qt/elastic_scroll_area.h"
#include "support/app_kit_doubles.h"

namespace zeruv {
namespace {

using namespace std::chrono_literals;
using testing::SwitchableMotionSettings;

// Takes every press, as the photo carousel does.
class PressTakingWidget final : public QWidget {
public:
    using QWidget::QWidget;

    // Records the type of each mouse event in order, so one drag from the fixture adds four
    // entries.
    std::vector<QEvent::Type> received;

protected:
    // The handlers record each event and do not call the base class, so the event stays accepted
    // here; without followDrags a drag on this widget leaves the page where it is.
    void mousePressEvent(QMouseEvent* event) override { received.push_back(event->type()); }
    void mouseMoveEvent(QMouseEvent* event) override { received.push_back(event->type()); }
    void mouseReleaseEvent(QMouseEvent* event) override { received.push_back(event->type()); }
};

class ElasticScrollAreaTest : public ::testing::Test {
protected:
    // Used both to size the area and as the second argument of elasticPull; with content 1000 high
    // the page can scroll by at most 600.
    static constexpr int viewportHeight = 400;

    // The content is set and the area sized and shown before processEvents, so geometry is final
    // before any test maps points or sends events.
    ElasticScrollAreaTest()
    {
        content->setMinimumSize(300, 1000);
        // The press taker covers the top 200 points of the content, which is where the followDrags
        // test presses.
        taker->setGeometry(0, 0, 300, 200);
        area.setWidget(content);
        // Runs on every offset change, so an empty offsets vector shows that nothing moved the
        // page.
        area.setOnContentOffsetChanged([this] { offsets.push_back(area.contentOffset()); });
        area.resize(300, viewportHeight);
        area.show();
        QApplication::processEvents();
    }

    // A left-button drag on `target` from `from`, through `to`, released there; points in the
    // viewport, which stays where it is while the content moves.
    void drag(QWidget& target, QPoint from, QPoint to) const
    {
        // Moves through the midpoint first; for example, from (150,300) to (150,180) gives moves
        // at (150,240) and then (150,180).
        send(target, QEvent::MouseButtonPress, from);
        send(target, QEvent::MouseMove, (from + to) / 2);
        send(target, QEvent::MouseMove, to);
        send(target, QEvent::MouseButtonRelease, to);
    }
    void send(QWidget& target, QEvent::Type type, QPoint at) const
    {
        // button is the one that caused the event, which Qt leaves empty for moves; held is the
        // set of buttons still down, which is empty only after the release.
        const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        // The local position is mapped from the viewport into the target, so a point stays fixed
        // on screen even after the content under it has moved.
        QMouseEvent event(type, target.mapFrom(area.viewport(), at), area.viewport()->mapToGlobal(at), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(&target, &event);
    }
    // Sent to the viewport, where the wheel events of the content arrive: Qt hands on only those
    // of the windowing system.
    void wheel(int angle, Qt::ScrollPhase phase = Qt::NoScrollPhase)
    {
        const QPoint at(150, 300);
        // pixelDelta is left empty and only the vertical angleDelta is set; a positive angle
        // scrolls toward the top and, at the top, pulls.
        QWheelEvent event(at, area.viewport()->mapToGlobal(at), {}, {0, angle}, Qt::NoButton, Qt::NoModifier, phase,
                          false);
        QApplication::sendEvent(area.viewport(), &event);
    }

    // Timers and animations of the area run only when a test calls advance or drain on this queue.
    const std::shared_ptr<ManualMainQueue> queue = std::make_shared<ManualMainQueue>();
    const std::shared_ptr<SwitchableMotionSettings> motion = std::make_shared<SwitchableMotionSettings>();
    // Declared after queue and motion because members are built in declaration order and the area
    // needs both.
    ElasticScrollArea area{queue, motion};
    // Ownership passes to the area through setWidget in the constructor; the taker is owned by
    // content as its child.
    QWidget* content = new QWidget;
    PressTakingWidget* taker = new PressTakingWidget(content);
    std::vector<double> offsets;
};

TEST_F(ElasticScrollAreaTest, ADragPastTheTopPullsElasticallyAndSpringsBackOnceReleased)
{
    // The page starts at offset 0, so every downward point of this drag goes into the pull.
    const QPoint start(150, 300);
    send(*content, QEvent::MouseButtonPress, start);
    send(*content, QEvent::MouseMove, start + QPoint(0, 100));
    EXPECT_DOUBLE_EQ(area.pull(), elasticPull(100, viewportHeight));
    // A pull is reported as a negative content offset, meaning the content sits below the top.
    EXPECT_DOUBLE_EQ(area.contentOffset(), -area.pull());
    EXPECT_EQ(offsets.back(), area.contentOffset());

    send(*content, QEvent::MouseButtonRelease, start + QPoint(0, 100));
    // Releasing does not snap back; the spring-back waits for the queue.
    EXPECT_GT(area.pull(), 0);
    // Halfway through the spring-back, the pull is strictly between zero and its value at release.
    queue->advance(ElasticScrollArea::springBackDuration / 2);
    EXPECT_GT(area.pull(), 0);
    EXPECT_LT(area.pull(), elasticPull(100, viewportHeight));
    // Advancing a further full duration, one and a half in total, makes sure the spring-back has
    // ended.
    queue->advance(ElasticScrollArea::springBackDuration);
    EXPECT_EQ(area.contentOffset(), 0);
}

TEST_F(ElasticScrollAreaTest, ADragScrollsThePageUpAndDownAndANewDragTakesOverAPull)
{
    // Moving up by 120 scrolls the page by 120, and the scroll bar follows.
    drag(*content, {150, 300}, {150, 180});
    EXPECT_EQ(area.contentOffset(), 120);
    EXPECT_EQ(area.verticalScrollBar()->value(), 120);

    // Down to the top and 80 points past it, then, pulled, back up by 40.
    send(*content, QEvent::MouseButtonPress, {150, 100});
    // The 200-point move down first takes up the 120 of scroll, and the remaining 80 become pull.
    send(*content, QEvent::MouseMove, {150, 300});
    EXPECT_DOUBLE_EQ(area.pull(), elasticPull(80, viewportHeight));
    send(*content, QEvent::MouseButtonRelease, {150, 300});
    // The new press comes before any spring-back has run, so it picks up the 80-point pull where
    // it stands.
    send(*content, QEvent::MouseButtonPress, {150, 300});
    send(*content, QEvent::MouseMove, {150, 260});
    // Moving up 40 leaves 40 of finger travel past the top; EXPECT_NEAR allows for rounding when
    // the pull is carried into the new drag.
    EXPECT_NEAR(area.pull(), elasticPull(40, viewportHeight), 1e-9);
}

TEST_F(ElasticScrollAreaTest, SidewaysDragsLeaveThePageWhereItIs)
{
    // The drag moves 200 sideways and only 40 up, so it counts as sideways, and no offset change
    // is reported at all.
    drag(*content, {20, 300}, {220, 260});

    EXPECT_EQ(area.contentOffset(), 0);
    EXPECT_TRUE(offsets.empty());
}

TEST_F(ElasticScrollAreaTest, DragsOnAFollowedChildThatTakesPressesMoveThePageToo)
{
    // Before followDrags the taker keeps the drag to itself, so the page does not move.
    drag(*taker, {150, 150}, {150, 50});
    EXPECT_EQ(area.contentOffset(), 0);

    area.followDrags(*taker);
    drag(*taker, {150, 150}, {150, 50});

    EXPECT_EQ(area.contentOffset(), 100);
    // Eight is four events for each of the two drags, so following a child does not take its
    // events away.
    EXPECT_EQ(taker->received.size(), 8U);
}

TEST_F(ElasticScrollAreaTest, TheWheelPullsAtTheTopAndTheWheelAtRestSpringsBack)
{
    // One notch down scrolls the page, and one notch up brings it back to exactly 0.
    wheel(-120);
    EXPECT_GT(area.contentOffset(), 0);
    wheel(120);
    EXPECT_EQ(area.contentOffset(), 0);

    // Two notches up at the top turn into a pull.
    wheel(120);
    wheel(120);
    const double pulled = area.pull();
    EXPECT_GT(pulled, 0);
    queue->advance(ElasticScrollArea::wheelRestDelay / 2);
    // A notch within the rest delay adds to the pull and restarts the wait, so no spring-back has
    // begun.
    wheel(120);
    EXPECT_GT(area.pull(), pulled);
    // The extra 50 ms gives a margin past the rest delay plus the full spring-back.
    queue->advance(ElasticScrollArea::wheelRestDelay + ElasticScrollArea::springBackDuration + 50ms);
    EXPECT_EQ(area.contentOffset(), 0);
}

TEST_F(ElasticScrollAreaTest, ATouchpadPullSpringsBackWhenTheFingersLift)
{
    // While the scroll has phases, the wheel rest delay does not apply: a whole second without
    // events leaves the pull in place.
    wheel(120, Qt::ScrollBegin);
    wheel(120, Qt::ScrollUpdate);
    queue->advance(1s);
    EXPECT_GT(area.pull(), 0);

    // ScrollEnd, with no angle, is what starts the spring-back.
    wheel(0, Qt::ScrollEnd);
    queue->advance(ElasticScrollArea::springBackDuration);
    EXPECT_EQ(area.contentOffset(), 0);
}

TEST_F(ElasticScrollAreaTest, AnimatesTheContentOffsetThenCompletes)
{
    int completions = 0;
    area.setContentOffset(200);

    // The target of -20 lies above the top, which an animation may reach; the completion counts
    // how often it runs.
    area.animateContentOffset(-20, 150ms, [&] { ++completions; });
    // At the halfway point the offset is strictly between start and target, and the completion has
    // not yet run.
    queue->advance(75ms);
    EXPECT_GT(area.contentOffset(), -20);
    EXPECT_LT(area.contentOffset(), 200);
    EXPECT_EQ(completions, 0);
    // Advancing past the end leaves the offset exactly on target and the completion run once.
    queue->advance(150ms);

    EXPECT_EQ(area.contentOffset(), -20);
    EXPECT_EQ(completions, 1);
}

TEST_F(ElasticScrollAreaTest, ReducingMotionAnimationsEndAtOnce)
{
    motion->reduces = true;
    int completions = 0;

    // With reduced motion the animation finishes, and its completion runs, before
    // animateContentOffset returns.
    area.animateContentOffset(-20, 150ms, [&] { ++completions; });
    EXPECT_EQ(area.contentOffset(), -20);
    EXPECT_EQ(completions, 1);

    // Under reduced motion a drag down from the top does not pull the page either.
    drag(*content, {150, 100}, {150, 200});
    EXPECT_EQ(area.contentOffset(), 0);
}

TEST_F(ElasticScrollAreaTest, AnOffsetPastTheEndStopsAtTheEnd)
{
    area.setContentOffset(5000);

    // The offset is capped at content height minus viewport height, 1000 - 400 = 600.
    EXPECT_EQ(area.contentOffset(), 1000 - viewportHeight);
}

} // namespace
} // namespace zeruv
