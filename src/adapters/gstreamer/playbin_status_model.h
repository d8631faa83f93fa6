#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "adapters/gstreamer/pipeline_state.h"
#include "audio/player/audio_player_item_status.h"
#include "audio/player/audio_time_control_status.h"

namespace zeruv {

// What the player reports and which state it steers its pipeline to, from what it was asked and
// what the pipeline told it. No GStreamer here: the player feeds in the pipeline's messages.
//
// Item status:
//   no item, loading, or refused before loading        -> unknown
//   pipeline prerolled (reached paused or playing)     -> ready to play (also after the end)
//   first failure                                      -> failed (later messages are ignored)
// Time-control status (only while play was asked; otherwise paused):
//   no item                                            -> waiting, "no item to play"
//   loading or refused, not prerolled yet              -> waiting, "evaluating buffering rate"
//   prerolled, buffer below 100 %                      -> waiting, "to minimize stalls"
//   the clock was lost, on the way back to playing     -> waiting, "waiting for a new clock"
//   prerolled, pipeline not yet playing                -> waiting, "evaluating buffering rate"
//   pipeline playing                                   -> playing
// Reaching the end or failing withdraws the request to play (paused), as a player that pauses at
// the end of its item does. The request survives a change of item.
// Pipeline target: null without a usable item (none, refused, failed); playing while play is asked,
// the item is prerolled, the buffer is full and no clock is lost; paused otherwise, which
// preroll, buffering and choosing a new clock need. GStreamer never pauses for buffering itself.
class PlaybinStatusModel {
public:
    enum class Load {
        none,    // no item
        refused, // an item that never reaches the pipeline; it fails on the next turn
        loading, // given to the pipeline, not prerolled yet
        ready,   // prerolled
        failed,
    };

    // A new item (or none) replaces the current one: its facts start over.
    void replaceItem(Load load);
    // Play was asked. At the end of the item, or with a failed one, there is nothing to play and
    // nothing changes.
    void requestPlay();
    void pipelineReached(PipelineState state);
    void buffering(int percent);
    void clockLost();
    void endOfStream();
    void fail();

    Load load() const { return load_; }
    bool ended() const { return ended_; }
    AudioPlayerItemStatus itemStatus() const;
    AudioTimeControlStatus timeControlStatus() const;
    std::optional<std::string> waitingReason() const;
    PipelineState targetState() const;

    // The waiting reason while a new clock is chosen: one playback logic does not know.
    static constexpr std::string_view waitingForNewClock{"waiting for a new clock"};

private:
    Load load_ = Load::none;
    bool playRequested_ = false;
    bool pipelinePlaying_ = false;
    int bufferPercent_ = 100;
    bool clockLost_ = false;
    bool ended_ = false;
};

} // namespace zeruv
