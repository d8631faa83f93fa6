#pragma once

namespace zeruv {

// Decides from a section's data whether the section has anything to show.
template <class Data>
class CheckSectionVisibilityAction {
public:
    virtual ~CheckSectionVisibilityAction() = default;

    virtual bool operator()(const Data& data) const = 0;
};

} // namespace zeruv
