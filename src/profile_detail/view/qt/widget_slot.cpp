/*
 * Holds at most one borrowed widget in a zero-margin vertical layout and shows itself only while
 * it has one. setWidget hands the previous widget back without a parent. childEvent notices when
 * the widget is reparented or deleted elsewhere and empties the slot.
 */
#include "profile_detail/view/qt/widget_slot.h"

#include <QBoxLayout>
#include <QChildEvent>

namespace zeruv {

WidgetSlot::WidgetSlot(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    hide();
}

// Before QWidget's destructor, which would delete the widget with the slot.
WidgetSlot::~WidgetSlot()
{
    setWidget(nullptr);
}

void WidgetSlot::setWidget(QWidget* widget)
{
    if (widget == widget_) return;
    // A widget that already has another parent is left where it is.
    if (widget_ != nullptr && widget_->parentWidget() == this) {
        layout_->removeWidget(widget_);
        widget_->setParent(nullptr);
    }
    widget_ = widget;
    setVisible(widget_ != nullptr);
    if (widget_ == nullptr) return;
    layout_->addWidget(widget_);
    widget_->show();
}

void WidgetSlot::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->type() != QEvent::ChildRemoved || event->child() != widget_) return;
    widget_ = nullptr;
    hide();
}

} // namespace zeruv
