#pragma once

#include "host/whisper/whisper_suppression_provider.h"

namespace zeruv::cli {

// Keeps notes off the profile, or not, as the scenario says.
class FixedWhisperSuppressionProvider final : public WhisperSuppressionProvider {
public:
    explicit FixedWhisperSuppressionProvider(bool suppress) : suppress_(suppress) {}

    bool shouldSuppressWhisper() override { return suppress_; }

private:
    const bool suppress_;
};

} // namespace zeruv::cli
