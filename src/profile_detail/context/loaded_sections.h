#pragma once

#include <map>

#include "section_contract/profile_section_type.h"

namespace zeruv {

// Which sections of the current user have said whether they have content: true for content to
// show, false for none. A section that has not said yet has no entry.
using LoadedSections = std::map<ProfileSectionType, bool>;

} // namespace zeruv
