#pragma once

#include <functional>
#include <vector>

#include <QAccessibleWidget>

namespace zeruv {

// A widget whose children assistive tools visit in the order a screen is read, rather than the
// order they are stacked in: a control drawn over another (a button over a photo) is stacked
// above it, which puts it after it.
//
// `order` names the parts in reading order, the widget's children or any of their descendants
// (a part stands for the child it lies in); the children it names come first, in that order, then
// the others in their own.
class ReadingOrderAccessible final : public QAccessibleWidget {
public:
    using Order = std::function<std::vector<QWidget*>()>;

    ReadingOrderAccessible(QWidget& widget, QAccessible::Role role, Order order);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    std::vector<QWidget*> children() const;

    const Order order_;
};

} // namespace zeruv
