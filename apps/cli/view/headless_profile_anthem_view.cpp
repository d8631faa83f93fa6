/*
 * Headless anthem section view. render() subscribes to the view states on the main queue and
 * traces each one. When a state carries a preview publisher, the view follows that publisher's
 * track stream to drive the player and the full-track button. The cancellable that render()
 * returns cancels the rendering and takes the view off screen, after which taps reach no receiver.
 * Player, progress and button lines are written only on change.
 */
#include "cli/view/headless_profile_anthem_view.h"

#include <cmath>
#include <utility>

#include "audio/anthem/anthem_track_stream_binding.h"
#include "cli/trace/trace_json.h"
#include "foundations/streams/receive_on.h"

namespace zeruv::cli {

namespace {

const char* stateName(CircularTrackPlayerState state)
{
    // Any value other than notPlaying or playing, loading included, is named "loading".
    switch (state) {
    case CircularTrackPlayerState::notPlaying:
        return "notPlaying";
    case CircularTrackPlayerState::playing:
        return "playing";
    case CircularTrackPlayerState::loading:
        break;
    }
    return "loading";
}

// What the section shows; an absent view state shows nothing.
nlohmann::ordered_json rendered(const std::optional<ProfileAnthemViewState>& state)
{
    // A missing state is traced as a default-constructed one, so the line keeps the same keys.
    const auto shown = state.value_or(ProfileAnthemViewState{});
    return {{"trackName", orNull(shown.trackName)},
            {"artist", orNull(shown.artist)},
            {"albumArt", orNull(shown.albumArtURL.transform([](const Url& url) { return url.text(); }))},
            {"preview", shown.trackPlaybackStatePublisher.has_value()}};
}

// The progress in whole tenths, so that the trace shows its course without a line per tick.
double tenths(double percentage)
{
    // Rounds down, never to nearest: 0.47 gives 0.4 and 0.99 gives 0.9.
    return std::floor(percentage * 10) / 10;
}

} // namespace

HeadlessProfileAnthemView::HeadlessProfileAnthemView(TraceWriter& trace, std::shared_ptr<MainQueue> mainQueue,
                                                     AnyPublisher<std::optional<ProfileAnthemViewState>> viewState)
    : HeadlessSectionView(trace, ProfileSectionType::anthem), mainQueue_(std::move(mainQueue)),
      viewState_(std::move(viewState))
{}

bool HeadlessProfileAnthemView::tapPlay()
{
    const auto receiver = onScreenReceiver();
    if (receiver) receiver->didTapPlay();
    return receiver != nullptr;
}

bool HeadlessProfileAnthemView::tapStop()
{
    const auto receiver = onScreenReceiver();
    if (receiver) receiver->didTapStop();
    return receiver != nullptr;
}

std::shared_ptr<ProfileAnthemReceiver> HeadlessProfileAnthemView::onScreenReceiver() const
{
    return isOnScreen_ ? receiver_.lock() : nullptr;
}

void HeadlessProfileAnthemView::setPercentage(double percentage)
{
    // Compared before percentage_ is overwritten. Going from 0.38 to 0.41 crosses from 0.3 to 0.4
    // and writes 0.4, while going from 0.41 to 0.49 stays at 0.4 and writes nothing.
    const bool passedATenth = tenths(percentage) != tenths(percentage_);
    percentage_ = percentage;
    if (passedATenth) trace("progress", [&] { return nlohmann::ordered_json{{"percentage", tenths(percentage)}}; });
}

void HeadlessProfileAnthemView::setPlaybackState(const AudioPlaybackResult& state)
{
    const auto shown = circularTrackPlayerState(state);
    // Playback results that map to the state already shown write no line.
    if (shown == playerState_) return;
    playerState_ = shown;
    trace("player", [&] { return nlohmann::ordered_json{{"state", stateName(shown)}}; });
}

AnyCancellable HeadlessProfileAnthemView::render()
{
    isOnScreen_ = true;
    const auto rendering =
        viewState_.receiveOn(mainQueue_)
            .sink(weak_from_this(), [](HeadlessProfileAnthemView& view,
                                       const std::optional<ProfileAnthemViewState>& state) { view.show(state); });
    return AnyCancellable([rendering, weak = weak_from_this()] {
        rendering.cancel();
        // The view may already be gone when the section cancels, so only a live view is marked off
        // screen and has its preview subscriptions dropped.
        if (const auto view = weak.lock()) {
            view->isOnScreen_ = false;
            view->trackPlayback_ = {};
            view->trackStatus_.clear();
        }
    });
}

void HeadlessProfileAnthemView::show(const std::optional<ProfileAnthemViewState>& state)
{
    trace("rendered", [&] { return rendered(state); });
    // Drops the previous preview's subscription first, so a state without a preview leaves nothing
    // following the old one.
    trackPlayback_ = {};
    if (!state || !state->trackPlaybackStatePublisher) return;
    trackPlayback_ = state->trackPlaybackStatePublisher->sink(
        weak_from_this(),
        [](HeadlessProfileAnthemView& view, const std::optional<TrackStream>& stream) { view.follow(stream); });
}

void HeadlessProfileAnthemView::follow(const std::optional<TrackStream>& trackStream)
{
    // Replaces whatever bindings were held for the previous stream. The button callback captures
    // the view weakly and does nothing once the view is gone.
    trackStatus_ = bindAnthemTrackStream(trackStream, shared_from_this(), [weak = weak_from_this()](bool isPlaying) {
        if (const auto view = weak.lock()) view->showPlayFullTrack(isPlaying);
    });
}

void HeadlessProfileAnthemView::showPlayFullTrack(bool isPlaying)
{
    if (isPlaying == isPlayFullTrackButtonVisible_) return;
    isPlayFullTrackButtonVisible_ = isPlaying;
    trace("playFullTrack", [&] { return nlohmann::ordered_json{{"visible", isPlaying}}; });
}

} // namespace zeruv::cli
