#pragma once

#include <memory>
#include <optional>

#include <QPointer>

#include "audio/anthem/profile_anthem_presentable.h"
#include "audio/anthem/profile_anthem_view_state.h"
#include "audio/anthem/qt/circular_track_player_view.h"
#include "audio/anthem/qt/track_details_view.h"
#include "foundations/streams/any_publisher.h"
#include "foundations/streams/main_queue.h"
#include "host/image/image_service.h"
#include "host/style/vov.h"
#include "views/qt/view_controller.h"
#include "views/qt/vov_label.h"

class QVariantAnimation;

namespace zeruv {

// The anthem section: the "My Anthem" title, and below it the track's details beside the round
// player (the player on the trailing side: the left, right to left), whose taps go to the
// receiver; Tab reaches the "Play Full Track" button, then the player. While shown it renders
// every view state: the texts, the album art, and the preview's playback on the player, with the
// "Play Full Track" button shown only while the preview plays. Leaving the screen ends every
// subscription; coming back renders the current view state again.
//
// With `isDeprecatedDesignSystemCoverageEnabled` the texts follow the tokens of `vov`; without, they
// have fixed fonts and colours. View states and tokens may arrive on any thread; they are shown on
// the thread of `mainQueue`.
class ProfileAnthemViewController final : public ViewController,
                                          public ProfileAnthemPresentable,
                                          public TrackDetailsReceiver {
public:
    // How the "Play Full Track" button fades in.
    static constexpr int playFullTrackAnimationMilliseconds = 300;

    ProfileAnthemViewController(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                                std::shared_ptr<const VOV> vov, bool isDeprecatedDesignSystemCoverageEnabled,
                                AnyPublisher<std::optional<ProfileAnthemViewState>> viewStatePublisher);

    void setReceiver(std::weak_ptr<ProfileAnthemReceiver> receiver) override { receiver_ = std::move(receiver); }
    void didTapPlayFullTrackButton() override;

    // The parts, once the view is loaded.
    VOVLabel& titleLabel() const { return *titleLabel_; }
    CircularTrackPlayerView& playerView() const { return *playerView_; }
    TrackDetailsView& detailsView() const { return *detailsView_; }

    // The view state shown, absent before the first one arrives.
    const std::optional<ProfileAnthemViewState>& viewState() const { return viewState_; }

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewDidDisappear() override;

private:
    void layOut();
    void applyStyle();
    void setViewState(const std::optional<ProfileAnthemViewState>& viewState);
    void follow(const std::optional<TrackStream>& trackStream);
    void showPlayFullTrack(bool isPlaying);
    void playerDidRequest(CircularTrackPlayerView::State state) const;

    std::shared_ptr<MainQueue> mainQueue_;
    std::shared_ptr<ImageService> imageService_;
    std::shared_ptr<const VOV> vov_;
    const bool isDeprecatedDesignSystemCoverageEnabled_;
    const AnyPublisher<std::optional<ProfileAnthemViewState>> viewStatePublisher_;
    std::weak_ptr<ProfileAnthemReceiver> receiver_;
    QPointer<VOVLabel> titleLabel_;
    QPointer<CircularTrackPlayerView> playerView_;
    QPointer<TrackDetailsView> detailsView_;
    QPointer<QVariantAnimation> playFullTrackAnimation_;
    CancellableSet cancellables_;
    // The playback of the view state shown, replaced with each view state.
    AnyCancellable trackPlaybackCancellable_;
    // The bindings of the preview's current stream, replaced with each stream.
    CancellableSet trackStatusCancellables_;
    std::optional<ProfileAnthemViewState> viewState_;
};

} // namespace zeruv
