#include "sections/share/profile_share_context_imp.h"

#include <utility>

#include "sections/share/profile_share_worker.h"

namespace zeruv {

ProfileShareContextImp::ProfileShareContextImp(std::shared_ptr<ProfileSharePresentable> presentable,
                                               std::vector<std::shared_ptr<Worker>> workers,
                                               std::weak_ptr<ProfileShareListener> listener)
    : AbstractPresentableContext(std::move(presentable), std::move(workers)), listener_(std::move(listener))
{}

void ProfileShareContextImp::didFinishSharing(const ProfileShareOutcome& outcome)
{
    if (hasFinished_) return;
    hasFinished_ = true;
    withFirstWorker<ProfileShareWorker>([&outcome](ProfileShareWorker& worker) { worker.trackShare(outcome); });
    // The listener detaches the sheet, which may release this context: nothing of it is used after.
    if (const auto listener = listener_.lock()) {
        listener->profileShareDidFinish();
    }
}

} // namespace zeruv
