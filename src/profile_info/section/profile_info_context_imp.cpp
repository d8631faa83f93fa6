/*
 * While active, reports to the listener whether the identity section should be shown, once for
 * each view state: it is shown exactly when the state has at least one attribute line.
 */
#include "profile_info/section/profile_info_context_imp.h"

#include <utility>

namespace zeruv {

ProfileInfoContextImp::ProfileInfoContextImp(std::shared_ptr<ProfileInfoPresentable> presentable,
                                             std::vector<std::shared_ptr<Worker>> workers,
                                             std::shared_ptr<ProfileInfoAnalytics> analytics,
                                             AnyPublisher<ProfileInfoViewState> viewStatePublisher)
    : AbstractPresentableContext(std::move(presentable), std::move(workers)), analytics_(std::move(analytics)),
      viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileInfoContextImp::didBecomeActive()
{
    // A weak reference is passed, so the subscription holds no strong reference to the context;
    // the subscription lives in cancellables.
    viewStatePublisher_
        .sink(weak_from_this(),
              [](ProfileInfoContextImp& context, const ProfileInfoViewState& state) {
                  // If the listener is gone, the state passes without a report.
                  if (const auto listener = context.listener_.lock()) {
                      listener->didUpdateSectionVisibility(ProfileSectionType::info, !state.attributes.empty());
                  }
              })
        .store(cancellables);
}

} // namespace zeruv
