#pragma once

#include "foundations/node/plugin.h"
#include "sections/whisper/profile_whisper_plugin.h"
#include "sections/whisper/profile_whisper_plugin_component.h"

namespace zeruv {

// Offers the note card when the screen was opened from a like (the likes list or a like
// notification), the "is_whisper_note_enabled" switch is on and the host does not hold the note
// back. Decided afresh on every create().
class ProfileWhisperPluginImp final
    : public Plugin<ProfileWhisperPluginComponent, std::shared_ptr<ProfileWhisperBuilder>>,
      public ProfileWhisperPlugin {
public:
    using Plugin::Plugin;

protected:
    bool isEnabled(const std::shared_ptr<ProfileWhisperPluginComponent>& component,
                   const std::monostate& state) override;
    std::shared_ptr<ProfileWhisperBuilder>
    build(const std::shared_ptr<ProfileWhisperPluginComponent>& component) override;
};

} // namespace zeruv
