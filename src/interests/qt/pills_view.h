#pragma once

#include <vector>

#include <QString>
#include <QWidget>

#include "interests/interests_view_model_protocol.h"
#include "interests/qt/pill_flow_layout.h"
#include "interests/qt/pills_style.h"

namespace zeruv {

// A grid of interests as rounded, bordered pills, in the view model's display order and rows
// lined up as its layout says. The shared interests, when the view model highlights them, are
// drawn in the selected colours. The grid is as tall as its rows at the width it is given. Right to
// left, the rows run from the right, mirrored. Assistive tools read it as a list of the interests
// (see PillsAccessible).
class PillsView final : public QWidget {
public:
    // The room between a pill's text and its border before the style's offset.
    static constexpr double textHorizontalInset = 12;
    static constexpr double textVerticalInset = 6;

    // One pill where the grid's width puts it.
    struct Pill {
        QString text;
        QRect frame;
        bool isSelected = false;
    };

    // Reads the interests once: the grid shows a list that does not change.
    PillsView(const InterestsViewModelProtocol& viewModel, PillsStyle style, QWidget* parent = nullptr);

    const PillsStyle& pillsStyle() const { return style_; }
    void setPillsStyle(PillsStyle style);

    // At the grid's current width and in its layout direction.
    std::vector<Pill> pills() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Item {
        QString text;
        bool isSelected = false;
    };

    void measure();
    PillFlowLayout flowLayout() const;

    std::vector<Item> items_;
    AlignedFlowLayout alignment_;
    PillsStyle style_;
    // Each pill's size in the style's font, in the order of `items_`.
    std::vector<QSize> sizes_;
};

} // namespace zeruv
