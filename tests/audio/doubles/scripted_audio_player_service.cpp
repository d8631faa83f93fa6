/*
 * Test double for the audio player service: it journals each call and each ended observation, and
 * lets the test push item status, time control status and ticks to registered observers. Each
 * observation is a shared record with a live flag. The returned token clears the flag and journals
 * the end once, and report skips records whose flag is clear. Replacing the URL makes a fresh item
 * with its own observer list, and every item made stays in items_, so its observers still count in
 * liveObservations.
 */
#include "doubles/scripted_audio_player_service.h"

#include <algorithm>

#include "audio/player/audio_waiting_reason.h"

namespace zeruv::testing {

namespace {

// Calls every observation still live, tolerating observations released by a handler.
template <class Observations, class... Args>
void report(Observations observations, const Args&... args)
{
    // The vector is taken by value, so a handler that registers a new observer during a report
    // does not invalidate this loop; the new observer is first called on a later report.
    for (const auto& observation : observations) {
        if (observation->live) observation->handler(args...);
    }
}

} // namespace

ScriptedAudioPlayerService::ScriptedAudioPlayerService(std::string name, std::shared_ptr<Journal> journal)
    : name_(std::move(name)), journal_(std::move(journal))
{}

ScriptedAudioPlayerService::~ScriptedAudioPlayerService()
{
    journal_->write(name_ + ": released");
}

void ScriptedAudioPlayerService::replaceCurrentItem(const std::optional<Url>& url)
{
    journal_->write(name_ + ": replace item with " + (url ? url->text() : "none"));
    // A URL gives a new item that starts unknown and has no observers; the previous item stays in
    // items_.
    if (url) {
        item_ = std::make_shared<Item>();
        items_.push_back(item_);
        return;
    }
    // Waiting with no item to play is reported only when an item was really removed and play had
    // been asked for.
    const bool hadItem = item_ != nullptr;
    item_.reset();
    if (hadItem && playRequested_) {
        setTimeControlStatus(AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                             std::string(AudioWaitingReason::noItemToPlay));
    }
}

void ScriptedAudioPlayerService::play()
{
    journal_->write(name_ + ": play");
    playRequested_ = true;
}

template <class Handler>
AnyCancellable ScriptedAudioPlayerService::token(const std::shared_ptr<Observation<Handler>>& observation,
                                                 std::string what)
{
    // The closure owns copies of the observation, the journal and the finished line, for example
    // "player 1: time control observation ended", so cancelling still works after the service is
    // gone.
    return AnyCancellable([observation, journal = journal_, line = name_ + ": " + what + " observation ended"] {
        // Cancelling twice writes the line once.
        if (!observation->live) return;
        observation->live = false;
        journal->write(line);
    });
}

AnyCancellable ScriptedAudioPlayerService::observeCurrentItemStatus(ItemStatusHandler handler)
{
    // Without an item nothing is registered or reported, and the empty token ends nothing.
    if (!item_) return {};
    auto observation = std::make_shared<Observation<ItemStatusHandler>>(std::move(handler));
    item_->observers.push_back(observation);
    // The current status is reported before the token exists, as a real player reports on
    // registration.
    observation->handler(item_->status, item_->error);
    return token(observation, "item status");
}

AnyCancellable ScriptedAudioPlayerService::observeTimeControlStatus(TimeControlStatusHandler handler)
{
    auto observation = std::make_shared<Observation<TimeControlStatusHandler>>(std::move(handler));
    timeControlObservers_.push_back(observation);
    observation->handler(timeControlStatus_, waitingReason_);
    return token(observation, "time control");
}

AnyCancellable ScriptedAudioPlayerService::addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler)
{
    // Only the last interval asked for is kept; nothing is reported until the test calls tick.
    periodicInterval_ = interval;
    auto observation = std::make_shared<Observation<PeriodicTimeHandler>>(std::move(handler));
    periodicObservers_.push_back(observation);
    return token(observation, "periodic time");
}

void ScriptedAudioPlayerService::setItemStatus(AudioPlayerItemStatus status, std::optional<Error> error)
{
    if (!item_) return;
    item_->status = status;
    item_->error = std::move(error);
    // A handler may replace or clear item_ while it runs; this copy keeps the item and its
    // observer list alive until the loop ends.
    const auto item = item_;
    report(item->observers, item->status, item->error);
}

void ScriptedAudioPlayerService::setTimeControlStatus(AudioTimeControlStatus status,
                                                      std::optional<std::string> waitingReason)
{
    timeControlStatus_ = status;
    waitingReason_ = std::move(waitingReason);
    report(timeControlObservers_, timeControlStatus_, waitingReason_);
}

void ScriptedAudioPlayerService::tick(MediaTime time)
{
    // A duration is passed only while an item is loaded.
    report(periodicObservers_, time, item_ ? duration_ : std::nullopt);
}

int ScriptedAudioPlayerService::liveObservations() const
{
    const auto live = [](const auto& observation) { return observation->live; };
    auto count = std::ranges::count_if(timeControlObservers_, live) + std::ranges::count_if(periodicObservers_, live);
    // Items already replaced are counted too, so an observation left on an old item still shows
    // up.
    for (const auto& item : items_) count += std::ranges::count_if(item->observers, live);
    return static_cast<int>(count);
}

std::shared_ptr<AudioAVPlayerService> ScriptedAudioPlayerServiceFactory::makeService()
{
    // Numbering from the count made so far gives "player 1" first, and numbers keep growing after
    // earlier players are released.
    auto service =
        std::make_shared<ScriptedAudioPlayerService>("player " + std::to_string(services_.size() + 1), journal_);
    services_.push_back(service);
    return service;
}

} // namespace zeruv::testing
