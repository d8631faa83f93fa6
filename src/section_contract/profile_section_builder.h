#pragma once

#include <memory>
#include <string>

#include "section_contract/profile_section_flow.h"
#include "section_contract/profile_section_listener.h"

namespace zeruv {

// A section made for one user: its flow, not yet started, and whether it starts out with content
// (the screen shows it at once when true).
struct ProfileSectionBuildResult {
    std::shared_ptr<ProfileSectionFlow> flow;
    bool sectionVisiblity = false;
};

// Makes one kind of section. The section holds `listener` weakly.
class ProfileSectionBuilder {
public:
    virtual ~ProfileSectionBuilder() = default;

    virtual ProfileSectionBuildResult build(std::weak_ptr<ProfileSectionListener> listener,
                                            const std::string& userID) = 0;
};

} // namespace zeruv
