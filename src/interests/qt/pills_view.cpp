/*
 * Draws a grid of interest pills itself. The constructor copies each item's name from the view
 * model, and whether it is highlighted as shared. measure turns those texts into pill sizes with
 * the style's font and insets. pills places the sizes with PillFlowLayout at the current width and
 * mirrors them for right-to-left; painting, the size hints and the accessibility interface all
 * read that placement. A style change has to re-measure before relayout and repaint, because every
 * placement uses the stored sizes.
 */
#include "interests/qt/pills_view.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>

#include "interests/qt/pills_accessible.h"
#include "views/qt/accessible_role.h"
#include "views/qt/qt_color.h"

namespace zeruv {

namespace {

// Two interests are the same when their IDs are, as the view models decide which are shared.
bool isShared(const Interest& interest, const std::vector<Interest>& shared)
{
    const auto identifier = [](const Interest& one) { return one.id ? std::string_view(*one.id) : std::string_view(); };
    // This is a linear search of the shared list for each pill.
    return std::ranges::any_of(shared, [&](const Interest& one) { return identifier(one) == identifier(interest); });
}

} // namespace

PillsView::PillsView(const InterestsViewModelProtocol& viewModel, PillsStyle style, QWidget* parent)
    : QWidget(parent), alignment_(viewModel.layout()), style_(std::move(style))
{
    // Registers a factory that makes a PillsAccessible for this widget.
    setAccessibleInterface(*this, [](QWidget* widget) -> QAccessibleInterface* {
        return new PillsAccessible(static_cast<PillsView&>(*widget));
    });
    const bool highlights = viewModel.highlightCommonPassion();
    // Only section 0 is read. Indices with no item are skipped, so items_ can be shorter than the
    // count.
    for (std::size_t index = 0; index < viewModel.numberOfItems(0); ++index) {
        const auto interest = viewModel.item(index);
        if (!interest) continue;
        // A pill is selected only when the model highlights shared interests and this interest's
        // ID is among the common ones.
        items_.push_back(
            {QString::fromStdString(interest->name), highlights && isShared(*interest, viewModel.commonInterests())});
    }
    // Measured last, so sizes_ has exactly one entry per item in items_, as pills relies on.
    measure();
}

void PillsView::setPillsStyle(PillsStyle style)
{
    style_ = std::move(style);
    // Sizes first, then tell the layout the hints changed, then repaint with the new placement.
    measure();
    updateGeometry();
    update();
}

std::vector<PillsView::Pill> PillsView::pills() const
{
    // Placed anew on each call at the current width, so the frames follow resizes.
    const auto placement = flowLayout().place(sizes_, width());
    std::vector<Pill> pills;
    pills.reserve(items_.size());
    for (std::size_t index = 0; index < items_.size(); ++index) {
        // The layout lines the pills up from the left; right to left they run from the right.
        const QRect frame = QStyle::visualRect(layoutDirection(), rect(), placement.frames[index]);
        pills.push_back({items_[index].text, frame, items_[index].isSelected});
    }
    return pills;
}

int PillsView::heightForWidth(int width) const
{
    // Uses the same layout as painting, so the reported height matches what is drawn.
    return flowLayout().place(sizes_, width).height;
}

QSize PillsView::sizeHint() const
{
    // Every pill in one row.
    int width = style_.insets.left() + style_.insets.right();
    // For example, insets 8 and 8, spacing 4 and pills 50 and 30 wide give 16 + 54 + 34 - 4 = 100.
    for (const auto& size : sizes_) width += size.width() + style_.itemSpacing;
    if (!sizes_.empty()) width -= style_.itemSpacing;
    return {width, heightForWidth(width)};
}

void PillsView::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), toQColor(style_.background));
    painter.setFont(style_.font);
    const QFontMetricsF metrics(style_.font);
    // The same inset is used in measure, so the text area matches the room measured for it.
    const double horizontalInset = textHorizontalInset + style_.textInsetOffset;
    for (const auto& pill : pills()) {
        const auto& colors = pill.isSelected ? style_.selected : style_.plain;
        // The border is drawn inside the frame; its ends are half circles.
        const double half = style_.borderWidth / 2;
        // Inset by half the border width, so the stroke, which is centred on the path, stays
        // inside the frame.
        const QRectF outline = QRectF(pill.frame).adjusted(half, half, -half, -half);
        // A radius of half the height makes the ends semicircles.
        const double radius = outline.height() / 2;
        QPainterPath path;
        path.addRoundedRect(outline, radius, radius);
        painter.fillPath(path, toQColor(colors.background));
        if (style_.borderWidth > 0) painter.strokePath(path, QPen(toQColor(colors.border), style_.borderWidth));

        const QRectF textArea = QRectF(pill.frame).adjusted(horizontalInset, 0, -horizontalInset, 0);
        painter.setPen(toQColor(colors.text));
        // Text too long for its area is cut and ends in an ellipsis.
        painter.drawText(textArea, Qt::AlignCenter, metrics.elidedText(pill.text, Qt::ElideRight, textArea.width()));
    }
}

void PillsView::measure()
{
    const QFontMetricsF metrics(style_.font);
    // Each inset is doubled for the two sides. For example, a text advance of 40.2 with insets
    // adding to 12 per side gives ceil(64.2) = 65.
    const double horizontal = 2 * (textHorizontalInset + style_.textInsetOffset);
    const double vertical = 2 * (textVerticalInset + style_.textInsetOffset);
    sizes_.clear();
    for (const auto& item : items_) {
        // Rounded up so that truncating to whole pixels never leaves the text less room than it
        // needs.
        sizes_.emplace_back(static_cast<int>(std::ceil(metrics.horizontalAdvance(item.text) + horizontal)),
                            static_cast<int>(std::ceil(metrics.height() + vertical)));
    }
}

PillFlowLayout PillsView::flowLayout() const
{
    // Built anew each time, so it always reflects the current style.
    return {.insets = style_.insets, .spacing = style_.itemSpacing, .alignment = alignment_};
}

} // namespace zeruv
