#pragma once

namespace zeruv {

// The host's side of the screen: told what the user decided. Called on the main thread.
class ProfileDetailListener {
public:
    virtual ~ProfileDetailListener() = default;

    // The close button was tapped.
    virtual void profileDetailDidTapClose() = 0;
    // A report on the shown user was sent and its screen has closed.
    virtual void profileDetailDidCompleteReport() = 0;
    // A button of the action-button row was tapped and the page has scrolled back to its top.
    virtual void profileDetailDidTapRewind() = 0;
    virtual void profileDetailDidTapPass() = 0;
    virtual void profileDetailDidTapZing() = 0;
    virtual void profileDetailDidTapLike() = 0;
    virtual void profileDetailDidTapBoost() = 0;
};

} // namespace zeruv
