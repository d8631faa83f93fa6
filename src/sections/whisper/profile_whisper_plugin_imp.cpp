/*
 * Decides from the screen's config, the switch and the host's suppression whether the note card
 * may be built, and hands out its builder from the component.
 */
#include "sections/whisper/profile_whisper_plugin_imp.h"

#include "section_contract/config/profile_detail.h"
#include "section_contract/data/get_profile_detail_config_sync_action.h"

namespace zeruv {

bool ProfileWhisperPluginImp::isEnabled(const std::shared_ptr<ProfileWhisperPluginComponent>& component,
                                        const std::monostate& /*state*/)
{
    const auto config = GetProfileDetailConfigSyncAction(component->profileDetailConfigDataManager())();
    const bool isSuppressed = component->whisperSuppressionProvider()->shouldSuppressWhisper();
    const bool isSwitchOn = component->configService()->value(ProfileDetail::isWhisperEnabled());
    // Only the likes list and a like notification count; any other opening place withholds the
    // card.
    const bool isOpenedFromLike = config.openFrom == ProfileDetailOpenFrom::likesYou ||
                                  config.openFrom == ProfileDetailOpenFrom::likeNotification;
    // All three inputs are read on every call, even when one alone settles the answer.
    return isOpenedFromLike && isSwitchOn && !isSuppressed;
}

std::shared_ptr<ProfileWhisperBuilder>
ProfileWhisperPluginImp::build(const std::shared_ptr<ProfileWhisperPluginComponent>& component)
{
    return component->profileWhisperBuilder();
}

} // namespace zeruv
