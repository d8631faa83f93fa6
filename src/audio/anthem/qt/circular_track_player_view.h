#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QAbstractButton>
#include <QImage>
#include <QString>

#include "audio/actions/audio_track_player_viewable.h"
#include "audio/actions/circular_track_player_state.h"
#include "foundations/streams/any_cancellable.h"
#include "foundations/streams/main_queue.h"
#include "host/color.h"
#include "host/image/image_service.h"
#include "host/style/vov.h"
#include "host/url.h"

class QVariantAnimation;

namespace zeruv {

class FocusRing;

// The round control that plays a preview: the cover image fills the square, and a round button in
// its middle shows the state, a play mark (not playing), a spinner (loading) or a stop mark
// (playing), inside a ring that fills with the progress. State changes can cross-fade.
//
// A tap asks for a state through `onUpdateState`: playing when not playing, not playing otherwise.
// The control never changes its own state for a tap, so the owner decides what it shows. The
// keyboard reaches it with Tab, ringed (see FocusRing), and Space, Enter or Return tap it. To
// assistive tools it is a button named for what a tap asks, "Play <track name>" or "Stop <track
// name>"; the play mark points right whichever way the text runs, as a player's does.
//
// Images and tokens may arrive on any thread; the control shows them on the thread of `mainQueue`.
class CircularTrackPlayerView final : public QAbstractButton, public AudioTrackPlayerViewable {
public:
    using State = CircularTrackPlayerState;
    using UpdateState = std::function<void(State requested)>;

    // How long an animated change of state takes, and one step of the loading spinner.
    static constexpr int stateChangeMilliseconds = 250;
    static constexpr int spinnerStepMilliseconds = 100;
    // The side of the square the control asks for, in device-independent pixels.
    static constexpr int preferredSide = 68;

    CircularTrackPlayerView(std::shared_ptr<MainQueue> mainQueue, std::shared_ptr<ImageService> imageService,
                            QWidget* parent = nullptr);
    ~CircularTrackPlayerView() override;

    State state() const { return state_; }
    // Animated, the old state's mark fades as the new one grows in; otherwise the new one shows at
    // once, also when it is the state being animated to.
    void setState(State state, bool animated);
    // Whether a change of state is being animated.
    bool isChangingState() const;

    double percentage() const override { return percentage_; }
    void setPercentage(double percentage) override;
    // Shows a track's playback: loading while it waits, playing while it plays, not playing when it
    // pauses or fails. Animated.
    void setPlaybackState(const AudioPlaybackResult& state) override;

    // Fetches the image at `url` and shows it once it arrives; a later call wins over an earlier
    // fetch. Without a URL, or when the image cannot be had (logged), a plain placeholder shows.
    void configurePlayerImage(const std::optional<Url>& url);
    const QImage& playerImage() const { return playerImage_; }

    // The colours of the button's mark and of the button follow these tokens until the returned
    // subscriptions end.
    [[nodiscard]] CancellableSet setupWithUIEngine(const VOV& vov, VOVColorKey iconColor, VOVColorKey iconBackground);
    Color iconColor() const { return iconColor_; }
    Color iconBackgroundColor() const { return iconBackgroundColor_; }

    double cornerRadius() const { return cornerRadius_; }
    void setCornerRadius(double radius);

    void setOnUpdateState(UpdateState onUpdateState) { onUpdateState_ = std::move(onUpdateState); }

    // The track the control plays, for its accessible name; empty names no track.
    const QString& trackName() const { return trackName_; }
    void setTrackName(const QString& name);

    QSize sizeHint() const override { return {preferredSide, preferredSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void showPlayerImage(const Result<EncodedImage>& result, const Url& url);
    void updateSpinner();
    void requestToggle();
    void updateAccessibleName();

    std::shared_ptr<MainQueue> mainQueue_;
    std::shared_ptr<ImageService> imageService_;
    State state_ = State::notPlaying;
    State previousState_ = State::notPlaying;
    // How far the change from the previous state has come: 1 when done.
    double stateChange_ = 1;
    QVariantAnimation* stateChangeAnimation_;
    QVariantAnimation* spinnerAnimation_;
    int spinnerStep_ = 0;
    double percentage_ = 0;
    QImage playerImage_;
    AnyCancellable playerImageLoad_;
    Color iconColor_ = Color::white();
    Color iconBackgroundColor_ = Color::fromRgb(0x000000, 0.6);
    double cornerRadius_ = 0;
    UpdateState onUpdateState_;
    QString trackName_;
    FocusRing* focusRing_;
};

} // namespace zeruv
