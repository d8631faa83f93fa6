/*
 * Builds readable text for a playback error. std::visit over the variant picks one overload per
 * case, and when a cause is present its description follows a colon.
 */
#include "audio/playback/audio_playback_error.h"

namespace zeruv {

namespace {

std::string withCause(std::string text, const std::optional<Error>& cause)
{
    if (cause) text += ": " + cause->description();
    return text;
}

struct Describe {
    std::string operator()(const AudioPlaybackError::FailedToLoadTrack& e) const
    {
        return withCause("failed to load track", e.error);
    }
    std::string operator()(const AudioPlaybackError::WaitingWithUnknownReason& e) const
    {
        // An absent reason gives the plain text; a reason of "stall" gives "waiting with unknown
        // reason: stall".
        return "waiting with unknown reason" + (e.reason ? ": " + *e.reason : std::string());
    }
    std::string operator()(const AudioPlaybackError::PlaybackError& e) const
    {
        return withCause("playback error", e.error);
    }
    std::string operator()(const AudioPlaybackError::WaitingWithoutReason&) const { return "waiting without reason"; }
};

} // namespace

std::string describe(const AudioPlaybackError& error)
{
    return std::visit(Describe{}, error.value);
}

} // namespace zeruv
