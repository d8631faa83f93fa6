#pragma once

#include <vector>

#include <QMargins>
#include <QRect>
#include <QSize>

#include "interests/interests_view_model_protocol.h"

namespace zeruv {

// Lines pills up in rows: each row takes pills in order while they fit in the width between the
// insets, `spacing` apart, and rows follow one another `spacing` apart. The alignment places each
// row across the width and each pill within its row's height.
struct PillFlowLayout {
    // Where the pills go, and how tall the grid is with them.
    struct Placement {
        std::vector<QRect> frames;
        int height = 0;
    };

    QMargins insets;
    int spacing = 0;
    AlignedFlowLayout alignment;

    // A pill wider than a row is narrowed to the row's width.
    [[nodiscard]] Placement place(const std::vector<QSize>& sizes, int width) const;
};

} // namespace zeruv
