#pragma once

namespace zeruv {

// Which way a photo carousel turns: back toward its first photo (on the leading side: the left, or
// the right right to left) or on toward its last.
enum class PhotoCarouselDirection { backward, forward };

} // namespace zeruv
