#include "sections/layout/qt/linear_row_view.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include <QResizeEvent>
#include <QScrollBar>
#include <QScroller>
#include <QStyle>
#include <QWheelEvent>

namespace zeruv {

namespace {

int pixels(double points)
{
    return static_cast<int>(std::lround(points));
}

// Rounding the edges rather than the width keeps every page start and gap where the frames put it.
QRect pixelRect(const Rect& frame)
{
    const int left = pixels(frame.x);
    const int top = pixels(frame.y);
    return {left, top, pixels(frame.x + frame.width) - left, pixels(frame.y + frame.height) - top};
}

} // namespace

LinearRowView::LinearRowView(LinearRowLayout layout, QWidget* parent)
    : QScrollArea(parent), rowLayout_(std::move(layout)), content_(new QWidget)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(content_);
    QScroller::grabGesture(viewport(), QScroller::LeftMouseButtonGesture);
    connect(QScroller::scroller(viewport()), &QScroller::stateChanged, this, [this](QScroller::State state) {
        if (state == QScroller::Inactive) didSettle();
    });
}

void LinearRowView::addItem(QWidget& item)
{
    item.setParent(content_);
    item.show();
    items_.push_back(&item);
    relayout();
}

std::size_t LinearRowView::currentPage() const
{
    if (pageWidth_ <= 0) return 0;
    return static_cast<std::size_t>(std::lround(static_cast<double>(horizontalScrollBar()->value()) / pageWidth_));
}

void LinearRowView::showPage(std::size_t page)
{
    auto& bar = *horizontalScrollBar();
    const double start = static_cast<double>(page) * pageWidth_;
    bar.setValue(static_cast<int>(std::min(start, static_cast<double>(bar.maximum()))));
}

bool LinearRowView::event(QEvent* event)
{
    const bool handled = QScrollArea::event(event);
    if (event->type() == QEvent::LayoutDirectionChange) placeItems();
    return handled;
}

void LinearRowView::resizeEvent(QResizeEvent* event)
{
    // Read before the base class fits the scroll range to the new size, which can move the offset.
    const std::size_t page = currentPage();
    QScrollArea::resizeEvent(event);
    relayout();
    showPage(page);
}

void LinearRowView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (std::abs(delta.x()) <= std::abs(delta.y())) {
        event->ignore();
        return;
    }
    event->accept();
    // Trackpads send many small steps; a page turns once they add up to one wheel notch.
    wheelTravel_ += delta.x();
    if (std::abs(wheelTravel_) < QWheelEvent::DefaultDeltasPerStep) return;
    // Turning the wheel left shows what lies to the left: the pages before, or after right to left.
    const bool backwards = (wheelTravel_ > 0) != isRightToLeft();
    wheelTravel_ = 0;
    const std::size_t page = currentPage();
    if (!backwards) {
        showPage(page + 1);
    } else if (page > 0) {
        showPage(page - 1);
    }
    didSettle();
}

void LinearRowView::didSettle() const
{
    if (onDidSettleOnPage_) onDidSettleOnPage_(currentPage());
}

void LinearRowView::relayout()
{
    const QSize bounds = viewport()->size();
    if (!rowLayout_.prepare({static_cast<double>(bounds.width()), static_cast<double>(bounds.height())}, items_.size()))
        return;
    pageWidth_ = bounds.width();
    if (pageWidth_ > 0) QScroller::scroller(viewport())->setSnapPositionsX(0, pageWidth_);
    const Size content = rowLayout_.contentSize();
    content_->resize(pixels(content.width), pixels(content.height));
    placeItems();
}

void LinearRowView::placeItems()
{
    // Right to left, the row runs from the content's right edge, where the scroll area starts.
    const QRect area(QPoint(0, 0), content_->size());
    for (std::size_t index = 0; index < items_.size(); ++index) {
        if (const auto frame = rowLayout_.frameOfItem(index))
            items_[index]->setGeometry(QStyle::visualRect(layoutDirection(), area, pixelRect(*frame)));
    }
}

} // namespace zeruv
