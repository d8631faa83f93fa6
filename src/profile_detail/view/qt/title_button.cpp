/*
 * Draws a stack of text lines as a clickable button, measuring and painting them from the same
 * per-line font metrics. setLines and setLineSpacing change the button's size, so they ask layouts
 * for a new size hint and repaint; colour and alpha changes only repaint. linesHeight feeds both
 * sizeHint and paintEvent, so the block that is painted is the block that was measured.
 */
#include "profile_detail/view/qt/title_button.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPainter>

#include "views/qt/click_on_enter.h"
#include "views/qt/focus_ring.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

constexpr double focusRingCornerRadius = 8;

} // namespace

TitleButton::TitleButton(QWidget* parent) : QAbstractButton(parent), focusRing_(new FocusRing(*this))
{
    setCursor(Qt::PointingHandCursor);
    clickOnEnter(*this);
}

void TitleButton::setLines(std::vector<Line> lines)
{
    // Setting equal lines again returns early, so layouts are not asked to recompute for nothing.
    if (lines == lines_) return;
    lines_ = std::move(lines);
    QStringList texts;
    for (const auto& line : lines_) texts.append(line.text);
    // The joined text is what QAbstractButton reports as text(); painting reads only lines_.
    setText(texts.join(QLatin1Char('\n')));
    updateGeometry();
    update();
}

void TitleButton::setLineSpacing(int spacing)
{
    lineSpacing_ = spacing;
    updateGeometry();
    update();
}

void TitleButton::setTitleColor(const Color& color)
{
    titleColor_ = color;
    update();
}

void TitleButton::setAlpha(double alpha)
{
    // Values outside the range are pinned to it, so 1.4 becomes 1 and -0.2 becomes 0 before they
    // reach the painter's opacity.
    alpha_ = std::clamp(alpha, 0.0, 1.0);
    update();
}

QSize TitleButton::sizeHint() const
{
    double width = 0;
    // The width is the widest line measured in its own font. It is rounded up so that a fractional
    // advance such as 120.3 reserves 121 pixels rather than 120.
    for (const auto& line : lines_) width = std::max(width, QFontMetricsF(line.font).horizontalAdvance(line.text));
    const auto margins = contentsMargins();
    return {static_cast<int>(std::ceil(width)) + margins.left() + margins.right(),
            linesHeight() + margins.top() + margins.bottom()};
}

// Lines too long are cut, so any width will do.
QSize TitleButton::minimumSizeHint() const
{
    return {0, sizeHint().height()};
}

void TitleButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // A pressed button at alpha 0.8 paints at 0.4.
    painter.setOpacity(alpha_ * (isDown() ? pressedAlpha : 1));
    painter.setPen(toQColor(titleColor_));
    const QRectF area = contentsRect();
    double top = area.top() + (area.height() - linesHeight()) / 2;
    for (const auto& line : lines_) {
        const QFontMetricsF metrics(line.font);
        const QRectF lineArea(area.left(), top, area.width(), metrics.height());
        painter.setFont(line.font);
        painter.drawText(lineArea, Qt::AlignCenter, metrics.elidedText(line.text, Qt::ElideRight, area.width()));
        top += metrics.height() + lineSpacing_;
    }
    // Insetting by the ring's reach keeps the whole ring inside rect(), since a widget's painting
    // is clipped to its own area.
    const double inset = FocusRing::reach;
    focusRing_->paint(painter, QRectF(rect()).adjusted(inset, inset, -inset, -inset), focusRingCornerRadius);
}

int TitleButton::linesHeight() const
{
    double height = 0;
    for (const auto& line : lines_) height += QFontMetricsF(line.font).height();
    if (!lines_.empty()) height += lineSpacing_ * static_cast<double>(lines_.size() - 1);
    return static_cast<int>(std::ceil(height));
}

} // namespace zeruv
