#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audio/player/audio_av_player_service.h"
#include "audio/player/audio_av_player_service_factory.h"
#include "doubles/journal.h"

namespace zeruv::testing {

// A player whose reports the test scripts. Like a real player it reports on registration, its
// item starts unknown, and removing the item while asked to play leaves it waiting with no item to
// play. Writes its calls and the release of observations to the journal as "<name>: <event>".
class ScriptedAudioPlayerService final : public AudioAVPlayerService {
public:
    ScriptedAudioPlayerService(std::string name, std::shared_ptr<Journal> journal);
    ~ScriptedAudioPlayerService() override;

    void replaceCurrentItem(const std::optional<Url>& url) override;
    void play() override;
    [[nodiscard]] AnyCancellable observeCurrentItemStatus(ItemStatusHandler handler) override;
    [[nodiscard]] AnyCancellable observeTimeControlStatus(TimeControlStatusHandler handler) override;
    [[nodiscard]] AnyCancellable addPeriodicTimeObserver(MediaTime interval, PeriodicTimeHandler handler) override;

    // Scripted changes, each reported to the live observers at once.
    void setItemStatus(AudioPlayerItemStatus status, std::optional<Error> error = std::nullopt);
    void setTimeControlStatus(AudioTimeControlStatus status, std::optional<std::string> waitingReason = std::nullopt);
    void tick(MediaTime time);
    void setDuration(std::optional<MediaTime> duration) { duration_ = duration; }

    bool hasItem() const { return item_ != nullptr; }
    bool playRequested() const { return playRequested_; }
    std::optional<MediaTime> periodicInterval() const { return periodicInterval_; }
    int liveObservations() const;

private:
    template <class Handler>
    struct Observation {
        Handler handler;
        bool live = true;
    };
    struct Item {
        AudioPlayerItemStatus status = AudioPlayerItemStatus::unknown;
        std::optional<Error> error;
        std::vector<std::shared_ptr<Observation<ItemStatusHandler>>> observers;
    };

    template <class Handler>
    AnyCancellable token(const std::shared_ptr<Observation<Handler>>& observation, std::string what);
    void reportTimeControl();

    std::string name_;
    std::shared_ptr<Journal> journal_;
    std::shared_ptr<Item> item_;
    std::vector<std::shared_ptr<Item>> items_;
    bool playRequested_ = false;
    AudioTimeControlStatus timeControlStatus_ = AudioTimeControlStatus::paused;
    std::optional<std::string> waitingReason_;
    std::optional<MediaTime> duration_;
    std::optional<MediaTime> periodicInterval_;
    std::vector<std::shared_ptr<Observation<TimeControlStatusHandler>>> timeControlObservers_;
    std::vector<std::shared_ptr<Observation<PeriodicTimeHandler>>> periodicObservers_;
};

// Names its services "player 1", "player 2", ... and keeps them only weakly, so tests can tell
// when a session let its player go.
class ScriptedAudioPlayerServiceFactory final : public AudioAVPlayerServiceFactory {
public:
    explicit ScriptedAudioPlayerServiceFactory(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}

    std::shared_ptr<AudioAVPlayerService> makeService() override;

    std::size_t madeCount() const { return services_.size(); }
    // The n-th service made (from 1), or null once released.
    std::shared_ptr<ScriptedAudioPlayerService> service(std::size_t n) const { return services_.at(n - 1).lock(); }
    std::shared_ptr<ScriptedAudioPlayerService> latest() const { return services_.back().lock(); }

private:
    std::shared_ptr<Journal> journal_;
    std::vector<std::weak_ptr<ScriptedAudioPlayerService>> services_;
};

} // namespace zeruv::testing
