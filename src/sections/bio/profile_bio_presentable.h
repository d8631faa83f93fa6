#pragma once

#include "profile_detail/contract/kit/section_view.h"
#include "sections/bio/profile_bio_receiver.h"

namespace zeruv {

using ProfileBioPresentable = SectionPresentable<ProfileBioReceiver>;

} // namespace zeruv
