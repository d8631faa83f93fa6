#pragma once

#include <memory>

namespace zeruv {

// A section's view as its context drives it.
template <class Receiver>
class SectionPresentable {
public:
    virtual ~SectionPresentable() = default;

    // Held weakly: the context owns the view.
    virtual void setReceiver(std::weak_ptr<Receiver> receiver) = 0;
};

// One view of a section in its two roles; both point to the same object.
template <class Presentable, class ViewControllableT>
struct SectionView {
    std::shared_ptr<Presentable> presentable;
    std::shared_ptr<ViewControllableT> viewControllable;
};

// Makes a section's view from what the section hands it; supplied by the host, which chooses the
// toolkit. Called while the screen loads its sections, on the main thread.
template <class View, class... Arguments>
class SectionViewFactory {
public:
    using SectionViewType = View;

    virtual ~SectionViewFactory() = default;

    virtual View makeView(Arguments... arguments) = 0;
};

} // namespace zeruv
