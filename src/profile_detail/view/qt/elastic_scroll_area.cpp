/*
 * Keeps the page's vertical position in two places: the scroll bar value for offsets from 0 down,
 * and pull_ for offsets above the top. Wheel, mouse and filtered child drags are turned into a
 * distance, negative past the top, which scrollToDistance maps through elasticPull and
 * applyContentOffset splits between the two. Lifting the drag, ending the touchpad gesture or the
 * wheel resting for wheelRestDelay starts springBack, a FrameAnimation that shrinks the pull to 0.
 * Every change reaches the content-offset handler.
 */
#include "profile_detail/view/qt/elastic_scroll_area.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include "profile_detail/view/qt/elastic_pull.h"

namespace zeruv {

ElasticScrollArea::ElasticScrollArea(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const MotionSettings> motion,
                                     QWidget* parent)
    : QScrollArea(parent), animation_(mainQueue, std::move(motion)), mainQueue_(std::move(mainQueue))
{
    setFrameShape(QFrame::NoFrame);
    // The bars are hidden, but the vertical one still holds the scroll position that drags and the
    // wheel set.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
}

double ElasticScrollArea::contentOffset() const
{
    // While pulled, the scroll bar sits at 0 and the offset is minus the pull.
    return pull_ > 0 ? -pull_ : verticalScrollBar()->value();
}

void ElasticScrollArea::setContentOffset(double offset)
{
    // Stopping first keeps the next frame of a running animation from overriding this offset; stop
    // also runs that animation's completion.
    animation_.stop();
    applyContentOffset(offset);
}

void ElasticScrollArea::animateContentOffset(double offset, std::chrono::milliseconds duration,
                                             std::function<void()> completion)
{
    // A pending wheel spring-back would otherwise cut into this animation.
    wheelRest_ = {};
    const double from = contentOffset();
    // From -40 to 200, progress 0.5 gives 80; the negative stretch of the path goes into the pull,
    // the rest into the scroll bar.
    animation_.start(
        duration, QEasingCurve::InOutQuad,
        [this, from, offset](double progress) { applyContentOffset(from + (offset - from) * progress); },
        std::move(completion));
}

void ElasticScrollArea::followDrags(QWidget& widget)
{
    widget.installEventFilter(this);
}

void ElasticScrollArea::scrollContentsBy(int dx, int dy)
{
    QScrollArea::scrollContentsBy(dx, dy);
    // Scrolled down by other means (the keyboard) while pulled: the pull is over.
    if (verticalScrollBar()->value() > 0) pull_ = 0;
    contentOffsetDidChange();
}

void ElasticScrollArea::wheelEvent(QWheelEvent* event)
{
    // Points the page moves down, toward its top.
    const double delta =
        !event->pixelDelta().isNull()
            ? event->pixelDelta().y()
            : event->angleDelta().y() / 120.0 * QApplication::wheelScrollLines() * verticalScrollBar()->singleStep();
    // Without pixel deltas, one notch (angle 120) at 3 lines of a 20-point step gives a delta of
    // 60.
    const bool pullsPastTheTop = verticalScrollBar()->value() == 0 && delta > 0;
    // Once pulled, the wheel goes through the pull in both directions, so turning back undoes the
    // pull before the page scrolls.
    if (pull_ == 0 && !pullsPastTheTop) {
        QScrollArea::wheelEvent(event);
        return;
    }
    event->accept();
    animation_.stop();
    // distance() inverts the pull, so the delta carries on smoothly: a distance of -100 with a
    // delta of -30 becomes -70.
    scrollToDistance(distance() - delta);
    switch (event->phase()) {
    case Qt::ScrollEnd:
        wheelRest_ = {};
        springBack();
        return;
    case Qt::ScrollBegin:
    case Qt::ScrollUpdate:
        // Fingers still on the touchpad.
        wheelRest_ = {};
        return;
    case Qt::NoScrollPhase:
    case Qt::ScrollMomentum:
        // Each event replaces the pending spring-back, so it runs wheelRestDelay after the last
        // one.
        wheelRest_ = mainQueue_->schedule(wheelRestDelay, [this] { springBack(); });
        return;
    }
}

void ElasticScrollArea::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QScrollArea::mousePressEvent(event);
        return;
    }
    press(event->globalPosition());
}

void ElasticScrollArea::mouseMoveEvent(QMouseEvent* event)
{
    move(event->globalPosition());
}

void ElasticScrollArea::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) release();
}

// Presses on a followed child pass here first, and the base result lets the child still receive
// them.
bool ElasticScrollArea::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            press(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent*>(event)->globalPosition());
        break;
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) release();
        break;
    default:
        break;
    }
    return QScrollArea::eventFilter(watched, event);
}

// Global positions: what the finger is on moves with the page.
void ElasticScrollArea::press(QPointF globalPosition)
{
    animation_.stop();
    wheelRest_ = {};
    // Starting from distance() lets a drag grab a page still pulled or springing back where it
    // stands.
    drag_ = Drag{.start = globalPosition, .startDistance = distance()};
}

void ElasticScrollArea::move(QPointF globalPosition)
{
    if (!drag_) return;
    const QPointF delta = globalPosition - drag_->start;
    if (drag_->kind == Drag::Kind::undecided) {
        // With a threshold of 10, a move of (6, -8) stays undecided; (12, 5) then becomes sideways
        // for good and never scrolls; equal moves count as sideways.
        if (std::max(std::abs(delta.x()), std::abs(delta.y())) < QApplication::startDragDistance()) return;
        drag_->kind = std::abs(delta.y()) > std::abs(delta.x()) ? Drag::Kind::upAndDown : Drag::Kind::sideways;
    }
    // Dragging down lowers the distance: starting at 50 and dragging 80 down gives -30, a pull of
    // elasticPull(30, viewport height).
    if (drag_->kind == Drag::Kind::upAndDown) scrollToDistance(drag_->startDistance - delta.y());
}

void ElasticScrollArea::release()
{
    if (!drag_) return;
    drag_.reset();
    springBack();
}

double ElasticScrollArea::distance() const
{
    return pull_ > 0 ? -elasticPullDistance(pull_, viewport()->height()) : verticalScrollBar()->value();
}

void ElasticScrollArea::scrollToDistance(double distance)
{
    // Only negative distances meet the resistance; positive ones are scroll offsets as they are.
    applyContentOffset(distance < 0 ? -elasticPull(-distance, viewport()->height()) : distance);
}

void ElasticScrollArea::applyContentOffset(double offset)
{
    if (offset < 0) {
        verticalScrollBar()->setValue(0);
        setPull(-offset);
        return;
    }
    setPull(0);
    // The scroll bar takes whole points, and a value past its maximum is clamped to it.
    verticalScrollBar()->setValue(static_cast<int>(std::lround(offset)));
}

void ElasticScrollArea::setPull(double pull)
{
    // Unchanged pulls send no notification.
    if (pull == pull_) return;
    pull_ = pull;
    contentOffsetDidChange();
}

void ElasticScrollArea::springBack()
{
    if (pull_ == 0) return;
    // The step receives eased progress: from a pull of 40, eased progress 0.75 leaves a pull of
    // 10.
    animation_.start(springBackDuration, QEasingCurve::OutCubic,
                     [this, from = pull_](double progress) { setPull(from * (1 - progress)); }, {});
}

void ElasticScrollArea::contentOffsetDidChange()
{
    if (onContentOffsetChanged_) onContentOffsetChanged_();
}

} // namespace zeruv
