#pragma once

#include <memory>
#include <utility>

namespace zeruv {

// An image owned by the host, carried through the module without being looked at. The host casts
// it back (`std::static_pointer_cast<HostImage>(handle.image())`). Equal when it is the same image.
class ImageHandle {
public:
    explicit ImageHandle(std::shared_ptr<void> image) : image_(std::move(image)) {}

    const std::shared_ptr<void>& image() const noexcept { return image_; }

    friend bool operator==(const ImageHandle&, const ImageHandle&) = default;

private:
    std::shared_ptr<void> image_;
};

} // namespace zeruv
