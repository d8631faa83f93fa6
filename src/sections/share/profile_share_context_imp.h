#pragma once

#include <memory>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "sections/share/profile_share_listener.h"
#include "sections/share/profile_share_presentable.h"
#include "sections/share/profile_share_receiver.h"

namespace zeruv {

// Reports the closed sheet: the share worker among its workers tracks the share, then the
// listener, held weakly, is told and takes the sheet away. A sheet closes once: any later report
// is ignored.
class ProfileShareContextImp final : public AbstractPresentableContext<ProfileSharePresentable>,
                                     public ProfileShareReceiver {
public:
    ProfileShareContextImp(std::shared_ptr<ProfileSharePresentable> presentable,
                           std::vector<std::shared_ptr<Worker>> workers, std::weak_ptr<ProfileShareListener> listener);

    void didFinishSharing(const ProfileShareOutcome& outcome) override;

private:
    const std::weak_ptr<ProfileShareListener> listener_;
    bool hasFinished_ = false;
};

} // namespace zeruv
