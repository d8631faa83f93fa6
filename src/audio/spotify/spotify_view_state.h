#pragma once

namespace zeruv {

// What the top-artists slot shows: nothing yet.
struct SpotifyViewState {
    bool operator==(const SpotifyViewState&) const = default;
};

} // namespace zeruv
