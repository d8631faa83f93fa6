#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "audio/anthem/profile_anthem_flow_interface.h"
#include "audio/anthem/profile_anthem_listener.h"
#include "audio/anthem/profile_anthem_presentable.h"
#include "audio/anthem/profile_anthem_receiver.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "foundations/node/abstract_presentable_context.h"
#include "foundations/streams/any_publisher.h"

namespace zeruv {

// While active, tells the listener for every view state, the current one first, whether the
// section has a song to show: a view state with a track name. Taps on the player reach the first
// of its workers that is a ProfileAnthemWorker. Flow and listener are held weakly.
class ProfileAnthemContextImp final : public AbstractPresentableContext<ProfileAnthemPresentable>,
                                      public ProfileAnthemReceiver,
                                      public std::enable_shared_from_this<ProfileAnthemContextImp> {
public:
    ProfileAnthemContextImp(std::shared_ptr<ProfileAnthemPresentable> presentable,
                            std::vector<std::shared_ptr<Worker>> workers,
                            AnyPublisher<std::optional<ProfileAnthemViewState>> viewStatePublisher);

    void setFlow(std::weak_ptr<ProfileAnthemFlowInterface> flow) { flow_ = std::move(flow); }
    void setListener(std::weak_ptr<ProfileAnthemListener> listener) { listener_ = std::move(listener); }

    void didTapPlay() override;
    void didTapStop() override;
    // The full track opens nowhere yet.
    void didTapPlayFullTrack() override {}

protected:
    void didBecomeActive() override;

private:
    std::weak_ptr<ProfileAnthemFlowInterface> flow_;
    std::weak_ptr<ProfileAnthemListener> listener_;
    const AnyPublisher<std::optional<ProfileAnthemViewState>> viewStatePublisher_;
};

} // namespace zeruv
