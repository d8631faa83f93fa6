#pragma once

#include <memory>

#include "host/image/image_service.h"
#include "host/whisper/whisper_info_view_model.h"
#include "section_contract/kit/section_view.h"
#include "sections/whisper/profile_whisper_presentable.h"
#include "sections/whisper/profile_whisper_view_controllable.h"

namespace zeruv {

using ProfileWhisperView = SectionView<ProfileWhisperPresentable, ProfileWhisperViewControllable>;

// Makes the note card's view from, in order:
// - the service that fetches the note's media;
// - the host's model of the note, or null for an empty card.
using ProfileWhisperViewFactory =
    SectionViewFactory<ProfileWhisperView, std::shared_ptr<ImageService>, std::shared_ptr<WhisperInfoViewModel>>;

} // namespace zeruv
