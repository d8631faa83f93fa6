#pragma once

#include <memory>
#include <optional>

#include "audio/actions/audio_track_player_viewable.h"
#include "audio/actions/circular_track_player_state.h"
#include "audio/anthem/profile_anthem_presentable.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "cli/view/headless_section_view.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"

namespace zeruv::cli {

// The anthem section's view without a toolkit. While on screen it renders every view state on the
// main queue ("rendered"), its player follows the preview's playback as the section's view does
// ("player" on every change of state, "progress" each time the progress passes a tenth), and the
// full-track button shows only while the preview plays ("playFullTrack"). The scenario's taps on
// the player reach the receiver through it.
class HeadlessProfileAnthemView final : public HeadlessSectionView,
                                        public ProfileAnthemPresentable,
                                        public AudioTrackPlayerViewable,
                                        public std::enable_shared_from_this<HeadlessProfileAnthemView> {
public:
    HeadlessProfileAnthemView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                              AnyPublisher<std::optional<ProfileAnthemViewState>> viewState);

    void setReceiver(std::weak_ptr<ProfileAnthemReceiver> receiver) override { receiver_ = std::move(receiver); }

    // The user taps the player to play or to stop; false when the view is not on screen or the
    // section's logic is gone.
    bool tapPlay();
    bool tapStop();

    double percentage() const override { return percentage_; }
    void setPercentage(double percentage) override;
    void setPlaybackState(const AudioPlaybackResult& state) override;

protected:
    AnyCancellable render() override;

private:
    void show(const std::optional<ProfileAnthemViewState>& state);
    void follow(const std::optional<TrackStream>& trackStream);
    void showPlayFullTrack(bool isPlaying);
    std::shared_ptr<ProfileAnthemReceiver> onScreenReceiver() const;

    const std::shared_ptr<MainQueue> mainQueue_;
    const AnyPublisher<std::optional<ProfileAnthemViewState>> viewState_;
    std::weak_ptr<ProfileAnthemReceiver> receiver_;
    bool isOnScreen_ = false;
    AnyCancellable trackPlayback_;
    CancellableSet trackStatus_;
    CircularTrackPlayerState playerState_ = CircularTrackPlayerState::notPlaying;
    double percentage_ = 0;
    bool isPlayFullTrackButtonVisible_ = false;
};

} // namespace zeruv::cli
