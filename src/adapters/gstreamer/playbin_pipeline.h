#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "adapters/gstreamer/pipeline_state.h"
#include "adapters/gstreamer/playbin_event.h"
#include "host/audio/audio_output.h"

namespace zeruv {

// One GStreamer `playbin` that plays audio only. Its messages reach `onEvent` on GStreamer's own
// threads (the caller of `setState` among them), so the handler must not call back into the
// pipeline: it hands them on.
class PlaybinPipeline {
public:
    using EventHandler = std::function<void(PlaybinEvent)>;

    // Null when GStreamer lacks the elements (a broken installation).
    static std::unique_ptr<PlaybinPipeline> make(AudioOutput output, EventHandler onEvent);
    ~PlaybinPipeline();
    PlaybinPipeline(const PlaybinPipeline&) = delete;
    PlaybinPipeline& operator=(const PlaybinPipeline&) = delete;

    void setUri(const std::string& uri);
    // False when GStreamer refused the change at once (its error message, if any, is on its way).
    bool setState(PipelineState state);
    std::optional<std::int64_t> positionNanoseconds() const;
    std::optional<std::int64_t> durationNanoseconds() const;

private:
    struct Handles;
    explicit PlaybinPipeline(std::unique_ptr<Handles> handles);

    std::unique_ptr<Handles> handles_;
};

} // namespace zeruv
