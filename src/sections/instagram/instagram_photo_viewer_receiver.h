#pragma once

namespace zeruv {

// What the photo viewer's view reports to its logic.
class InstagramPhotoViewerReceiver {
public:
    virtual ~InstagramPhotoViewerReceiver() = default;

    virtual void didTapDismiss() = 0;
};

} // namespace zeruv
