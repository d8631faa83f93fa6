/*
 * Sets up the bio context with its presentable and workers and keeps the view-state publisher and
 * analytics. Once active, it reports every view state to its listener as having content or not.
 */
#include "sections/bio/profile_bio_context_imp.h"

#include <utility>

namespace zeruv {

ProfileBioContextImp::ProfileBioContextImp(std::shared_ptr<ProfileBioPresentable> presentable,
                                           std::vector<std::shared_ptr<Worker>> workers,
                                           std::shared_ptr<ProfileBioAnalytics> analytics,
                                           AnyPublisher<ProfileBioViewState> viewStatePublisher)
    : AbstractPresentableContext(std::move(presentable), std::move(workers)),
      viewStatePublisher_(std::move(viewStatePublisher)), analytics_(std::move(analytics))
{}

void ProfileBioContextImp::didBecomeActive()
{
    viewStatePublisher_
        .sink(weak_from_this(),
              [](ProfileBioContextImp& context, const ProfileBioViewState& state) {
                  if (const auto listener = context.listener_.lock()) {
                      // An empty bio counts as no content, the same as a missing one. If the
                      // listener has been released, the report is skipped.
                      listener->didUpdateSectionVisibility(ProfileSectionType::bio, state.bio && !state.bio->empty());
                  }
              })
        .store(cancellables);
}

} // namespace zeruv
