#pragma once

namespace zeruv {

// How a stream ended. Failures travel as values (std::expected), so a stream only finishes.
enum class Completion { finished };

} // namespace zeruv
