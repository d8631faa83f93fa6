#pragma once

namespace zeruv {

// What the screen's view reports from the user. Called on the main thread.
class ProfileDetailReceiver {
public:
    virtual ~ProfileDetailReceiver() = default;

    // The close button was tapped.
    virtual void close() = 0;
    // The share button was tapped.
    virtual void share() = 0;
    // The report button was tapped.
    virtual void report() = 0;
    // The photo carousel showed the photo at `index`.
    virtual void photoPageViewed(int index) = 0;
};

} // namespace zeruv
