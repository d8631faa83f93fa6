#pragma once

#include "experiences/profile_experiences_receiver.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using ProfileExperiencesPresentable = SectionPresentable<ProfileExperiencesReceiver>;

} // namespace zeruv
