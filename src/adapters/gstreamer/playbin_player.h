#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "adapters/gstreamer/playbin_event.h"
#include "adapters/gstreamer/playbin_player_item.h"
#include "adapters/gstreamer/playbin_status_model.h"
#include "audio/player/audio_player_item_error.h"
#include "audio/player/audio_time_control_status.h"
#include "audio/player/media_time.h"
#include "foundations/streams/main_queue.h"
#include "foundations/streams/passthrough_subject.h"
#include "host/audio/allowed_audio_schemes.h"
#include "host/audio/audio_output.h"

namespace zeruv {

class PlaybinPipeline;

// An audio player over one GStreamer pipeline: a current item, a request to play, and the status
// the pipeline's messages give them (see PlaybinStatusModel). Everything here runs on the main
// thread; the pipeline's messages are carried there through the main queue, tagged with the item
// they belong to, so those of a replaced item are dropped.
class PlaybinPlayer final : public std::enable_shared_from_this<PlaybinPlayer> {
public:
    static std::shared_ptr<PlaybinPlayer> make(std::shared_ptr<MainQueue> mainQueue, AllowedAudioSchemes allowedSchemes,
                                               AudioOutput output);
    ~PlaybinPlayer();
    PlaybinPlayer(const PlaybinPlayer&) = delete;
    PlaybinPlayer& operator=(const PlaybinPlayer&) = delete;

    // A URL whose scheme the host does not allow is never loaded: its item fails on the next turn
    // of the main queue.
    void replaceCurrentItem(const std::optional<Url>& url);
    void play();

    std::shared_ptr<PlaybinPlayerItem> currentItem() const { return item_; }
    AudioTimeControlStatus timeControlStatus() const { return model_.timeControlStatus(); }
    std::optional<std::string> reasonForWaitingToPlay() const { return model_.waitingReason(); }
    // Fires after every change of the time-control status or the waiting reason.
    AnyPublisher<std::monostate> timeControlChanges() const { return timeControlChanges_; }

    // Zero without an item; the duration once the item has ended.
    MediaTime currentTime();
    // Absent without an item; indefinite while the pipeline does not know it.
    std::optional<MediaTime> currentItemDuration();

private:
    struct Reported {
        AudioTimeControlStatus timeControlStatus = AudioTimeControlStatus::paused;
        std::optional<std::string> waitingReason;
    };

    PlaybinPlayer(std::shared_ptr<MainQueue> mainQueue, AllowedAudioSchemes allowedSchemes);

    void handle(std::uint64_t generation, const PlaybinEvent& event);
    // The current item fails with `error` unless it has already failed; `detail` is for the log.
    void fail(const AudioPlayerItemError& error, const std::string& detail);
    // Reports what changed and steers the pipeline to the model's target.
    void publishChanges();
    void steerPipeline();
    // Runs `task` on a later turn of the main queue if the player and its current item still exist.
    void later(std::function<void(PlaybinPlayer&)> task);

    const std::shared_ptr<MainQueue> mainQueue_;
    const AllowedAudioSchemes allowedSchemes_;
    std::unique_ptr<PlaybinPipeline> pipeline_;
    // Which item the pipeline's messages belong to; read on GStreamer's threads.
    const std::shared_ptr<std::atomic<std::uint64_t>> generation_;
    std::shared_ptr<PlaybinPlayerItem> item_;
    PlaybinStatusModel model_;
    Reported reported_;
    PipelineState pipelineTarget_ = PipelineState::null;
    std::optional<int> httpStatus_;
    std::optional<Error> itemError_;
    std::int64_t lastPosition_ = 0;
    std::optional<std::int64_t> lastDuration_;
    PassthroughSubject<std::monostate> timeControlChanges_;
};

} // namespace zeruv
