#pragma once

#include <vector>

#include <QPointer>
#include <QWidget>

class QBoxLayout;

namespace zeruv {

// A row or a column of views, one after the other, with a spacing between neighbours that can be
// set for the gap after a single view. The arranged views are shown and become the stack's
// children; a view taken out is hidden and stays the stack's child. A hidden arranged view takes
// no room, and neither does the gap after it.
class StackView : public QWidget {
public:
    enum class Axis { horizontal, vertical };
    // Where the views sit across the axis; `fill` stretches them over its whole breadth.
    enum class Alignment { fill, leading, center, trailing };
    // How the views share room along the axis beyond what they ask for: `fill` gives it to the
    // views, `equalSpacing` to the gaps between them, in equal parts.
    enum class Distribution { fill, equalSpacing };

    explicit StackView(Axis axis, QWidget* parent = nullptr);

    Axis axis() const { return axis_; }
    Alignment alignment() const { return alignment_; }
    void setAlignment(Alignment alignment);
    Distribution distribution() const { return distribution_; }
    void setDistribution(Distribution distribution);
    // In device-independent pixels.
    int spacing() const { return spacing_; }
    void setSpacing(int spacing);
    void setCustomSpacing(int spacing, const QWidget& after);

    std::vector<QWidget*> arrangedSubviews() const;
    void addArrangedSubview(QWidget& view);
    void removeArrangedSubview(QWidget& view);
    // Makes `views` the arranged views, in this order; the others are taken out.
    void setArrangedSubviews(const std::vector<QWidget*>& views);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void childEvent(QChildEvent* event) override;

private:
    struct CustomSpacing {
        QPointer<const QWidget> after;
        int spacing;
    };

    void arrange(QWidget& view);
    void takeOut(QWidget& view);
    std::vector<QWidget*> shownViews() const;
    void relayout();
    void relayoutIfShownViewsChanged();
    int gapAfter(const QWidget& view) const;
    Qt::Alignment crossAlignment() const;

    Axis axis_;
    Alignment alignment_ = Alignment::fill;
    Distribution distribution_ = Distribution::fill;
    int spacing_ = 0;
    std::vector<CustomSpacing> customSpacings_;
    std::vector<QPointer<QWidget>> arranged_;
    std::vector<QWidget*> laidOut_;
    QBoxLayout* layout_;
};

} // namespace zeruv
