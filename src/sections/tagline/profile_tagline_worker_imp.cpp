/*
 * Builds the tagline worker. make constructs it with an empty view state, then subscribes it to
 * the combined profile and switch streams, whose deduplicated states it forwards as view states.
 */
#include "sections/tagline/profile_tagline_worker_imp.h"

#include <tuple>

#include "foundations/streams/combine_latest.h"
#include "foundations/streams/map.h"
#include "foundations/streams/remove_duplicates.h"
#include "section_contract/config/profile_detail.h"

namespace zeruv {

namespace {

ProfileTaglineViewState viewState(const std::tuple<std::optional<ProfileDetailUser>, bool>& inputs)
{
    const auto& [profile, isEnabled] = inputs;
    // A missing profile, an off switch or an empty tagline list each give the empty state, that is
    // no card.
    if (!isEnabled || !profile || profile->taglines.empty()) return {};
    return {profile->taglines.front()};
}

} // namespace

std::shared_ptr<ProfileTaglineWorkerImp>
ProfileTaglineWorkerImp::make(const AnyPublisher<std::optional<ProfileDetailUser>>& profileDetailUserPublisher,
                              ConfigProtocol& configService)
{
    // Made through new because the constructor is private. subscribe must follow here, once a
    // shared_ptr owns the worker, since weak_from_this yields an empty pointer before that.
    std::shared_ptr<ProfileTaglineWorkerImp> worker(new ProfileTaglineWorkerImp());
    worker->subscribe(profileDetailUserPublisher, configService);
    return worker;
}

ProfileTaglineWorkerImp::ProfileTaglineWorkerImp() : SectionWorker(ProfileTaglineViewState{}) {}

void ProfileTaglineWorkerImp::subscribe(
    const AnyPublisher<std::optional<ProfileDetailUser>>& profileDetailUserPublisher, ConfigProtocol& configService)
{
    // Most profile changes leave the first tagline as it was; the view hears only real changes.
    const auto states =
        profileDetailUserPublisher.combineLatest(configService.observe(ProfileDetail::isTaglineEnabled()))
            .map(viewState)
            .removeDuplicates();
    followData(states, weak_from_this(), [](ProfileTaglineWorkerImp& worker, const ProfileTaglineViewState& state) {
        worker.sendViewState(state);
    });
}

} // namespace zeruv
