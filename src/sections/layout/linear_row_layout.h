#pragma once

#include <cstddef>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "host/rect.h"
#include "host/size.h"

namespace zeruv {

// Why a LinearRowLayout could not be made: it needs at least one item per page.
struct ItemsPerPageBelowOne {
    int itemsPerPage = 0;

    bool operator==(const ItemsPerPageBelowOne&) const = default;
};

std::string describe(const ItemsPerPageBelowOne& error);

// Places items in one horizontal row of pages. A page is as wide as the view and holds
// `itemsPerPage` items of equal width, with `outerItemPadding` between each page edge and the item
// next to it and `interItemPadding` between neighbours on the same page; page k starts at k times
// the view's width. Every item is as tall as the view. Lengths are in points.
//
// The frames are computed by `prepare` and kept until the bounds or the item count change.
class LinearRowLayout {
public:
    // One item's place: its index in the row and its frame in content coordinates.
    struct Item {
        std::size_t index = 0;
        Rect frame;

        bool operator==(const Item&) const = default;
    };

    static std::expected<LinearRowLayout, ItemsPerPageBelowOne> make(int itemsPerPage, double interItemPadding,
                                                                     double outerItemPadding);

    // Lays out `itemCount` items in a view of `bounds`. Returns true when it computed the frames, false
    // when the previous preparation had the same bounds and count, whose frames still hold.
    bool prepare(Size bounds, std::size_t itemCount);

    // The scrollable content: as wide as the row reaches (with no items, one item and its outer
    // padding), as tall as the view; zero before the first preparation.
    Size contentSize() const { return contentSize_; }
    // The items whose frame shares some area with `rect`, in item order; sharing an edge is not enough.
    std::vector<Item> itemsIntersecting(const Rect& rect) const;
    // The frame of the item at `index`; none when the last preparation had no such item.
    std::optional<Rect> frameOfItem(std::size_t index) const;

private:
    struct Inputs {
        Size bounds;
        std::size_t itemCount = 0;

        bool operator==(const Inputs&) const = default;
    };

    LinearRowLayout(std::size_t itemsPerPage, double interItemPadding, double outerItemPadding);

    std::size_t itemsPerPage_;
    double interItemPadding_;
    double outerItemPadding_;
    std::optional<Inputs> prepared_;
    std::vector<Rect> frames_;
    Size contentSize_;
};

} // namespace zeruv
