#pragma once

#include <memory>
#include <utility>

namespace zeruv {

// A view owned by the host, carried through the module without being looked at. The host casts
// it back (`std::static_pointer_cast<HostView>(handle.view())`). Equal when it is the same view.
class ViewHandle {
public:
    explicit ViewHandle(std::shared_ptr<void> view) : view_(std::move(view)) {}

    const std::shared_ptr<void>& view() const noexcept { return view_; }

    friend bool operator==(const ViewHandle&, const ViewHandle&) = default;

private:
    std::shared_ptr<void> view_;
};

} // namespace zeruv
