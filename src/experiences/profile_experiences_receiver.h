#pragma once

namespace zeruv {

// What the experiences section's view reports to its logic: nothing: paging through the episodes stays inside the view.
class ProfileExperiencesReceiver {
public:
    virtual ~ProfileExperiencesReceiver() = default;
};

} // namespace zeruv
