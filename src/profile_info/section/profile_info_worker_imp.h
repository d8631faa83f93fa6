#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "profile_info/age/localize_age_action.h"
#include "profile_info/attributes/get_match_attribution_image_action.h"
#include "profile_info/attributes/profile_info_attribute_plugin_list.h"
#include "profile_info/section/profile_info_view_state.h"
#include "profile_info/section/profile_info_worker.h"
#include "section_contract/data/observe_user_info_action.h"
#include "section_contract/kit/section_worker.h"

namespace zeruv {

// Follows the user's info record from the moment it is made until it is released, on whatever
// thread the data manager delivers: every record becomes a whole new view state with
// the name, the localised age and one line per attribute factory that has something to show.
// Failures and missing records change nothing. Matches and badges are never shown from here.
class ProfileInfoWorkerImp final : public SectionWorker<ProfileInfoViewState>,
                                   public ProfileInfoWorker,
                                   public std::enable_shared_from_this<ProfileInfoWorkerImp> {
public:
    // Subscribes at once, hence a factory: the subscription holds the worker weakly.
    static std::shared_ptr<ProfileInfoWorkerImp>
    make(std::string userID, std::shared_ptr<const LocalizeAgeAction> localizeAge,
         std::shared_ptr<const GetMatchAttributionImageAction> getMatchAttributionImage,
         std::shared_ptr<ProfileInfoAttributePluginList> attributePluginList, ObserveUserInfoAction observeUserInfo);

protected:
    void willStop() override;

private:
    ProfileInfoWorkerImp(std::string userID, std::shared_ptr<const LocalizeAgeAction> localizeAge,
                         std::shared_ptr<const GetMatchAttributionImageAction> getMatchAttributionImage,
                         std::shared_ptr<ProfileInfoAttributePluginList> attributePluginList,
                         ObserveUserInfoAction observeUserInfo);

    void subscribe();
    // `info` holds a record.
    void update(const std::optional<ProfileDetailUserInfo>& info);

    const std::string userID_;
    const std::shared_ptr<const LocalizeAgeAction> localizeAge_;
    const std::shared_ptr<const GetMatchAttributionImageAction> getMatchAttributionImage_;
    const std::shared_ptr<ProfileInfoAttributePluginList> attributePluginList_;
    const ObserveUserInfoAction observeUserInfo_;
    // The factories of the last record, released on stop. Replaced on the data manager's thread and
    // cleared on the stopping thread, hence the lock.
    std::mutex attributeFactoriesMutex_;
    std::vector<std::shared_ptr<ProfileInfoAttributeFactory>> attributeFactories_;
};

} // namespace zeruv
