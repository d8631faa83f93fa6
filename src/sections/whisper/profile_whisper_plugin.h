#pragma once

#include <memory>

#include "foundations/node/plugin_interface.h"
#include "sections/whisper/profile_whisper_builder.h"

namespace zeruv {

// The card with the note sent with a like, when the screen may show it: the card's builder.
class ProfileWhisperPlugin : public virtual PluginInterface<std::shared_ptr<ProfileWhisperBuilder>> {};

} // namespace zeruv
