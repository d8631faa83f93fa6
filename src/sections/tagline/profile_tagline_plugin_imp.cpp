/*
 * Decides whether the tagline card may be built and hands out its builder from the plugin's
 * component. isEnabled reads the current profile synchronously, then the switch and the profile's
 * media.
 */
#include "sections/tagline/profile_tagline_plugin_imp.h"

#include "host/domain/media_asset.h"
#include "section_contract/config/profile_detail.h"
#include "section_contract/data/get_profile_detail_user_sync_action.h"

namespace zeruv {

bool ProfileTaglinePluginImp::isEnabled(const std::shared_ptr<ProfileTaglinePluginComponent>& component,
                                        const std::monostate& /*state*/)
{
    const auto user = GetProfileDetailUserSyncAction(component->profileDetailUserDataManager())();
    // With no profile known yet, the card is withheld before the switch or the media are read.
    if (!user) {
        return false;
    }
    return component->configService()->value(ProfileDetail::isTaglineEnabled()) &&
           !hasAtLeastOneVideo(user->sortedMediaAssets);
}

std::shared_ptr<ProfileTaglineBuilder>
ProfileTaglinePluginImp::build(const std::shared_ptr<ProfileTaglinePluginComponent>& component)
{
    return component->profileTaglineBuilder();
}

} // namespace zeruv
