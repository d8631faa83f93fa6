#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/player/audio_av_player_service.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "cli/scenario/audio_preview.h"
#include "cli/trace/trace_writer.h"
#include "foundations/streams/manual_main_queue.h"

namespace zeruv::cli {

// A player of a headless run: it plays the scenario's previews on the main queue's virtual clock
// and reports like a device's player. An item is unknown until it has loaded, then ready (or
// failed, for a URL the scenario does not list); asked to play, the player waits while it
// buffers, plays, and pauses at the end of the item; taking the item away while asked to play
// leaves it waiting with no item to play. It writes "player" lines for what it is asked and what
// it reports, but not for each tick of its time observers.
class VirtualAudioPlayerService final : public AudioAVPlayerService,
                                        public std::enable_shared_from_this<VirtualAudioPlayerService> {
public:
    VirtualAudioPlayerService(int number, TraceWriter& trace, std::shared_ptr<ManualMainQueue> queue,
                              std::shared_ptr<const AudioPreviews> previews);
    ~VirtualAudioPlayerService() override;

    void replaceCurrentItem(const std::optional<Url>& url) override;
    void play() override;
    [[nodiscard]] AnyCancellable observeCurrentItemStatus(ItemStatusHandler handler) override;
    [[nodiscard]] AnyCancellable observeTimeControlStatus(TimeControlStatusHandler handler) override;
    [[nodiscard]] AnyCancellable addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler) override;

private:
    template <class Handler>
    struct Observation {
        Handler handler;
        bool live = true;
    };
    struct Item {
        Url url;
        std::optional<AudioPreview> preview;
        AudioPlayerItemStatus status = AudioPlayerItemStatus::unknown;
        std::optional<Error> error{};
        std::vector<std::shared_ptr<Observation<ItemStatusHandler>>> observers{};
    };

    void loaded();
    void startBuffering();
    void startPlaying();
    void reachEnd();
    void setTimeControl(AudioTimeControlStatus status, std::optional<std::string> waitingReason = std::nullopt);
    std::chrono::nanoseconds position() const;
    void trace(const char* event, nlohmann::ordered_json fields = nlohmann::ordered_json::object());

    const int number_;
    TraceWriter& trace_;
    const std::shared_ptr<ManualMainQueue> queue_;
    const std::shared_ptr<const AudioPreviews> previews_;
    std::shared_ptr<Item> item_;
    bool playRequested_ = false;
    AudioTimeControlStatus timeControlStatus_ = AudioTimeControlStatus::paused;
    std::optional<std::string> waitingReason_;
    // Where the item stood when it last started or stopped playing, and since when it plays.
    std::chrono::nanoseconds position_{0};
    std::optional<std::chrono::nanoseconds> playingSince_;
    AnyCancellable pending_; // the next thing the player does by itself: load, start or end
    std::vector<std::shared_ptr<Observation<TimeControlStatusHandler>>> timeControlObservers_;
};

// Makes the players of a headless run, numbered from 1 in the order they are made.
class VirtualAudioPlayerServiceFactory final : public AudioAVPlayerServiceFactory {
public:
    VirtualAudioPlayerServiceFactory(TraceWriter& trace, std::shared_ptr<ManualMainQueue> queue,
                                     AudioPreviews previews);

    std::shared_ptr<AudioAVPlayerService> makeService() override;

private:
    TraceWriter& trace_;
    const std::shared_ptr<ManualMainQueue> queue_;
    const std::shared_ptr<const AudioPreviews> previews_;
    int made_ = 0;
};

} // namespace zeruv::cli
