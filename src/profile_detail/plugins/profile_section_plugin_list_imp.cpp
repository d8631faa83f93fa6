/*
 * Builds the profile screen's section plugins from the plugin list's scope: six section plugins,
 * each made from the same component, then the host's Instagram collection plugin taken from that
 * component.
 */
#include "profile_detail/plugins/profile_section_plugin_list_imp.h"

#include "profile_detail/plugins/profile_section_anthem_plugin_imp.h"
#include "profile_detail/plugins/profile_section_bio_plugin_imp.h"
#include "profile_detail/plugins/profile_section_experiences_plugin_imp.h"
#include "profile_detail/plugins/profile_section_info_plugin_imp.h"
#include "profile_detail/plugins/profile_section_interests_plugin_imp.h"
#include "profile_detail/plugins/profile_section_spotify_plugin_imp.h"

namespace zeruv {

std::vector<ProfileSectionPluginListImp::PluginPointer>
ProfileSectionPluginListImp::plugins(const std::shared_ptr<ProfileSectionPluginListComponent>& component)
{
    // The order of this list is the order of the sections. The six section plugins are made anew
    // on each call, while the Instagram plugin is whatever object the component returns.
    return {
        std::make_shared<ProfileSectionInfoPluginImp>(component),
        std::make_shared<ProfileSectionInterestsPluginImp>(component),
        std::make_shared<ProfileSectionBioPluginImp>(component),
        std::make_shared<ProfileSectionExperiencesPluginImp>(component),
        std::make_shared<ProfileSectionAnthemPluginImp>(component),
        std::make_shared<ProfileSectionSpotifyPluginImp>(component),
        component->instagramCollectionPlugin(),
    };
}

} // namespace zeruv
