#pragma once

#include <optional>
#include <string>

#include "host/whisper/whisper_info_view_model.h"

namespace zeruv::cli {

// The note the host hands the screen when the scenario says there is one: always the same words,
// without media.
class FixedWhisperInfoViewModel final : public WhisperInfoViewModel {
public:
    static constexpr const char* noteText = "A note sent with a like";

    std::string text() const override { return noteText; }
    std::optional<Url> mediaUrl() const override { return std::nullopt; }
    // A headless card is never drawn, so it is never shown.
    void setIsShown(bool /*isShown*/) override {}
};

} // namespace zeruv::cli
