#pragma once

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace zeruv {

// A place for one widget that belongs to somebody else (a child view controller, the host): the
// widget fills the slot, and the slot hands it back, without a parent, when it is given another
// one and before the slot is destroyed. The slot is as high for a width as its widget asks, and
// hidden while empty (also once its widget is taken out of it), so that it takes no taps.
class WidgetSlot final : public QWidget {
public:
    explicit WidgetSlot(QWidget* parent = nullptr);
    ~WidgetSlot() override;

    QWidget* widget() const { return widget_; }
    // None empties the slot.
    void setWidget(QWidget* widget);

protected:
    void childEvent(QChildEvent* event) override;

private:
    QVBoxLayout* layout_;
    QPointer<QWidget> widget_;
};

} // namespace zeruv
