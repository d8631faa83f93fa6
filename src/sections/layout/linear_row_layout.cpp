/*
 * prepare computes every frame in one pass and caches them with their inputs; itemsIntersecting
 * and frameOfItem only read that cache. make rejects fewer than one item per page, so the width
 * calculation never divides by zero.
 */
#include "sections/layout/linear_row_layout.h"

namespace zeruv {

namespace {

// Strict comparisons: frames that only meet at an edge do not overlap, while an empty rectangle
// strictly inside a frame still hits it.
bool intersects(const Rect& a, const Rect& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

} // namespace

std::string describe(const ItemsPerPageBelowOne& error)
{
    return "a linear row layout needs at least 1 item per page, not " + std::to_string(error.itemsPerPage);
}

std::expected<LinearRowLayout, ItemsPerPageBelowOne> LinearRowLayout::make(int itemsPerPage, double interItemPadding,
                                                                           double outerItemPadding)
{
    // Checked while still signed, before the cast to size_t could turn a negative count into a
    // huge one.
    if (itemsPerPage < 1) return std::unexpected(ItemsPerPageBelowOne{itemsPerPage});
    return LinearRowLayout(static_cast<std::size_t>(itemsPerPage), interItemPadding, outerItemPadding);
}

LinearRowLayout::LinearRowLayout(std::size_t itemsPerPage, double interItemPadding, double outerItemPadding)
    : itemsPerPage_(itemsPerPage), interItemPadding_(interItemPadding), outerItemPadding_(outerItemPadding)
{}

bool LinearRowLayout::prepare(Size bounds, std::size_t itemCount)
{
    const Inputs inputs{bounds, itemCount};
    if (prepared_ == inputs) return false;
    prepared_ = inputs;

    const auto perPage = static_cast<double>(itemsPerPage_);
    // With 300 points, 3 per page, inter padding 10 and outer padding 5: (300 - (20 + 10)) / 3 =
    // 90 per item.
    const double width = (bounds.width - (interItemPadding_ * (perPage - 1) + 2 * outerItemPadding_)) / perPage;
    frames_.clear();
    if (itemCount == 0) {
        contentSize_ = {width + outerItemPadding_, bounds.height};
        return true;
    }
    frames_.reserve(itemCount);
    double x = outerItemPadding_;
    for (std::size_t index = 0; index < itemCount; ++index) {
        if (index > 0) {
            // The first item of a page follows the previous page's trailing padding and its own leading one.
            const bool startsPage = index % itemsPerPage_ == 0;
            // With the numbers above, items 0 to 2 start at 5, 105 and 205, and item 3 at 205 + 90
            // + 10 = 305, which is page 1's start at 300 plus its outer padding.
            x += width + (startsPage ? 2 * outerItemPadding_ : interItemPadding_);
        }
        frames_.push_back({x, 0, width, bounds.height});
    }
    // The row ends after the last item and its trailing padding: four items end at 305 + 90 + 5 =
    // 400.
    contentSize_ = {x + width + outerItemPadding_, bounds.height};
    return true;
}

std::vector<LinearRowLayout::Item> LinearRowLayout::itemsIntersecting(const Rect& rect) const
{
    std::vector<Item> items;
    for (std::size_t index = 0; index < frames_.size(); ++index) {
        if (intersects(frames_[index], rect)) items.push_back({index, frames_[index]});
    }
    return items;
}

std::optional<Rect> LinearRowLayout::frameOfItem(std::size_t index) const
{
    if (index >= frames_.size()) return std::nullopt;
    return frames_[index];
}

} // namespace zeruv
