#include "interests/qt/pill_flow_layout.h"

#include <algorithm>
#include <cstddef>

namespace zeruv {

namespace {

using Horizontal = AlignedFlowLayout::HorizontalAlignment;
using Vertical = AlignedFlowLayout::VerticalAlignment;

// How far to move something `used` long into `room` to centre it, or to put it at the far end.
int offset(int room, int used, bool isCentered)
{
    return isCentered ? (room - used) / 2 : room - used;
}

} // namespace

PillFlowLayout::Placement PillFlowLayout::place(const std::vector<QSize>& sizes, int width) const
{
    const int available = std::max(0, width - insets.left() - insets.right());
    Placement placement;
    placement.frames.reserve(sizes.size());
    int top = insets.top();
    std::size_t rowStart = 0;
    while (rowStart < sizes.size()) {
        // The row: at least one pill, then as many more as fit.
        std::size_t rowEnd = rowStart;
        int rowWidth = 0;
        int rowHeight = 0;
        while (rowEnd < sizes.size()) {
            const int pillWidth = std::min(sizes[rowEnd].width(), available);
            const int widened = rowEnd == rowStart ? pillWidth : rowWidth + spacing + pillWidth;
            if (rowEnd > rowStart && widened > available) break;
            rowWidth = widened;
            rowHeight = std::max(rowHeight, sizes[rowEnd].height());
            ++rowEnd;
        }
        int left = insets.left();
        if (alignment.horizontalAlignment != Horizontal::leading)
            left += offset(available, rowWidth, alignment.horizontalAlignment == Horizontal::center);
        for (std::size_t index = rowStart; index < rowEnd; ++index) {
            const QSize size(std::min(sizes[index].width(), available), sizes[index].height());
            int pillTop = top;
            if (alignment.verticalAlignment != Vertical::top)
                pillTop += offset(rowHeight, size.height(), alignment.verticalAlignment == Vertical::center);
            placement.frames.emplace_back(QPoint(left, pillTop), size);
            left += size.width() + spacing;
        }
        top += rowHeight + spacing;
        rowStart = rowEnd;
    }
    // No gap after the last row.
    const int rowsBottom = sizes.empty() ? top : top - spacing;
    placement.height = rowsBottom + insets.bottom();
    return placement;
}

} // namespace zeruv
