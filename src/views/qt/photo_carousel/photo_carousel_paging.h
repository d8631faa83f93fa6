#pragma once

#include <cstddef>
#include <vector>

#include "views/qt/photo_carousel/photo_carousel_direction.h"

namespace zeruv {

// The page a photo carousel shows, one photo a page, and where a step takes it.
class PhotoCarouselPaging {
public:
    enum class StepResult {
        turned,
        // There is no page that way: the user asked for the photo after the last or before the first.
        pastTheEnd,
        // There are no pages at all.
        nothingToTurn,
    };

    PhotoCarouselPaging() = default;
    // Starts at the first page.
    explicit PhotoCarouselPaging(std::size_t pageCount) : pageCount_(pageCount) {}

    std::size_t pageCount() const { return pageCount_; }
    // 0 when there are no pages.
    std::size_t currentPage() const { return currentPage_; }
    // The dots are worth showing only when there is more than one page.
    bool showsPageControl() const { return pageCount_ > 1; }

    // Turns to the neighbouring page toward `direction` when there is one; otherwise the page stays.
    StepResult step(PhotoCarouselDirection direction);
    // The current page and its neighbours, in order: the pages whose photos should be at hand.
    std::vector<std::size_t> pagesNearby() const;

private:
    std::size_t pageCount_ = 0;
    std::size_t currentPage_ = 0;
};

} // namespace zeruv
