#pragma once

#include <optional>
#include <string>

#include "host/url.h"

namespace zeruv {

// The model of the card that shows a note sent with a like. Owned by the host; the screen hands
// it to the note's card, which shows what it says and tells it when the card is on screen.
class WhisperInfoViewModel {
public:
    virtual ~WhisperInfoViewModel() = default;

    // The note as its sender wrote it.
    [[nodiscard]] virtual std::string text() const = 0;
    // The photo or clip the sender attached, if any.
    [[nodiscard]] virtual std::optional<Url> mediaUrl() const = 0;
    // True when the card has become fully shown, false when it leaves that state (hidden, or still
    // fading in). Called on the main thread.
    virtual void setIsShown(bool isShown) = 0;
};

} // namespace zeruv
