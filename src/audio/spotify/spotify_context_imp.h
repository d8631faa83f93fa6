#pragma once

#include <memory>
#include <vector>

#include "audio/spotify/spotify_flow_interface.h"
#include "audio/spotify/spotify_listener.h"
#include "audio/spotify/spotify_presentable.h"
#include "audio/spotify/spotify_receiver.h"
#include "foundations/node/abstract_presentable_context.h"

namespace zeruv {

// The top-artists slot's logic: with no artists to show it does nothing when it becomes active or
// resigns, and never reports to its listener. Flow and listener are held weakly.
class SpotifyContextImp final : public AbstractPresentableContext<SpotifyPresentable>, public SpotifyReceiver {
public:
    SpotifyContextImp(std::shared_ptr<SpotifyPresentable> presentable, std::vector<std::shared_ptr<Worker>> workers)
        : AbstractPresentableContext(std::move(presentable), std::move(workers))
    {}

    void setFlow(std::weak_ptr<SpotifyFlowInterface> flow) { flow_ = std::move(flow); }
    void setListener(std::weak_ptr<SpotifyListener> listener) { listener_ = std::move(listener); }

private:
    std::weak_ptr<SpotifyFlowInterface> flow_;
    std::weak_ptr<SpotifyListener> listener_;
};

} // namespace zeruv
