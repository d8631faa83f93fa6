/*
 * Tests paging over a count of pages. A step reports whether it turned, whether it hit an end, or
 * whether there was nothing to turn. The pages nearby are the current page and whichever
 * neighbours exist. The page control shows only for two or more pages. pagingAt reaches a starting
 * page by stepping forward from the first, and it expects each of those steps to turn.
 */
#include <cstddef>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "views/qt/photo_carousel/photo_carousel_paging.h"

namespace zeruv {
namespace {

using ::testing::ElementsAreArray;
using Direction = PhotoCarouselDirection;
using StepResult = PhotoCarouselPaging::StepResult;

// A carousel of `count` pages turned forward `forwardSteps` times from the first.
PhotoCarouselPaging pagingAt(std::size_t count, std::size_t forwardSteps)
{
    PhotoCarouselPaging paging(count);
    // With no forward steps the loop never runs, so an empty carousel can be built as well.
    for (std::size_t step = 0; step < forwardSteps; ++step)
        EXPECT_EQ(paging.step(Direction::forward), StepResult::turned);
    return paging;
}

TEST(PhotoCarouselPagingTest, AStepTurnsToTheNeighbourOrReportsThatThereIsNone)
{
    struct Case {
        std::size_t count;
        std::size_t page;
        Direction direction;
        StepResult result;
        std::size_t pageAfter;
    };
    // At either end a step reports pastTheEnd and keeps the page. With zero pages it reports
    // nothingToTurn, and the page stays 0.
    const Case cases[] = {
        {3, 0, Direction::forward, StepResult::turned, 1},
        {3, 1, Direction::forward, StepResult::turned, 2},
        {3, 2, Direction::backward, StepResult::turned, 1},
        {3, 2, Direction::forward, StepResult::pastTheEnd, 2},
        {3, 0, Direction::backward, StepResult::pastTheEnd, 0},
        {1, 0, Direction::forward, StepResult::pastTheEnd, 0},
        {1, 0, Direction::backward, StepResult::pastTheEnd, 0},
        {0, 0, Direction::forward, StepResult::nothingToTurn, 0},
        {0, 0, Direction::backward, StepResult::nothingToTurn, 0},
    };
    for (const auto& c : cases) {
        auto paging = pagingAt(c.count, c.page);

        // The count and starting page are streamed so that a failure names its case.
        EXPECT_EQ(paging.step(c.direction), c.result) << c.count << " pages, from " << c.page;
        EXPECT_EQ(paging.currentPage(), c.pageAfter) << c.count << " pages, from " << c.page;
    }
}

TEST(PhotoCarouselPagingTest, ThePagesNearbyAreTheCurrentOneAndTheNeighboursThatExist)
{
    struct Case {
        std::size_t count;
        std::size_t page;
        std::vector<std::size_t> nearby;
    };
    // For example, five pages on page 2 give 1, 2, 3. On an end page only one neighbour is listed,
    // and an empty carousel lists none.
    const Case cases[] = {
        {0, 0, {}}, {1, 0, {0}}, {2, 0, {0, 1}}, {2, 1, {0, 1}}, {5, 0, {0, 1}}, {5, 2, {1, 2, 3}}, {5, 4, {3, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_THAT(pagingAt(c.count, c.page).pagesNearby(), ElementsAreArray(c.nearby))
            << c.count << " pages, on " << c.page;
    }
}

TEST(PhotoCarouselPagingTest, ShowsThePageControlForMoreThanOnePage)
{
    EXPECT_FALSE(PhotoCarouselPaging(0).showsPageControl());
    EXPECT_FALSE(PhotoCarouselPaging(1).showsPageControl());
    EXPECT_TRUE(PhotoCarouselPaging(2).showsPageControl());
}

} // namespace
} // namespace zeruv
