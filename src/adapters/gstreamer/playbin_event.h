#pragma once

#include <string>
#include <variant>

#include "adapters/gstreamer/pipeline_state.h"

namespace zeruv {

// What the pipeline tells its player, already taken out of GStreamer's message types so that it
// can travel to the main thread and be handled without GStreamer.
struct PlaybinEvent {
    // The pipeline as a whole reached `state`.
    struct StateReached {
        PipelineState state;
    };
    // How full the download buffer is; below 100 playing would stall.
    struct Buffering {
        int percent;
    };
    // The HTTP status of the server's answer.
    struct HttpStatus {
        int code;
    };
    // The last audio was played.
    struct EndOfStream {};
    // The clock the pipeline ran on went away; a new one is chosen on the way back to playing.
    struct ClockLost {};
    // The pipeline cannot go on.
    struct Failure {
        enum class Cause {
            notFound,         // the resource does not exist
            unreachable,      // the resource could not be opened or read
            dataFlowStopped,  // data stopped flowing without a more specific cause
            unsupportedMedia, // unknown format, no decoder, undecodable data
            other,
        };
        Cause cause = Cause::other;
        std::string message; // GStreamer's text for people
        std::string debug;   // GStreamer's details for developers
    };

    std::variant<StateReached, Buffering, HttpStatus, EndOfStream, ClockLost, Failure> value;
};

} // namespace zeruv
