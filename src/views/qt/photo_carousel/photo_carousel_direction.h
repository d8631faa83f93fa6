#pragma once

namespace zeruv {

// Which way a photo carousel turns: back toward its first photo (the left) or on toward its last
// (the right).
enum class PhotoCarouselDirection { backward, forward };

} // namespace zeruv
