#pragma once

#include "section_contract/kit/section_view.h"
#include "sections/bio/profile_bio_receiver.h"

namespace zeruv {

using ProfileBioPresentable = SectionPresentable<ProfileBioReceiver>;

} // namespace zeruv
