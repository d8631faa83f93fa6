#pragma once

namespace zeruv {

// How far a page moves when pulled `distance` points past its edge in a viewport `dimension`
// points long: at first about half as far, then less and less, never as far as `dimension`, the
// way a phone's scrolling page resists.
double elasticPull(double distance, double dimension);

// The distance of a pull that moves the page `pull` points: the inverse of elasticPull, so that a
// new drag can take over a page still pulled. A page set further than a pull could take it counts
// as pulled one point less than `dimension`.
double elasticPullDistance(double pull, double dimension);

} // namespace zeruv
