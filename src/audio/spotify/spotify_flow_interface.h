#pragma once

namespace zeruv {

// The top-artists slot's flow as its context sees it: it has no children to route.
class SpotifyFlowInterface {
public:
    virtual ~SpotifyFlowInterface() = default;
};

} // namespace zeruv
