#pragma once

#include <memory>
#include <optional>

#include "foundations/streams/any_publisher.h"
#include "host/config/config_protocol.h"
#include "interests/data/get_current_user_profile_interests_action.h"
#include "interests/profile_interests_view_state.h"
#include "interests/profile_interests_worker.h"
#include "section_contract/data/get_profile_detail_config_action.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/kit/section_worker.h"
#include "theme/get_app_theme_action.h"

namespace zeruv {

// Follows, from the moment it is made until it is released, the screen's configuration, the
// profile, the viewer's stored interests (read once, when it is made), the theme and the two
// UI-engine switches. Shows the viewer's own interests on their own profile and the profile's
// otherwise; uses the theme and the design tokens only when the screen was opened from a like
// notification. Drops a state equal to the last one.
class ProfileInterestsWorkerImp final : public SectionWorker<ProfileInterestsViewState>,
                                        public ProfileInterestsWorker,
                                        public std::enable_shared_from_this<ProfileInterestsWorkerImp> {
public:
    struct Inputs {
        GetProfileDetailConfigAction getProfileDetailConfig;
        GetCurrentUserProfileInterestsAction getCurrentUserProfileInterests;
        GetAppThemeAction getAppTheme;
        std::shared_ptr<ConfigProtocol> configService;
        AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher;
    };

    // Subscribes at once, hence a factory: the subscription holds the worker weakly.
    static std::shared_ptr<ProfileInterestsWorkerImp> make(Inputs inputs);

private:
    ProfileInterestsWorkerImp();

    void subscribe(const Inputs& inputs);
};

} // namespace zeruv
