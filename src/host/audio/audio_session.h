#pragma once

#include "host/result.h"

namespace zeruv {

// How the application's audio behaves next to other audio on the device.
enum class AudioSessionCategory {
    playback, // audio is the point of what plays: it keeps playing when the device is muted
};

// The device's one shared audio session. Changing its category can fail (another app holds the
// audio hardware, the system refuses): the caller decides what to do then.
class AudioSession {
public:
    virtual ~AudioSession() = default;

    virtual Result<void> setCategory(AudioSessionCategory category) = 0;
};

} // namespace zeruv
