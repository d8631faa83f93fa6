#pragma once

namespace zeruv {

// Told when the user closes the full-screen Instagram photo viewer.
class InstagramPhotoViewerListener {
public:
    virtual ~InstagramPhotoViewerListener() = default;

    virtual void instagramPhotoViewerDidTapDismiss() = 0;
};

} // namespace zeruv
