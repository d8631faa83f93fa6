#include "profile_detail/view/qt/elastic_pull.h"

#include <algorithm>

namespace zeruv {

namespace {

// The resistance a phone's scrolling page is known for.
constexpr double stiffness = 0.55;

} // namespace

double elasticPull(double distance, double dimension)
{
    if (dimension <= 0) return 0;
    return (1 - 1 / (distance * stiffness / dimension + 1)) * dimension;
}

double elasticPullDistance(double pull, double dimension)
{
    if (dimension <= 1) return 0;
    const double reachable = std::min(pull, dimension - 1);
    return dimension / stiffness * reachable / (dimension - reachable);
}

} // namespace zeruv
