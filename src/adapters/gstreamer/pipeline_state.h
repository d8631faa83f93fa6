#pragma once

namespace zeruv {

// The states of a media pipeline, in the order it passes through them.
enum class PipelineState {
    null,    // nothing allocated
    ready,   // resources allocated, no data flowing
    paused,  // data loaded up to the first audio (prerolled), clock stopped
    playing, // clock running
};

} // namespace zeruv
