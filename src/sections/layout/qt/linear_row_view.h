#pragma once

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include <QScrollArea>

#include "sections/layout/linear_row_layout.h"

class QResizeEvent;
class QWheelEvent;

namespace zeruv {

// A row of item widgets placed by a LinearRowLayout, scrolling sideways one page (the row's width)
// at a time. A drag or a flick comes to rest at a page start, a sideways wheel turns one page per
// notch, and an up-and-down wheel goes to the view around the row. A resize lays the items out
// again and keeps the page that was shown. Right to left, the row is mirrored: the first item on
// the right, and the pages on toward the left.
class LinearRowView : public QScrollArea {
public:
    using DidSettleOnPage = std::function<void(std::size_t page)>;

    explicit LinearRowView(LinearRowLayout layout, QWidget* parent = nullptr);

    // Told the page the row comes to rest on after it was moved by a drag, a flick or a scroller,
    // or turned by the wheel; not after showPage().
    void setOnDidSettleOnPage(DidSettleOnPage onDidSettleOnPage) { onDidSettleOnPage_ = std::move(onDidSettleOnPage); }

    // Appends `item` to the row; the row owns it from now on and deletes it with itself.
    void addItem(QWidget& item);
    // The page whose start is nearest the leading edge.
    std::size_t currentPage() const;
    // Scrolls at once so that `page` starts at the leading edge, or as near as the content reaches.
    void showPage(std::size_t page);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void relayout();
    void placeItems();
    void didSettle() const;

    LinearRowLayout rowLayout_;
    QWidget* content_;
    std::vector<QWidget*> items_;
    // The viewport width of the last layout: the scroll distance of one page.
    int pageWidth_ = 0;
    // Wheel movement that has not yet added up to a page turn.
    int wheelTravel_ = 0;
    DidSettleOnPage onDidSettleOnPage_;
};

} // namespace zeruv
