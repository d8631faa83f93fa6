#pragma once

namespace zeruv {

// Told what happens in the Instagram collection section. The screen implements it and hands
// itself to the section's builder as its section listener.
class InstagramCollectionListener {
public:
    virtual ~InstagramCollectionListener() = default;

    // The photo at `index` of the collection was tapped.
    virtual void instagramCollectionDidSelectPhoto(int index) = 0;
    virtual void instagramCollectionDidScrollToPage(int page) = 0;
    virtual void instagramCollectionDidShowThumbnails(int count) = 0;
    virtual void instagramCollectionDidShowPhotos(int count) = 0;
    virtual void instagramCollectionDidTapUserName() = 0;
};

} // namespace zeruv
