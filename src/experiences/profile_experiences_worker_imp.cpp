/*
 * Builds the experiences view state by combining the profile stream, the screen configuration, the
 * stored series and the theme colours into one stream that the worker follows.
 */
#include "experiences/profile_experiences_worker_imp.h"

#include <tuple>

#include "foundations/streams/combine_latest.h"
#include "foundations/streams/map.h"

namespace zeruv {

// The constructor is private, so make() uses new; it subscribes only after the shared pointer
// exists, because weak_from_this needs an owner.
std::shared_ptr<ProfileExperiencesWorkerImp> ProfileExperiencesWorkerImp::make(Inputs inputs)
{
    std::shared_ptr<ProfileExperiencesWorkerImp> worker(new ProfileExperiencesWorkerImp());
    worker->subscribe(inputs);
    return worker;
}

// The initial state has no series and no colours.
ProfileExperiencesWorkerImp::ProfileExperiencesWorkerImp() : SectionWorker(ProfileExperiencesViewState{}) {}

void ProfileExperiencesWorkerImp::subscribe(const Inputs& inputs)
{
    const auto config = inputs.getProfileDetailConfig();
    const auto series =
        inputs.profileDetailUserPublisher.combineLatest(config, inputs.getCurrentUserSeries())
            .map([](const std::tuple<std::optional<ProfileDetailUser>, ProfileDetailConfig, std::optional<Series>>&
                        inputs) {
                const auto& [user, config, viewerSeries] = inputs;
                // On the viewer's own profile the stored series is shown even when it is absent,
                // so the profile's series is never shown there.
                if (config.isCurrentUserProfile) return viewerSeries;
                // No profile yet means no series.
                return user ? user->series : std::nullopt;
            });
    // Opened from a like notification with no theme colours, the result is none; opened from
    // elsewhere, it is an empty colour set, whatever the theme says.
    const auto theme =
        config.combineLatest(inputs.getTheme())
            .map([](const std::tuple<ProfileDetailConfig, std::optional<AppTheme::Experiences>>& inputs) {
                const auto& [config, colors] = inputs;
                // Elsewhere a colour set with every colour absent: the application's own.
                return config.openFrom == ProfileDetailOpenFrom::likeNotification
                           ? colors
                           : std::optional<AppTheme::Experiences>(AppTheme::Experiences{});
            });
    // The worker is held weakly, so once it is released, new values no longer reach it.
    followData(series.combineLatest(theme), weak_from_this(),
               [](ProfileExperiencesWorkerImp& worker,
                  const std::tuple<std::optional<Series>, std::optional<AppTheme::Experiences>>& state) {
                   // Each new pair makes a whole new state; the view ignores a state equal to the
                   // one it shows.
                   worker.sendViewState(ProfileExperiencesViewState{std::get<0>(state), std::get<1>(state)});
               });
}

} // namespace zeruv
