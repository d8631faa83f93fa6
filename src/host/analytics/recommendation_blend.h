#pragma once

namespace zeruv {

// How the recommendations the viewer swipes through were mixed. Analytics report the raw value.
enum class RecommendationBlend : int {
    standard = 0,
    recentlyActive = 1,
    nearby = 2,
};

} // namespace zeruv
