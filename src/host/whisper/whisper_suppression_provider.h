#pragma once

namespace zeruv {

// The host's reason to keep a like's note off a profile (for example while another note is shown).
class WhisperSuppressionProvider {
public:
    virtual ~WhisperSuppressionProvider() = default;

    virtual bool shouldSuppressWhisper() = 0;
};

} // namespace zeruv
