/*
 * Builds the profile page from a scroll area holding the content view, an action-button slot and a
 * hidden whisper slot, and places all three by hand in layoutChildren(). Layout runs again
 * whenever the page resizes, a child posts a layout request, or the action-button height or body
 * offset changes. Each content offset change first passes the scroll area's pull to the content
 * and then calls the scroll handler. Tab focus and the accessibility interface both walk
 * readingOrder().
 */
#include "profile_detail/view/qt/profile_detail_page_view.h"

#include <cmath>

#include <QApplication>
#include <QEvent>
#include <QPainter>

#include "profile_detail/view/qt/elastic_scroll_area.h"
#include "profile_detail/view/qt/profile_detail_content_view.h"
#include "profile_detail/view/qt/widget_slot.h"
#include "views/qt/accessible_role.h"
#include "views/qt/qt_color.h"
#include "views/qt/reading_order.h"
#include "views/qt/reading_order_accessible.h"

namespace zeruv {

// The slots are parented to the page; content_ is made without a parent and placed into the scroll
// area by setWidget below.
ProfileDetailPageView::ProfileDetailPageView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<const VOV> vov,
                                             std::shared_ptr<const MotionSettings> motion, QWidget* parent)
    : QWidget(parent), scrollView_(new ElasticScrollArea(mainQueue, std::move(motion), this)),
      content_(new ProfileDetailContentView(std::move(mainQueue), std::move(vov))),
      gamepadContainer_(new WidgetSlot(this)), whisperSlot_(new WidgetSlot(this))
{
    scrollView_->setObjectName(QStringLiteral("scrollView"));
    // The page's background shows through.
    scrollView_->viewport()->setAutoFillBackground(false);
    content_->setObjectName(QStringLiteral("scrollableContentView"));
    scrollView_->setWidget(content_);
    // The scroll area gives its widget a background of its own.
    content_->setAutoFillBackground(false);
    scrollView_->setOnContentOffsetChanged([this] {
        content_->setPull(scrollView_->pull());
        if (onScroll_) onScroll_();
    });
    gamepadContainer_->setObjectName(QStringLiteral("gamepadContainerView"));
    whisperSlot_->setObjectName(QStringLiteral("whisperContainer"));
    // Starts hidden; layoutChildren() still gives it a frame, so it is in place once shown.
    whisperSlot_->hide();

    // The static_cast holds because this factory is installed on this page only; the reading order
    // is asked for on every query, so it tracks parts added later.
    setAccessibleInterface(*this, [](QWidget* widget) -> QAccessibleInterface* {
        const auto* page = static_cast<const ProfileDetailPageView*>(widget);
        return new ReadingOrderAccessible(*widget, QAccessible::Client, [page] { return page->readingOrder(); });
    });
}

std::vector<QWidget*> ProfileDetailPageView::readingOrder() const
{
    auto parts = content_->readingOrder();
    // Content parts first, then the whisper card, then the action buttons, matching the page's
    // visual order from top to bottom.
    parts.insert(parts.end(), {whisperSlot_, gamepadContainer_});
    return parts;
}

void ProfileDetailPageView::setBackgroundColor(const Color& color)
{
    backgroundColor_ = color;
    update();
}

void ProfileDetailPageView::setGamepadContainerHeight(double height)
{
    // Geometry is whole pixels, so the height is rounded once here; std::lround rounds halves away
    // from zero, e.g. 80.5 becomes 81.
    gamepadContainerHeight_ = static_cast<int>(std::lround(height));
    layoutChildren();
}

void ProfileDetailPageView::setBodyOffset(double offset)
{
    bodyOffset_ = offset;
    content_->setBodyOffset(offset);
    layoutChildren();
}

// The whisper card asks for another height.
bool ProfileDetailPageView::event(QEvent* event)
{
    // Recomputes the whisper card's height from heightForWidth before the base class handles the
    // event as usual.
    if (event->type() == QEvent::LayoutRequest) layoutChildren();
    return QWidget::event(event);
}

bool ProfileDetailPageView::focusNextPrevChild(bool next)
{
    // When focusNextStop() returns false, Qt's default focus chain runs instead; otherwise the
    // focus has moved and only a widget inside the content needs scrolling into view, since the
    // whisper and action-button slots sit outside the scroll area.
    if (!focusNextStop(readingOrder(), next)) return QWidget::focusNextPrevChild(next);
    if (auto* focus = QApplication::focusWidget(); focus != nullptr && content_->isAncestorOf(focus))
        scrollView_->ensureWidgetVisible(focus);
    return true;
}

void ProfileDetailPageView::resizeEvent(QResizeEvent* /*event*/)
{
    layoutChildren();
}

void ProfileDetailPageView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter(this).fillRect(rect(), toQColor(backgroundColor_));
}

void ProfileDetailPageView::layoutChildren()
{
    // Example: an 800-high page with an 80-high container gives a 720-high scroll area and the
    // container at y 720; a body offset of 400 pushes it to 1120, below the page. The whisper slot
    // ignores the offset: for width 400 and a 60-high card it sits at x 25, y 705, 350 wide.
    const int gamepadTop = height() - gamepadContainerHeight_;
    scrollView_->setGeometry(0, 0, width(), gamepadTop);
    gamepadContainer_->setGeometry(0, gamepadTop + static_cast<int>(std::lround(bodyOffset_)), width(),
                                   gamepadContainerHeight_);
    const int whisperWidth = width() - 2 * whisperSideInset;
    const int whisperHeight = whisperSlot_->hasHeightForWidth() ? whisperSlot_->heightForWidth(whisperWidth)
                                                                : whisperSlot_->sizeHint().height();
    whisperSlot_->setGeometry(whisperSideInset, height() - whisperBottomInset - whisperHeight, whisperWidth,
                              whisperHeight);
}

} // namespace zeruv
