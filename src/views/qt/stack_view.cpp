/*
 * Lays out the arranged views in a QBoxLayout that is rebuilt from scratch whenever the
 * arrangement, spacing, alignment or distribution changes. The list of arranged views holds
 * guarded pointers, and child-removal events prune it. An event filter on each arranged view
 * catches show and hide, so a hidden view and its gap leave the layout.
 */
#include "views/qt/stack_view.h"

#include <algorithm>

#include <QBoxLayout>
#include <QChildEvent>
#include <QEvent>

namespace zeruv {

StackView::StackView(Axis axis, QWidget* parent)
    : QWidget(parent), axis_(axis),
      layout_(new QBoxLayout(axis == Axis::horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this))
{
    // The layout adds no margins and no gaps of its own; the stack's spacing goes in as spacer
    // items.
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void StackView::setAlignment(Alignment alignment)
{
    alignment_ = alignment;
    relayout();
}

void StackView::setDistribution(Distribution distribution)
{
    distribution_ = distribution;
    relayout();
}

void StackView::setSpacing(int spacing)
{
    spacing_ = spacing;
    relayout();
}

void StackView::setCustomSpacing(int spacing, const QWidget& after)
{
    // Replaces any earlier spacing for the same view and drops the entries whose view has been
    // deleted, so one view has at most one entry.
    std::erase_if(customSpacings_,
                  [&](const CustomSpacing& custom) { return custom.after.isNull() || custom.after == &after; });
    customSpacings_.push_back({&after, spacing});
    relayout();
}

std::vector<QWidget*> StackView::arrangedSubviews() const
{
    std::vector<QWidget*> views;
    for (const auto& view : arranged_) {
        if (view != nullptr) views.push_back(view);
    }
    return views;
}

void StackView::addArrangedSubview(QWidget& view)
{
    // Adding a view that is already arranged moves it to the end instead of listing it twice.
    std::erase(arranged_, &view);
    arranged_.emplace_back(&view);
    arrange(view);
    relayout();
}

void StackView::removeArrangedSubview(QWidget& view)
{
    // A view that is not arranged is left alone: it is neither hidden nor unfiltered.
    if (std::find(arranged_.begin(), arranged_.end(), &view) == arranged_.end()) return;
    takeOut(view);
    relayout();
}

void StackView::setArrangedSubviews(const std::vector<QWidget*>& views)
{
    // Views dropped from the arrangement are hidden and unfiltered; views kept or added are
    // reparented if needed, filtered and shown.
    for (auto* current : arrangedSubviews()) {
        if (std::find(views.begin(), views.end(), current) == views.end()) takeOut(*current);
    }
    arranged_.assign(views.begin(), views.end());
    for (auto* view : views) arrange(*view);
    relayout();
}

bool StackView::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Returns false so that the view still gets its event.
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) relayoutIfShownViewsChanged();
    return false;
}

void StackView::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildRemoved) return;
    // An arranged view deleted or given to another parent.
    const auto before = arranged_.size();
    // Drops the removed child and any view already deleted, and lays out again only if something
    // was dropped.
    std::erase_if(arranged_, [&](const QPointer<QWidget>& view) { return view.isNull() || view == event->child(); });
    if (arranged_.size() != before) relayout();
}

void StackView::arrange(QWidget& view)
{
    if (view.parentWidget() != this) view.setParent(this);
    view.installEventFilter(this);
    view.show();
}

void StackView::takeOut(QWidget& view)
{
    std::erase(arranged_, &view);
    view.removeEventFilter(this);
    view.hide();
}

std::vector<QWidget*> StackView::shownViews() const
{
    auto views = arrangedSubviews();
    std::erase_if(views, [](const QWidget* view) { return view->isHidden(); });
    return views;
}

void StackView::relayout()
{
    while (auto* item = layout_->takeAt(0)) delete item;
    laidOut_ = shownViews();
    for (std::size_t i = 0; i < laidOut_.size(); ++i) {
        layout_->addWidget(laidOut_[i], 0, crossAlignment());
        // No gap follows the last view. With equalSpacing each gap is its fixed spacing plus a
        // stretch of weight 1, so spare room is split equally: three views get two equal
        // stretches.
        if (i + 1 == laidOut_.size()) break;
        layout_->addSpacing(gapAfter(*laidOut_[i]));
        if (distribution_ == Distribution::equalSpacing) layout_->addStretch(1);
    }
    // A lone view keeps its size rather than filling the stack.
    if (distribution_ == Distribution::equalSpacing && laidOut_.size() == 1) layout_->addStretch(1);
}

void StackView::relayoutIfShownViewsChanged()
{
    if (shownViews() != laidOut_) relayout();
}

int StackView::gapAfter(const QWidget& view) const
{
    const auto custom = std::find_if(customSpacings_.begin(), customSpacings_.end(),
                                     [&](const CustomSpacing& spacing) { return spacing.after == &view; });
    // Falls back to the stack's spacing when the view has no custom gap.
    return custom != customSpacings_.end() ? custom->spacing : spacing_;
}

Qt::Alignment StackView::crossAlignment() const
{
    const bool horizontal = axis_ == Axis::horizontal;
    switch (alignment_) {
    case Alignment::fill:
        return {};
    case Alignment::leading:
        // A row's cross axis is vertical, so leading means top; a column's is horizontal and
        // follows the layout direction.
        return horizontal ? Qt::AlignTop : Qt::AlignLeading;
    case Alignment::center:
        return horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;
    case Alignment::trailing:
        return horizontal ? Qt::AlignBottom : Qt::AlignTrailing;
    }
    return {};
}

} // namespace zeruv
