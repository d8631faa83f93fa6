/*
 * Tests elasticPull, which maps a drag distance to a smaller on-screen pull that stays below the
 * viewport height. It also tests elasticPullDistance, which maps a pull back to a distance.
 */
#include <gtest/gtest.h>

#include "profile_detail/view/qt/elastic_pull.h"

namespace zeruv {
namespace {

TEST(ElasticPullTest, ThePageResistsMoreTheFurtherItIsPulled)
{
    constexpr double viewport = 800;
    EXPECT_DOUBLE_EQ(elasticPull(0, viewport), 0);
    // At first a little more than half as far.
    EXPECT_NEAR(elasticPull(10, viewport), 5.5, 0.1);
    double previous = 0;
    // Each pull grows with distance, yet it gains less than the whole distance and stays under
    // 800, even at 100000.
    for (const double distance : {100.0, 400.0, 1600.0, 100000.0}) {
        const double pull = elasticPull(distance, viewport);
        EXPECT_GT(pull, previous) << distance;
        EXPECT_LT(pull - previous, distance) << distance;
        EXPECT_LT(pull, viewport) << distance;
        previous = pull;
    }
}

TEST(ElasticPullTest, ADragTakesOverAPullWhereItStands)
{
    constexpr double viewport = 800;
    // A pull followed by the inverse returns the distance within a relative error of about one in
    // a million.
    for (const double distance : {0.0, 1.0, 99.0, 750.0, 5000.0})
        EXPECT_NEAR(elasticPullDistance(elasticPull(distance, viewport), viewport), distance, 1e-6 * (distance + 1));
}

TEST(ElasticPullTest, APageSetFurtherThanAPullCouldTakeItCountsAsPulledAlmostThatFar)
{
    // 900 is beyond any pull with viewport 800, so its distance pulls to 799, one point short. A
    // zero viewport gives 0 both ways.
    EXPECT_NEAR(elasticPull(elasticPullDistance(900, 800), 800), 799, 1e-9);
    EXPECT_DOUBLE_EQ(elasticPull(20, 0), 0);
    EXPECT_DOUBLE_EQ(elasticPullDistance(20, 0), 0);
}

} // namespace
} // namespace zeruv
