/*
 * Simulates an audio player on a manual main queue. Loading, buffering and playback each last as
 * long as the item's preview says and are scheduled as queue tasks. Every state change is written
 * to the trace as a "player" line tagged with the player's number. Observers are shared
 * Observation records with a live flag; a token clears the flag and does not remove the record.
 * Scheduled tasks hold weak references, so a released player ignores them. The factory numbers
 * players with a counter and shares one previews map among them.
 */
#include "cli/host/virtual_audio_player_service.h"

#include <algorithm>
#include <utility>

#include "audio/player/audio_player_item_error.h"
#include "audio/player/audio_waiting_reason.h"

namespace zeruv::cli {

namespace {

// Calls every observation still live, tolerating observations released by a handler.
template <class Observations, class... Args>
void report(Observations observations, const Args&... args)
{
    // The list is taken by value, so a handler that adds an observer cannot invalidate this loop;
    // released observations are skipped through their live flag.
    for (const auto& observation : observations) {
        if (observation->live) observation->handler(args...);
    }
}

template <class Observation>
AnyCancellable token(const std::shared_ptr<Observation>& observation)
{
    // The token captures the observation, so the record lives until both the list and the token
    // drop it; cancelling only marks it dead.
    return AnyCancellable([observation] { observation->live = false; });
}

MediaTime mediaTime(std::chrono::nanoseconds time)
{
    return MediaTime::fromNanoseconds(time.count());
}

// waitingToPlayAtSpecifiedRate is written as "waiting", and values outside the enum fall through
// to "playing".
const char* name(AudioTimeControlStatus status)
{
    switch (status) {
    case AudioTimeControlStatus::paused:
        return "paused";
    case AudioTimeControlStatus::waitingToPlayAtSpecifiedRate:
        return "waiting";
    case AudioTimeControlStatus::playing:
        break;
    }
    return "playing";
}

} // namespace

VirtualAudioPlayerService::VirtualAudioPlayerService(int number, TraceWriter& trace,
                                                     std::shared_ptr<ManualMainQueue> queue,
                                                     std::shared_ptr<const AudioPreviews> previews)
    : number_(number), trace_(trace), queue_(std::move(queue)), previews_(std::move(previews))
{}

VirtualAudioPlayerService::~VirtualAudioPlayerService()
{
    trace("released");
}

void VirtualAudioPlayerService::replaceCurrentItem(const std::optional<Url>& url)
{
    // Switching items forgets the old position and playback start, so a new item begins at zero;
    // playRequested_ is kept.
    pending_ = {};
    position_ = {};
    playingSince_.reset();
    if (url) {
        const auto found = previews_->find(url->text());
        // A URL with no preview still gets an item, which then fails in loaded().
        item_ = std::make_shared<Item>(
            Item{.url = *url, .preview = found == previews_->end() ? std::nullopt : std::optional(found->second)});
        trace("load", {{"url", url->text()}});
        // Without a preview, the load time comes from a default-constructed AudioPreview.
        const auto loading = item_->preview ? item_->preview->loading : AudioPreview{}.loading;
        pending_ = queue_->schedule(loading, [weak = weak_from_this()] {
            if (const auto self = weak.lock()) self->loaded();
        });
        return;
    }
    // Clearing an item while play is requested reports waiting with noItemToPlay; clearing an
    // empty player only traces unload.
    const bool hadItem = item_ != nullptr;
    item_.reset();
    trace("unload");
    if (hadItem && playRequested_) {
        setTimeControl(AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                       std::string(AudioWaitingReason::noItemToPlay));
    }
}

void VirtualAudioPlayerService::play()
{
    trace("play");
    playRequested_ = true;
    // With no item it waits for one, with a ready item it buffers then plays, and otherwise it
    // waits until loaded() starts buffering.
    if (!item_) {
        setTimeControl(AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                       std::string(AudioWaitingReason::noItemToPlay));
    } else if (item_->status == AudioPlayerItemStatus::readyToPlay) {
        startBuffering();
    } else {
        setTimeControl(AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                       std::string(AudioWaitingReason::toMinimizeStalls));
    }
}

AnyCancellable VirtualAudioPlayerService::observeCurrentItemStatus(ItemStatusHandler handler)
{
    // Observers belong to the item, so with no item an empty token is returned, and replacing the
    // item leaves old observers behind.
    if (!item_) return {};
    auto observation = std::make_shared<Observation<ItemStatusHandler>>(std::move(handler));
    item_->observers.push_back(observation);
    // The handler hears the current status and error at once, before the token is returned.
    observation->handler(item_->status, item_->error);
    return token(observation);
}

AnyCancellable VirtualAudioPlayerService::observeTimeControlStatus(TimeControlStatusHandler handler)
{
    auto observation = std::make_shared<Observation<TimeControlStatusHandler>>(std::move(handler));
    timeControlObservers_.push_back(observation);
    // The handler hears the current status and waiting reason at once.
    observation->handler(timeControlStatus_, waitingReason_);
    return token(observation);
}

AnyCancellable VirtualAudioPlayerService::addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler)
{
    // Multiplying before dividing keeps sub-second intervals: value 1 with timescale 2 gives 500
    // ms, and value 1 with timescale 3 gives 333333333 ns after truncation.
    const auto period = std::chrono::nanoseconds(interval.value * 1'000'000'000 / interval.timescale);
    return queue_->schedulePeriodic(period, [weak = weak_from_this(), handler = std::move(handler)] {
        const auto self = weak.lock();
        if (!self) return;
        // The duration stays empty with no item, is indefinite while the item loads or after it
        // fails, and is the preview's length once the item is ready.
        std::optional<MediaTime> duration;
        if (self->item_) {
            duration = self->item_->status == AudioPlayerItemStatus::readyToPlay
                           ? mediaTime(self->item_->preview->duration)
                           : MediaTime::indefiniteTime();
        }
        handler(mediaTime(self->position()), duration);
    });
}

void VirtualAudioPlayerService::loaded()
{
    // Holding item_ in a local copy keeps the reported item alive and lets it be compared
    // afterwards, even if an observer replaces the current item.
    const auto item = item_;
    if (item->preview) {
        item->status = AudioPlayerItemStatus::readyToPlay;
        trace("ready", {{"url", item->url.text()}});
    } else {
        item->status = AudioPlayerItemStatus::failed;
        item->error = AudioPlayerItemError{AudioPlayerItemError::Kind::notFound, "no preview at " + item->url.text()};
        trace("failed", {{"url", item->url.text()}});
    }
    // Asked to play before the item was ready, the player starts by itself once it is.
    const bool waitedToPlay = playRequested_;
    report(item->observers, item->status, item->error);
    // The check runs again after observers, because one may have replaced the item, and a failed
    // item never buffers. waitedToPlay was read before they ran, so a play() from an observer,
    // which starts buffering by itself, does not start it twice.
    if (waitedToPlay && item_ == item && item->preview) startBuffering();
}

void VirtualAudioPlayerService::startBuffering()
{
    // Buffering shows as waiting with evaluatingBufferingRate for the preview's buffering time.
    setTimeControl(AudioTimeControlStatus::waitingToPlayAtSpecifiedRate,
                   std::string(AudioWaitingReason::evaluatingBufferingRate));
    pending_ = queue_->schedule(item_->preview->buffering, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->startPlaying();
    });
}

