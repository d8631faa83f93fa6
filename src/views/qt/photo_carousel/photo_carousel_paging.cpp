/*
 * Keeps the current page within the count, refusing steps past either end, and lists the current
 * page with its neighbours.
 */
#include "views/qt/photo_carousel/photo_carousel_paging.h"

#include <algorithm>

namespace zeruv {

PhotoCarouselPaging::StepResult PhotoCarouselPaging::step(PhotoCarouselDirection direction)
{
    if (pageCount_ == 0) return StepResult::nothingToTurn;
    if (direction == PhotoCarouselDirection::forward) {
        // Forward from the last page reports the end instead of wrapping round to the first.
        if (currentPage_ + 1 == pageCount_) return StepResult::pastTheEnd;
        ++currentPage_;
    } else {
        if (currentPage_ == 0) return StepResult::pastTheEnd;
        --currentPage_;
    }
    return StepResult::turned;
}

std::vector<std::size_t> PhotoCarouselPaging::pagesNearby() const
{
    std::vector<std::size_t> pages;
    const std::size_t first = currentPage_ == 0 ? 0 : currentPage_ - 1;
    // Example: on page 0 of 5 this gives pages 0 and 1; on page 2, pages 1 to 3; on page 4, pages
    // 3 and 4.
    const std::size_t end = std::min(currentPage_ + 2, pageCount_);
    for (std::size_t page = first; page < end; ++page) pages.push_back(page);
    return pages;
}

} // namespace zeruv
