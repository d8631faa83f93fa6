/*
 * Builds the interests worker and wires its one pipeline. The viewer's stored interests, with
 * absent read as empty, are combined with the screen config plus two UI-engine switches, the
 * profile stream and the app theme. The result is mapped to a view state, de-duplicated and sent
 * on. The factory constructs the worker with an empty state before subscribing, because the
 * subscription uses weak_from_this. That works only once a shared_ptr owns the worker.
 */
#include "interests/profile_interests_worker_imp.h"

#include <tuple>
#include <vector>

#include "foundations/streams/combine_latest.h"
#include "foundations/streams/map.h"
#include "foundations/streams/remove_duplicates.h"
#include "host/domain/flurry.h"
#include "host/domain/session.h"

namespace zeruv {

std::shared_ptr<ProfileInterestsWorkerImp> ProfileInterestsWorkerImp::make(Inputs inputs)
{
    // The constructor is private, so the worker is made with new inside a shared_ptr rather than
    // with make_shared.
    std::shared_ptr<ProfileInterestsWorkerImp> worker(new ProfileInterestsWorkerImp());
    worker->subscribe(inputs);
    return worker;
}

ProfileInterestsWorkerImp::ProfileInterestsWorkerImp() : SectionWorker(ProfileInterestsViewState{}) {}

void ProfileInterestsWorkerImp::subscribe(const Inputs& inputs)
{
    const auto currentUserInterests =
        inputs.getCurrentUserProfileInterests().map([](const std::optional<std::vector<Interest>>& interests) {
            return interests.value_or(std::vector<Interest>{});
        });
    const auto configAndSwitches =
        inputs.getProfileDetailConfig().combineLatest(inputs.configService->observe(Session::isUIEngineEnabled()),
                                                      inputs.configService->observe(Flurry::usingUIEngine()));
    const auto states =
        configAndSwitches.combineLatest(currentUserInterests, inputs.profileDetailUserPublisher, inputs.getAppTheme())
            .map([](const std::tuple<std::tuple<ProfileDetailConfig, bool, bool>, std::vector<Interest>,
                                     std::optional<ProfileDetailUser>, std::optional<AppTheme>>& inputs) {
                const auto& [configAndSwitches, viewerInterests, user, theme] = inputs;
                const auto& [config, isUIEngineEnabled, usingUIEngine] = configAndSwitches;
                // For example, opened from a like notification with both switches on gives the
                // design-token flag true; either switch off gives false.
                const bool fromLikeNotification = config.openFrom == ProfileDetailOpenFrom::likeNotification;
                // On the viewer's own profile the viewer's interests are shown whatever the
                // profile stream holds. Otherwise the profile's interests are shown, or nothing
                // while no profile is known.
                auto shown = config.isCurrentUserProfile ? viewerInterests
                             : user                      ? user->interests
                                                         : std::vector<Interest>{};
                return ProfileInterestsViewState{
                    .isDeprecatedDesignSystemCoverageEnabled =
                        fromLikeNotification && isUIEngineEnabled && usingUIEngine,
                    .currentUserInterests = viewerInterests,
                    .interests = std::move(shown),
                    .highlightCommonPassion = !config.isCurrentUserProfile,
                    // Elsewhere an empty theme, which leaves every colour to the screen's own.
                    .appTheme = fromLikeNotification ? theme : std::optional<AppTheme>(AppTheme{}),
                };
            })
            .removeDuplicates();
    // The callback receives the worker by reference and is called only while the worker is alive.
    followData(states, weak_from_this(), [](ProfileInterestsWorkerImp& worker, const ProfileInterestsViewState& state) {
        worker.sendViewState(state);
    });
}

} // namespace zeruv
