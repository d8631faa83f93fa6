#pragma once

namespace zeruv {

// Told about taps in a TrackDetailsView.
class TrackDetailsReceiver {
public:
    virtual ~TrackDetailsReceiver() = default;

    virtual void didTapPlayFullTrackButton() = 0;
};

} // namespace zeruv
