#pragma once

#include <memory>
#include <optional>

#include "experiences/data/get_current_user_experiences_series_action.h"
#include "experiences/data/get_experiences_theme_action.h"
#include "experiences/profile_experiences_view_state.h"
#include "experiences/profile_experiences_worker.h"
#include "foundations/streams/any_publisher.h"
#include "section_contract/data/get_profile_detail_config_action.h"
#include "section_contract/data/profile_detail_user.h"
#include "section_contract/kit/section_worker.h"

namespace zeruv {

// Follows, from the moment it is made until it is released, the profile, the screen's
// configuration, the viewer's stored series and the theme's experiences colours. Shows the
// viewer's own series on their own profile and the profile's otherwise; uses the theme's colours
// only when the screen was opened from a like notification.
class ProfileExperiencesWorkerImp final : public SectionWorker<ProfileExperiencesViewState>,
                                          public ProfileExperiencesWorker,
                                          public std::enable_shared_from_this<ProfileExperiencesWorkerImp> {
public:
    struct Inputs {
        GetCurrentUserExperiencesSeriesAction getCurrentUserSeries;
        GetExperiencesThemeAction getTheme;
        GetProfileDetailConfigAction getProfileDetailConfig;
        AnyPublisher<std::optional<ProfileDetailUser>> profileDetailUserPublisher;
    };

    // Subscribes at once, hence a factory: the subscription holds the worker weakly.
    static std::shared_ptr<ProfileExperiencesWorkerImp> make(Inputs inputs);

private:
    ProfileExperiencesWorkerImp();

    void subscribe(const Inputs& inputs);
};

} // namespace zeruv
