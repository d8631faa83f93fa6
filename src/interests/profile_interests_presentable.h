#pragma once

#include "interests/profile_interests_receiver.h"
#include "section_contract/kit/section_view.h"

namespace zeruv {

using ProfileInterestsPresentable = SectionPresentable<ProfileInterestsReceiver>;

} // namespace zeruv