void VirtualAudioPlayerService::startPlaying()
{
    // From this point, position() adds the elapsed queue time to position_.
    playingSince_ = queue_->now();
    setTimeControl(AudioTimeControlStatus::playing);
    // The end is scheduled after the remaining length: a 30 s duration with position_ at 0 ends
    // after 30 s.
    pending_ = queue_->schedule(item_->preview->duration - position_, [weak = weak_from_this()] {
        if (const auto self = weak.lock()) self->reachEnd();
    });
}

void VirtualAudioPlayerService::reachEnd()
{
    // The position is pinned at the full length, and clearing playRequested_ keeps a later load
    // from starting by itself.
    position_ = item_->preview->duration;
    playingSince_.reset();
    playRequested_ = false;
    trace("ended", {{"url", item_->url.text()}});
    setTimeControl(AudioTimeControlStatus::paused);
}

// Every call is traced and reported, even when the status has not changed.
void VirtualAudioPlayerService::setTimeControl(AudioTimeControlStatus status, std::optional<std::string> waitingReason)
{
    timeControlStatus_ = status;
    waitingReason_ = std::move(waitingReason);
    trace("timeControl", {{"status", name(status)},
                          {"waitingReason", waitingReason_ ? nlohmann::ordered_json(*waitingReason_) : nullptr}});
    report(timeControlObservers_, timeControlStatus_, waitingReason_);
}

std::chrono::nanoseconds VirtualAudioPlayerService::position() const
{
    if (!playingSince_) return position_;
    // For example, position_ of 2 s plus 3 s of queue time since playingSince_ gives 5 s.
    return position_ + (queue_->now() - *playingSince_);
}

void VirtualAudioPlayerService::trace(const char* event, nlohmann::ordered_json fields)
{
    // The player number and event name come first; update then adds the event's own fields and
    // overwrites them on a key clash.
    nlohmann::ordered_json line = {{"player", number_}, {"event", event}};
    line.update(fields);
    trace_.write("player", line);
}

// The previews are moved into one shared const map that every player made here reads.
VirtualAudioPlayerServiceFactory::VirtualAudioPlayerServiceFactory(TraceWriter& trace,
                                                                   std::shared_ptr<ManualMainQueue> queue,
                                                                   AudioPreviews previews)
    : trace_(trace), queue_(std::move(queue)), previews_(std::make_shared<const AudioPreviews>(std::move(previews)))
{}

std::shared_ptr<AudioAVPlayerService> VirtualAudioPlayerServiceFactory::makeService()
{
    // ++made_ gives each new player the next number, which tags its trace lines, including
    // "released" when it is destroyed.
    return std::make_shared<VirtualAudioPlayerService>(++made_, trace_, queue_, previews_);
}

} // namespace zeruv::cli
