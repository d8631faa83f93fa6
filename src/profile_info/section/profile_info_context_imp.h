#pragma once

#include <memory>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "foundations/streams/any_publisher.h"
#include "profile_info/section/profile_info_analytics.h"
#include "profile_info/section/profile_info_flow_interface.h"
#include "profile_info/section/profile_info_listener.h"
#include "profile_info/section/profile_info_presentable.h"
#include "profile_info/section/profile_info_receiver.h"
#include "profile_info/section/profile_info_view_state.h"

namespace zeruv {

// While active, tells the listener for every view state whether the section has content: true
// exactly when there is at least one attribute line (a name and an age alone are not enough).
// Reports on the thread the view state arrives on. Flow and listener are held weakly.
class ProfileInfoContextImp final : public AbstractPresentableContext<ProfileInfoPresentable>,
                                    public ProfileInfoReceiver,
                                    public std::enable_shared_from_this<ProfileInfoContextImp> {
public:
    ProfileInfoContextImp(std::shared_ptr<ProfileInfoPresentable> presentable,
                          std::vector<std::shared_ptr<Worker>> workers, std::shared_ptr<ProfileInfoAnalytics> analytics,
                          AnyPublisher<ProfileInfoViewState> viewStatePublisher);

    void setFlow(std::weak_ptr<ProfileInfoFlowInterface> flow) { flow_ = std::move(flow); }
    void setListener(std::weak_ptr<ProfileInfoListener> listener) { listener_ = std::move(listener); }

protected:
    void didBecomeActive() override;

private:
    std::weak_ptr<ProfileInfoFlowInterface> flow_;
    std::weak_ptr<ProfileInfoListener> listener_;
    const std::shared_ptr<ProfileInfoAnalytics> analytics_;
    const AnyPublisher<ProfileInfoViewState> viewStatePublisher_;
};

} // namespace zeruv
