/*
 * Watches every left-button press and release in the application through an application-wide event
 * filter, and keeps only those on the view or inside it. A press while the view's page is at its
 * top records the global position. The matching release closes the view when the drag went far
 * enough down. Every event is passed on.
 */
#include "demo/app/swipe_down_to_close.h"

#include <cmath>

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QScrollBar>

namespace zeruv {

SwipeDownToClose::SwipeDownToClose(QWidget& view, std::function<void()> close) : view_(&view), close_(std::move(close))
{
    // Presses land on the deepest widget under the pointer, so only the application sees them all.
    QCoreApplication::instance()->installEventFilter(this);
}

SwipeDownToClose::~SwipeDownToClose()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

bool SwipeDownToClose::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease) return false;
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    if (mouse.button() != Qt::LeftButton || !isInView(watched)) return false;
    if (type == QEvent::MouseButtonPress) {
        // A press while the page is scrolled down clears the start, so the release that follows
        // only scrolls.
        start_ = pageIsAtTop() ? std::optional(mouse.globalPosition()) : std::nullopt;
        return false;
    }
    if (!start_) return false;
    const auto moved = mouse.globalPosition() - *start_;
    start_.reset();
    // For example, a drag of 150 down and 90 sideways closes. A drag of 150 down and 160 sideways
    // does not, and neither does one of 100 straight down.
    if (moved.y() >= threshold && std::abs(moved.x()) < moved.y()) {
        QMetaObject::invokeMethod(this, close_, Qt::QueuedConnection);
    }
    return false;
}

bool SwipeDownToClose::isInView(QObject* watched) const
{
    auto* widget = qobject_cast<QWidget*>(watched);
    // view_ is a QPointer, so once the view is destroyed it reads null and no event matches.
    return widget != nullptr && view_ != nullptr && (widget == view_ || view_->isAncestorOf(widget));
}

// The page is the outermost scrolling area of the view.
bool SwipeDownToClose::pageIsAtTop() const
{
    const auto* page = view_->findChild<QAbstractScrollArea*>();
    // Uses the first scroll area findChild returns. A view with no scroll area counts as being at
    // its top.
    return page == nullptr || page->verticalScrollBar()->value() <= page->verticalScrollBar()->minimum();
}

} // namespace zeruv
