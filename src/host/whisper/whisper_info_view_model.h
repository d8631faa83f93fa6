#pragma once

namespace zeruv {

// The model of the card that shows a note sent with a like. Owned by the host; the screen only
// hands it to the note's section.
class WhisperInfoViewModel {
public:
    virtual ~WhisperInfoViewModel() = default;
};

} // namespace zeruv
