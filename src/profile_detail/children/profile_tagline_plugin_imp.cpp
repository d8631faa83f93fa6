/*
 * Decides whether the profile tagline card may be shown and hands out its builder. The card is
 * enabled only when a current profile user exists, the tagline configuration switch is on and that
 * user's sorted media assets hold no video; with no user it is off at once.
 */
#include "profile_detail/children/profile_tagline_plugin_imp.h"

#include "host/domain/media_asset.h"
#include "profile_detail/actions/get_profile_detail_user_sync_action.h"
#include "profile_detail/config/profile_detail.h"

namespace zeruv {

bool ProfileTaglinePluginImp::isEnabled(const std::shared_ptr<ProfileTaglinePluginComponent>& component,
                                        const std::monostate& /*state*/)
{
    const auto user = GetProfileDetailUserSyncAction(component->profileDetailUserDataManager())();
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
