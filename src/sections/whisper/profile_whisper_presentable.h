#pragma once

#include "section_contract/kit/section_view.h"
#include "sections/whisper/profile_whisper_receiver.h"

namespace zeruv {

using ProfileWhisperPresentable = SectionPresentable<ProfileWhisperReceiver>;

} // namespace zeruv
