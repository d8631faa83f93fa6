#pragma once

#include <expected>

#include "audio/playback/audio_playback_error.h"

namespace zeruv {

enum class AudioPlaybackStatus {
    waiting,
    playing,
    paused,
};

// What a playback session reports: a status, or why it cannot play.
using AudioPlaybackResult = std::expected<AudioPlaybackStatus, AudioPlaybackError>;

} // namespace zeruv
