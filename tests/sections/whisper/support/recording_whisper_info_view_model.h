#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host/whisper/whisper_info_view_model.h"

namespace zeruv::testing {

// A note with fixed contents that keeps every "is shown" it is told, in order.
class RecordingWhisperInfoViewModel final : public WhisperInfoViewModel {
public:
    explicit RecordingWhisperInfoViewModel(std::string text, std::optional<Url> mediaUrl = std::nullopt)
        : text_(std::move(text)), mediaUrl_(std::move(mediaUrl))
    {}

    std::string text() const override { return text_; }
    std::optional<Url> mediaUrl() const override { return mediaUrl_; }
    void setIsShown(bool isShown) override { shownChanges.push_back(isShown); }

    std::vector<bool> shownChanges;

private:
    const std::string text_;
    const std::optional<Url> mediaUrl_;
};

} // namespace zeruv::testing
