/*
 * Draws one dot per page in a row centred in the widget, the current page's dot in its own colour.
 * Each setter schedules a repaint, and changing the count also asks the layout to measure the
 * fixed size again.
 */
#include "views/qt/page_control.h"

#include <QPainter>

#include "views/qt/qt_color.h"

namespace zeruv {

PageControl::PageControl(QWidget* parent) : QWidget(parent)
{
    // With a fixed policy the layout gives the control exactly its size hint, the width of its row
    // of dots.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void PageControl::setNumberOfPages(std::size_t count)
{
    numberOfPages_ = count;
    // The size hint depends on the page count, so the layout must be told to query it again.
    updateGeometry();
    update();
}

void PageControl::setCurrentPage(std::size_t page)
{
    currentPage_ = page;
    update();
}

void PageControl::setPageIndicatorColor(const Color& color)
{
    pageIndicatorColor_ = color;
    update();
}

void PageControl::setCurrentPageIndicatorColor(const Color& color)
{
    currentPageIndicatorColor_ = color;
    update();
}

QSize PageControl::sizeHint() const
{
    const auto count = static_cast<int>(numberOfPages_);
    // Example: 3 pages give 3×7 + 2×9 = 39 points wide and 7 high; no pages give zero width.
    return {count == 0 ? 0 : count * dotDiameter + (count - 1) * dotSpacing, dotDiameter};
}

void PageControl::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // The row of dots sits in the middle of whatever room the control is given.
    const QSize row = sizeHint();
    const QPointF origin((width() - row.width()) / 2.0, (height() - row.height()) / 2.0);
    for (std::size_t page = 0; page < numberOfPages_; ++page) {
        painter.setBrush(toQColor(page == currentPage_ ? currentPageIndicatorColor_ : pageIndicatorColor_));
        // Right to left, the first page's dot is the rightmost.
        const std::size_t slot = isRightToLeft() ? numberOfPages_ - 1 - page : page;
        // Each slot starts one diameter plus one gap after the one before: slot 2 sits 32 points
        // past the origin.
        const double left = origin.x() + static_cast<double>(slot) * (dotDiameter + dotSpacing);
        painter.drawEllipse(QRectF(left, origin.y(), dotDiameter, dotDiameter));
    }
}

} // namespace zeruv
