/*
 * Gives the self-drawn pill grid an accessibility tree. The grid's interface is a list whose
 * per-pill items are made lazily, registered with Qt's accessibility registry and cached by index
 * in items_. The list deletes them when it is destroyed. Each item keeps only the view and its
 * index, and reads its text, selection and frame from the view on every query, so items follow the
 * view's current pills.
 */
#include "interests/qt/pills_accessible.h"

#include "interests/qt/pills_view.h"

namespace zeruv {

namespace {

// Lives no longer than the grid's interface, which deletes it as it goes with the grid.
class PillAccessible final : public QAccessibleInterface {
public:
    PillAccessible(PillsView& view, int index) : view_(view), index_(index) {}

    bool isValid() const override { return true; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent()->window(); }
    QAccessibleInterface* childAt(int /*x*/, int /*y*/) const override { return nullptr; }
    // Looked up from Qt on each call rather than stored, so the item always answers with the
    // view's current interface.
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(&view_); }
    QAccessibleInterface* child(int /*index*/) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface* /*child*/) const override { return -1; }
    void setText(QAccessible::Text /*t*/, const QString& /*text*/) override {}
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text t) const override
    {
        const auto shown = pill();
        if (t == QAccessible::Name) return shown.text;
        // Only a selected pill gets a description; every other text kind is empty.
        if (t == QAccessible::Description && shown.isSelected) return QStringLiteral("In common");
        return {};
    }

    QRect rect() const override
    {
        const QRect frame = pill().frame;
        // Pill frames are in the view's coordinates, while Qt expects screen coordinates, hence
        // mapToGlobal.
        return {view_.mapToGlobal(frame.topLeft()), frame.size()};
    }

private:
    PillsView::Pill pill() const { return view_.pills().at(static_cast<std::size_t>(index_)); }

    PillsView& view_;
    const int index_;
};

} // namespace

PillsAccessible::PillsAccessible(PillsView& view) : QAccessibleWidget(&view, QAccessible::List) {}

PillsAccessible::~PillsAccessible()
{
    for (const auto id : items_) {
        // Zero marks an index that was never asked for, so there is nothing to delete there.
        if (id != 0) QAccessible::deleteAccessibleInterface(id);
    }
}

int PillsAccessible::childCount() const
{
    return static_cast<int>(view().pills().size());
}

QAccessibleInterface* PillsAccessible::child(int index) const
{
    if (index < 0 || index >= childCount()) return nullptr;
    // Sizes the cache to the current pill count; new slots start at zero.
    items_.resize(static_cast<std::size_t>(childCount()), 0);
    auto& id = items_[static_cast<std::size_t>(index)];
    // The first request for an index registers a new item, and later requests return the same
    // registered interface.
    if (id == 0) id = QAccessible::registerAccessibleInterface(new PillAccessible(view(), index));
    return QAccessible::accessibleInterface(id);
}

int PillsAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int index = 0; index < static_cast<int>(items_.size()); ++index) {
        // Only items already made can match, so an item never asked for yields -1.
        if (items_[static_cast<std::size_t>(index)] != 0 &&
            QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]) == child)
            return index;
    }
    return -1;
}

QAccessibleInterface* PillsAccessible::childAt(int x, int y) const
{
    // Qt passes screen coordinates, while the pill frames are in view coordinates.
    const QPoint point = view().mapFromGlobal(QPoint(x, y));
    const auto pills = view().pills();
    for (std::size_t index = 0; index < pills.size(); ++index) {
        // Pills are tested in order, so the first frame that contains the point wins.
        if (pills[index].frame.contains(point)) return child(static_cast<int>(index));
    }
    return nullptr;
}

PillsView& PillsAccessible::view() const
{
    // widget() is the view given to the constructor, so the cast holds.
    return static_cast<PillsView&>(*widget());
}

} // namespace zeruv
