#pragma once

#include "sections/whisper/profile_whisper_view_factory.h"
#include "sections/whisper/qt/profile_whisper_view_controller.h"
#include "views/qt/qt_section_view_factory.h"

namespace zeruv {

using ProfileWhisperQtViewFactory = QtSectionViewFactory<ProfileWhisperViewController, ProfileWhisperViewFactory>;

} // namespace zeruv
