#pragma once

#include <vector>

#include <QAccessibleWidget>

namespace zeruv {

class PillsView;

// A grid of interest pills as assistive tools see it, since the grid draws its pills itself: a
// list with an item per pill, in the grid's order, named by the interest, where the pill is
// drawn; an interest the viewer shares is described as "In common".
class PillsAccessible final : public QAccessibleWidget {
public:
    explicit PillsAccessible(PillsView& view);
    ~PillsAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    PillsView& view() const;

private:
    // The items, made as first asked for and kept by Qt under these ids until the list goes.
    mutable std::vector<QAccessible::Id> items_;
};

} // namespace zeruv
