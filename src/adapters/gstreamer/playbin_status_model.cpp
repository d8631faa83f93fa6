/*
 * Keeps plain facts about the current item and the pipeline, and derives every reported status and
 * the pipeline target from them on each query. Mutators only set flags and nothing is cached, so a
 * query made right after any mutator already reflects it.
 */
#include "adapters/gstreamer/playbin_status_model.h"

#include "audio/player/audio_waiting_reason.h"

namespace zeruv {

void PlaybinStatusModel::replaceItem(Load load)
{
    load_ = load;
    // The request to play is left alone so it survives the change. Only the pipeline facts start
    // over, with the buffer taken as full until a buffering message says otherwise.
    pipelinePlaying_ = false;
    bufferPercent_ = 100;
    clockLost_ = false;
    ended_ = false;
}

void PlaybinStatusModel::requestPlay()
{
    if (!ended_ && load_ != Load::failed) playRequested_ = true;
}

void PlaybinStatusModel::pipelineReached(PipelineState state)
{
    pipelinePlaying_ = state == PipelineState::playing;
    if (state == PipelineState::paused) clockLost_ = false;
    // Relies on PipelineState ordering paused below playing, so reaching either one prerolls a
    // loading item; a refused or failed item is never promoted.
    if (load_ == Load::loading && state >= PipelineState::paused) load_ = Load::ready;
}

void PlaybinStatusModel::buffering(int percent)
{
    bufferPercent_ = percent;
}

void PlaybinStatusModel::clockLost()
{
    clockLost_ = true;
}

void PlaybinStatusModel::endOfStream()
{
    ended_ = true;
    playRequested_ = false;
}

void PlaybinStatusModel::fail()
{
    load_ = Load::failed;
    playRequested_ = false;
}

AudioPlayerItemStatus PlaybinStatusModel::itemStatus() const
{
    switch (load_) {
    case Load::ready:
        return AudioPlayerItemStatus::readyToPlay;
    case Load::failed:
        return AudioPlayerItemStatus::failed;
    case Load::none:
    case Load::refused:
    case Load::loading:
        break;
    }
    return AudioPlayerItemStatus::unknown;
}

AudioTimeControlStatus PlaybinStatusModel::timeControlStatus() const
{
    if (!playRequested_) return AudioTimeControlStatus::paused;
    if (load_ == Load::ready && bufferPercent_ >= 100 && !clockLost_ && pipelinePlaying_)
        return AudioTimeControlStatus::playing;
    return AudioTimeControlStatus::waitingToPlayAtSpecifiedRate;
}

std::optional<std::string> PlaybinStatusModel::waitingReason() const
{
    if (timeControlStatus() != AudioTimeControlStatus::waitingToPlayAtSpecifiedRate) return std::nullopt;
    // Checked in priority order: a ready item at 40 % buffer that has also lost its clock reports
    // "to minimize stalls", not the clock.
    if (load_ == Load::none) return std::string(AudioWaitingReason::noItemToPlay);
    if (load_ != Load::ready) return std::string(AudioWaitingReason::evaluatingBufferingRate);
    if (bufferPercent_ < 100) return std::string(AudioWaitingReason::toMinimizeStalls);
    if (clockLost_) return std::string(waitingForNewClock);
    return std::string(AudioWaitingReason::evaluatingBufferingRate);
}

PipelineState PlaybinStatusModel::targetState() const
{
    switch (load_) {
    case Load::none:
    case Load::refused:
    case Load::failed:
        return PipelineState::null;
    case Load::loading:
        return PipelineState::paused;
    case Load::ready:
        break;
    }
    // Mirrors the playing condition of timeControlStatus without pipelinePlaying_, so the target
    // becomes playing before the pipeline reports that it plays.
    const bool canPlay = playRequested_ && bufferPercent_ >= 100 && !clockLost_;
    return canPlay ? PipelineState::playing : PipelineState::paused;
}

} // namespace zeruv
