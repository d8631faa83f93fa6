/*
 * Hands playback requests straight to a PlaybinPlayer and turns its change signals into
 * observations on the main thread. Status and time-control observers go through
 * observeOnMainThread and read the item or player afresh at each report. Periodic time reports
 * come from the main queue's own timer instead. Each callback holds only a weak pointer, so an
 * observation that outlives the player or item stops reporting and does not keep it alive.
 */
#include "adapters/gstreamer/audio_av_player_service_imp.h"

#include <chrono>
#include <cmath>
#include <utility>

#include "adapters/gstreamer/main_thread_observation.h"
#include "adapters/gstreamer/playbin_player.h"
#include "foundations/streams/log.h"

namespace zeruv {

AudioAVPlayerServiceImp::AudioAVPlayerServiceImp(std::shared_ptr<AudioSession> avAudioSession,
                                                 std::shared_ptr<PlaybinPlayer> avPlayer,
                                                 std::shared_ptr<MainQueue> mainQueue)
    : avAudioSession_(std::move(avAudioSession)), avPlayer_(std::move(avPlayer)), mainQueue_(std::move(mainQueue))
{}

void AudioAVPlayerServiceImp::replaceCurrentItem(const std::optional<Url>& url)
{
    avPlayer_->replaceCurrentItem(url);
}

void AudioAVPlayerServiceImp::play()
{
    if (!avAudioSession_->setCategory(AudioSessionCategory::playback)) {
        log(
            3, [] { return AnyLoggable{"Unable to set audioSession category"}; }, {},
            SourceLocation{"AudioAVPlayerService", 77, "play()"});
    }
    avPlayer_->play();
}

AnyCancellable AudioAVPlayerServiceImp::observeCurrentItemStatus(ItemStatusHandler handler)
{
    const auto item = avPlayer_->currentItem();
    // With no current item the empty token is returned, and the handler never runs, not even the
    // first time.
    if (!item) return {};
    return observeOnMainThread(mainQueue_, item->statusChanges(),
                               [weakItem = std::weak_ptr<PlaybinPlayerItem>(item), handler = std::move(handler)] {
                                   if (const auto item = weakItem.lock()) handler(item->status(), item->error());
                               });
}

AnyCancellable AudioAVPlayerServiceImp::observeTimeControlStatus(TimeControlStatusHandler handler)
{
    return observeOnMainThread(mainQueue_, avPlayer_->timeControlChanges(),
                               [weakPlayer = std::weak_ptr<PlaybinPlayer>(avPlayer_), handler = std::move(handler)] {
                                   if (const auto player = weakPlayer.lock())
                                       handler(player->timeControlStatus(), player->reasonForWaitingToPlay());
                               });
}

AnyCancellable AudioAVPlayerServiceImp::addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler)
{
    const double seconds = interval.seconds();
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values.
    if (!(seconds > 0)) {
        log(4, [] { return AnyLoggable{"Periodic time observer needs a positive interval"}; });
        return {};
    }
    // For example, 0.5 seconds becomes 500,000,000 ns, rounded to the nearest nanosecond.
    const auto period = std::chrono::nanoseconds(std::llround(seconds * 1e9));
    return mainQueue_->schedulePeriodic(
        period, [weakPlayer = std::weak_ptr<PlaybinPlayer>(avPlayer_), handler = std::move(handler)] {
            // Duration is asked for on each tick, so a duration estimate that improves shows up in
            // later reports.
            if (const auto player = weakPlayer.lock()) handler(player->currentTime(), player->currentItemDuration());
        });
}

} // namespace zeruv
