/*
 * Runs one preview at a time. play ends and releases any running session, starts a new one with a
 * fresh player from the factory, then publishes the URL with that session's state and time
 * subjects on the shared subject. Each teardown runs endSession before releaseSession, and stop
 * also clears the shared subject. The player's handlers hold the manager weakly and route their
 * reports through the two action objects.
 */
#include "audio/playback/audio_playback_data_manager_imp.h"

#include <utility>

namespace zeruv {

namespace {

// How often the session publishes its playback time: once per display frame.
constexpr MediaTime timeUpdateInterval{1, 60};

} // namespace

AudioPlaybackDataManagerImp::AudioPlaybackDataManagerImp(
    std::shared_ptr<AudioAVPlayerServiceFactory> audioServiceFactory,
    CurrentValueSubject<std::optional<AudioCurrentlyPlaying>> currentlyPlayingSubject)
    : audioServiceFactory_(std::move(audioServiceFactory)), currentlyPlayingSubject_(std::move(currentlyPlayingSubject))
{}

// While the destructor runs, weak locks in the handlers already fail, so a report raised by
// removing the item finds no manager and does nothing.
AudioPlaybackDataManagerImp::~AudioPlaybackDataManagerImp()
{
    stop();
}

AnyPublisher<std::optional<AudioCurrentlyPlaying>> AudioPlaybackDataManagerImp::currentlyPlayingPublisher() const
{
    return currentlyPlayingSubject_.asPublisher();
}

void AudioPlaybackDataManagerImp::endSession(const AudioPlaybackSession& session)
{
    // The item is removed first; then each subject sends its last value before completing, so
    // subscribers see paused and an absent time before the streams end.
    session.audioService->replaceCurrentItem(std::nullopt);
    session.stateSubject.send(AudioPlaybackStatus::paused);
    session.stateSubject.send(Completion::finished);
    session.timeSubject.send(std::nullopt);
    session.timeSubject.send(Completion::finished);
}

void AudioPlaybackDataManagerImp::releaseSession()
{
    sessionStatusObserver_ = {};
    sessionTimeControlObserver_ = {};
    sessionPeriodicTimeObserver_ = {};
    playbackSession_.reset();
}

void AudioPlaybackDataManagerImp::stop()
{
    // A copy: removing the item may report "no item to play", whose handler stops again and
    // releases the stored session while this one is still being ended.
    if (const std::optional<AudioPlaybackSession> session = playbackSession_) endSession(*session);
    releaseSession();
    // Sending only when something is published keeps a repeated stop from publishing a second
    // empty value.
    if (currentlyPlayingSubject_.value()) currentlyPlayingSubject_.send(std::nullopt);
}

void AudioPlaybackDataManagerImp::play(const Url& url)
{
    if (const std::optional<AudioPlaybackSession> session = playbackSession_) {
        endSession(*session);
        releaseSession();
    }
    const AudioPlaybackSession session = startSession(url);
    // Stored before publishing, so a subscriber that calls stop on receiving the new value finds
    // this session and ends it.
    playbackSession_ = session;
    currentlyPlayingSubject_.send(AudioCurrentlyPlaying{url, session.stateSubject, session.timeSubject});
}

AudioPlaybackSession AudioPlaybackDataManagerImp::startSession(const Url& url)
{
    AudioPlaybackSession session{audioServiceFactory_->makeService(),
                                 CurrentValueSubject<AudioPlaybackResult>(AudioPlaybackStatus::waiting),
                                 CurrentValueSubject<std::optional<AudioPlaybackTime>>(std::nullopt)};
    // The item is loaded before observing because the item-status observation watches only the
    // item current at registration, and yields an empty token when there is none.
    session.audioService->replaceCurrentItem(url);

    const std::weak_ptr<AudioPlaybackDataManagerImp> weakSelf = weak_from_this();
    const std::weak_ptr<AudioAVPlayerService> weakService = session.audioService;

    // Both observations report once while registering, so the state subject already holds their
    // reports when the session is published.
    sessionStatusObserver_ = session.audioService->observeCurrentItemStatus(
        [weakSelf, weakService, stateSubject = session.stateSubject](AudioPlayerItemStatus status,
                                                                     const std::optional<Error>& error) {
            const auto self = weakSelf.lock();
            const auto service = weakService.lock();
            if (self && service) self->handleCurrentItemStatusChange_(status, error, *service, stateSubject);
        });
    sessionTimeControlObserver_ = session.audioService->observeTimeControlStatus(
        [weakSelf, stateSubject = session.stateSubject](AudioTimeControlStatus status,
                                                        const std::optional<std::string>& waitingReason) {
            const auto self = weakSelf.lock();
            if (!self) return;
            // stopAction calls this manager's stop, which ends whatever session is running when
            // the report arrives.
            self->handleTimeControlStatusChange_(status, waitingReason, stateSubject, [&self] { self->stop(); });
        });
    sessionPeriodicTimeObserver_ = session.audioService->addPeriodicTimeObserver(
        timeUpdateInterval, [timeSubject = session.timeSubject](MediaTime time, std::optional<MediaTime> duration) {
            // Example: value 90 at timescale 60 gives a currentTime of 1.5; an indefinite duration
            // gives NaN, not an absent duration.
            timeSubject.send(AudioPlaybackTime{time.seconds(),
                                               duration ? std::optional<double>(duration->seconds()) : std::nullopt});
        });
    return session;
}

} // namespace zeruv
