#include "audio/anthem/profile_anthem_context_imp.h"

#include <utility>

#include "audio/anthem/profile_anthem_worker.h"

namespace zeruv {

ProfileAnthemContextImp::ProfileAnthemContextImp(std::shared_ptr<ProfileAnthemPresentable> presentable,
                                                 std::vector<std::shared_ptr<Worker>> workers,
                                                 AnyPublisher<std::optional<ProfileAnthemViewState>> viewStatePublisher)
    : AbstractPresentableContext(std::move(presentable), std::move(workers)),
      viewStatePublisher_(std::move(viewStatePublisher))
{}

void ProfileAnthemContextImp::didTapPlay()
{
    withFirstWorker<ProfileAnthemWorker>([](ProfileAnthemWorker& worker) { worker.playTrack(); });
}

void ProfileAnthemContextImp::didTapStop()
{
    withFirstWorker<ProfileAnthemWorker>([](ProfileAnthemWorker& worker) { worker.stopTrack(); });
}

void ProfileAnthemContextImp::didBecomeActive()
{
    viewStatePublisher_
        .sink(weak_from_this(),
              [](ProfileAnthemContextImp& context, const std::optional<ProfileAnthemViewState>& state) {
                  if (const auto listener = context.listener_.lock()) {
                      listener->didUpdateSectionVisibility(ProfileSectionType::anthem, state && state->trackName);
                  }
              })
        .store(cancellables);
}

} // namespace zeruv
