#pragma once

#include <memory>
#include <vector>

#include "foundations/node/abstract_presentable_context.h"
#include "foundations/streams/any_publisher.h"
#include "sections/bio/profile_bio_analytics.h"
#include "sections/bio/profile_bio_flow_interface.h"
#include "sections/bio/profile_bio_listener.h"
#include "sections/bio/profile_bio_presentable.h"
#include "sections/bio/profile_bio_receiver.h"
#include "sections/bio/profile_bio_view_state.h"

namespace zeruv {

// While active, tells the listener for every view state whether the section has content: true
// exactly when there is a bio and it is not empty. Reports on the thread the view state arrives
// on. Flow and listener are held weakly.
class ProfileBioContextImp final : public AbstractPresentableContext<ProfileBioPresentable>,
                                   public ProfileBioReceiver,
                                   public std::enable_shared_from_this<ProfileBioContextImp> {
public:
    ProfileBioContextImp(std::shared_ptr<ProfileBioPresentable> presentable,
                         std::vector<std::shared_ptr<Worker>> workers, std::shared_ptr<ProfileBioAnalytics> analytics,
                         AnyPublisher<ProfileBioViewState> viewStatePublisher);

    void setFlow(std::weak_ptr<ProfileBioFlowInterface> flow) { flow_ = std::move(flow); }
    void setListener(std::weak_ptr<ProfileBioListener> listener) { listener_ = std::move(listener); }

protected:
    void didBecomeActive() override;

private:
    std::weak_ptr<ProfileBioFlowInterface> flow_;
    std::weak_ptr<ProfileBioListener> listener_;
    const AnyPublisher<ProfileBioViewState> viewStatePublisher_;
    const std::shared_ptr<ProfileBioAnalytics> analytics_;
};

} // namespace zeruv
