#pragma once

#include <QFont>
#include <QMargins>

#include "host/color.h"

namespace zeruv {

// How a pill grid looks: the room around and between its pills, and each pill's font, border and
// colours, plain or selected.
struct PillsStyle {
    struct Colors {
        Color background = Color::white();
        Color border = Color::clear();
        Color text = Color::clear();

        bool operator==(const Colors&) const = default;
    };

    QMargins insets;
    // Between neighbouring pills of a row, and between rows.
    int itemSpacing = 0;
    Color background = Color::clear();
    QFont font;
    // Added to each side of the room the grid leaves between a pill's text and its border.
    double textInsetOffset = 0;
    double borderWidth = 0;
    Colors plain;
    Colors selected;

    bool operator==(const PillsStyle&) const = default;
};

} // namespace zeruv
