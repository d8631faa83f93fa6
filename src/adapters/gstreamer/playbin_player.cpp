/*
 * Drives one playbin pipeline from the main thread, one item at a time, leaving the playback rules
 * to PlaybinStatusModel. Pipeline events arrive on GStreamer threads, are tagged with the current
 * generation and are posted to the main queue. handle drops any event whose tag is out of date, so
 * the increment in replaceCurrentItem cuts off the old item's messages. Every model change goes
 * through publishChanges: time control first, then item status, then steering the pipeline toward
 * the model's target state.
 */
#include "adapters/gstreamer/playbin_player.h"

#include <utility>

#include "adapters/gstreamer/playbin_failure.h"
#include "adapters/gstreamer/playbin_pipeline.h"
#include "foundations/streams/log.h"

namespace zeruv {

namespace {

// Lets std::visit in handle take one lambda for each event type.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

bool isNetworkURL(const Url& url)
{
    const std::string scheme = url.scheme();
    return scheme == "http" || scheme == "https";
}

} // namespace

std::shared_ptr<PlaybinPlayer> PlaybinPlayer::make(std::shared_ptr<MainQueue> mainQueue,
                                                   AllowedAudioSchemes allowedSchemes, AudioOutput output)
{
    // The player is made before its pipeline so the event handler can capture a weak pointer to it
    // and never keep it alive.
    std::shared_ptr<PlaybinPlayer> player(new PlaybinPlayer(mainQueue, std::move(allowedSchemes)));
    player->pipeline_ =
        PlaybinPipeline::make(output, [weakPlayer = player->weak_from_this(), mainQueue = std::move(mainQueue),
                                       generation = player->generation_](PlaybinEvent event) {
            // The generation is read on the streaming thread when the message is posted, not when
            // the task runs. A message from the old item keeps the old tag even if
            // replaceCurrentItem runs before the queue reaches it.
            mainQueue->async([weakPlayer, tag = generation->load(), event = std::move(event)] {
                if (const auto player = weakPlayer.lock()) player->handle(tag, event);
            });
        });
    // A null pipeline is kept as it is; replaceCurrentItem then fails every URL with the
    // missing-playbin error.
    return player;
}

PlaybinPlayer::PlaybinPlayer(std::shared_ptr<MainQueue> mainQueue, AllowedAudioSchemes allowedSchemes)
    : mainQueue_(std::move(mainQueue)), allowedSchemes_(std::move(allowedSchemes)),
      generation_(std::make_shared<std::atomic<std::uint64_t>>(0))
{}

PlaybinPlayer::~PlaybinPlayer() = default;

void PlaybinPlayer::replaceCurrentItem(const std::optional<Url>& url)
{
    // Stopped first, so that every message still to come from the old item carries its tag.
    if (pipeline_) pipeline_->setState(PipelineState::null);
    // This matches the state just set, so steerPipeline calls setState only when the model wants
    // something other than null.
    pipelineTarget_ = PipelineState::null;
    generation_->fetch_add(1);
    httpStatus_.reset();
    itemError_.reset();
    lastPosition_ = 0;
    lastDuration_.reset();

    if (!url) {
        item_.reset();
        model_.replaceItem(PlaybinStatusModel::Load::none);
    } else if (!pipeline_ || !allowedSchemes_.allows(*url)) {
        item_ = std::make_shared<PlaybinPlayerItem>(*url);
        model_.replaceItem(PlaybinStatusModel::Load::refused);
        const AudioPlayerItemError error =
            pipeline_ ? AudioPlayerItemError{AudioPlayerItemError::Kind::schemeNotAllowed,
                                             "Audio from \"" + url->scheme() + "\" URLs is not allowed"}
                      : AudioPlayerItemError{AudioPlayerItemError::Kind::other,
                                             "GStreamer cannot play audio: its playbin element is missing"};
        later([error](PlaybinPlayer& player) { player.fail(error, {}); });
    } else {
        item_ = std::make_shared<PlaybinPlayerItem>(*url);
        model_.replaceItem(PlaybinStatusModel::Load::loading);
        pipeline_->setUri(url->text());
    }
    publishChanges();
}

void PlaybinPlayer::play()
{
    model_.requestPlay();
    publishChanges();
}

MediaTime PlaybinPlayer::currentTime()
{
    if (!item_) return MediaTime::fromNanoseconds(0);
    // Positions stop short of the end for some formats; an ended item is at its end.
    if (model_.ended()) {
        if (const auto duration = currentItemDuration(); duration && !duration->indefinite) return *duration;
    }
    if (pipeline_) {
        // If the query fails, the last position read is returned; replaceCurrentItem resets it to
        // 0.
        if (const auto position = pipeline_->positionNanoseconds()) lastPosition_ = *position;
    }
    return MediaTime::fromNanoseconds(lastPosition_);
}

std::optional<MediaTime> PlaybinPlayer::currentItemDuration()
{
    if (!item_) return std::nullopt;
    // Asked every time: for some formats the pipeline refines its estimate while playing.
    if (pipeline_ && model_.load() != PlaybinStatusModel::Load::refused) {
        if (const auto duration = pipeline_->durationNanoseconds()) lastDuration_ = *duration;
    }
    // An unknown duration reads as indefinite, not as zero.
    return lastDuration_ ? MediaTime::fromNanoseconds(*lastDuration_) : MediaTime::indefiniteTime();
}

void PlaybinPlayer::handle(std::uint64_t generation, const PlaybinEvent& event)
{
    // An event tagged with an earlier generation belongs to an item that has been replaced and is
    // dropped.
    if (generation != generation_->load()) return;
    using Load = PlaybinStatusModel::Load;
    // Only loading and ready items take events; a refused, failed or absent item ignores them.
    if (model_.load() != Load::loading && model_.load() != Load::ready) return;
    const bool changesStatus = std::visit(Overloaded{
                                              [this](const PlaybinEvent::StateReached& e) {
                                                  model_.pipelineReached(e.state);
                                                  return true;
                                              },
                                              [this](const PlaybinEvent::Buffering& e) {
                                                  model_.buffering(e.percent);
                                                  return true;
                                              },
                                              [this](const PlaybinEvent::HttpStatus& e) {
                                                  // Kept only to classify a later failure; nothing
                                                  // visible changes, so nothing is published.
                                                  httpStatus_ = e.code;
                                                  return false;
                                              },
                                              [this](const PlaybinEvent::EndOfStream&) {
                                                  model_.endOfStream();
                                                  return true;
                                              },
                                              [this](const PlaybinEvent::ClockLost&) {
                                                  model_.clockLost();
                                                  return true;
                                              },
                                              [this](const PlaybinEvent::Failure& e) {
                                                  // fail publishes by itself, so this branch returns
                                                  // false to avoid publishing twice.
                                                  fail(itemError(e, httpStatus_, isNetworkURL(item_->url())), e.debug);
                                                  return false;
                                              },
                                          },
                                          event.value);
    if (changesStatus) publishChanges();
}

void PlaybinPlayer::fail(const AudioPlayerItemError& error, const std::string& detail)
{
    using Load = PlaybinStatusModel::Load;
    // Only an item's first failure counts, and with no item there is nothing to fail.
    if (model_.load() == Load::none || model_.load() == Load::failed) return;
    log(5, [] { return AnyLoggable{"Audio preview cannot be played"}; },
        {{"url", item_->url().text()}, {"error", describe(error)}, {"detail", detail}});
    itemError_ = error;
    model_.fail();
    publishChanges();
}

void PlaybinPlayer::publishChanges()
{
    // Time control first: when an item fails, its own report comes last and stays the latest news.
    Reported now{model_.timeControlStatus(), model_.waitingReason()};
    // Time control is sent only when the status or reason really changed, so repeated publishes do
    // not wake observers.
    if (now.timeControlStatus != reported_.timeControlStatus || now.waitingReason != reported_.waitingReason) {
        reported_ = std::move(now);
        timeControlChanges_.send(std::monostate{});
    }
    // Held: a handler may replace the item meanwhile.
    if (const auto item = item_) item->setStatus(model_.itemStatus(), itemError_);
    // If setState fails here, the failure is scheduled through later rather than raised inside
    // this publish.
    steerPipeline();
}

void PlaybinPlayer::steerPipeline()
{
    const PipelineState target = model_.targetState();
    // Compares with the last target requested, not the pipeline's actual state, so each target is
    // asked for once.
    if (!pipeline_ || target == pipelineTarget_) return;
    pipelineTarget_ = target;
    if (pipeline_->setState(target)) return;
    // A specific error the pipeline posted meanwhile is ahead of this in the queue and wins.
    later([](PlaybinPlayer& player) {
        player.fail({AudioPlayerItemError::Kind::other, "The audio pipeline refused to start"}, {});
    });
}

void PlaybinPlayer::later(std::function<void(PlaybinPlayer&)> task)
{
    // The tag is read when the task is scheduled. A task meant for one item never runs after the
    // player has moved on to another item, or after the player is gone.
    mainQueue_->async([weakPlayer = weak_from_this(), tag = generation_->load(), task = std::move(task)] {
        const auto player = weakPlayer.lock();
        if (player && tag == player->generation_->load()) task(*player);
    });
}

} // namespace zeruv
