#pragma once

#include "foundations/node/view_controllable_flow.h"
#include "section_contract/profile_section_type.h"

namespace zeruv {

// A section of the screen; its view is placed in the screen's column.
class ProfileSectionFlow : public virtual ViewControllableFlow {
public:
    [[nodiscard]] virtual ProfileSectionType sectionType() const = 0;
};

} // namespace zeruv
