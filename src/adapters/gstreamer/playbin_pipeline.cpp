#include "adapters/gstreamer/playbin_pipeline.h"

#include <mutex>
#include <utility>

#include <gst/gst.h>

namespace zeruv {

namespace {

using Cause = PlaybinEvent::Failure::Cause;

GstState gstState(PipelineState state)
{
    switch (state) {
    case PipelineState::null:
        return GST_STATE_NULL;
    case PipelineState::ready:
        return GST_STATE_READY;
    case PipelineState::paused:
        return GST_STATE_PAUSED;
    case PipelineState::playing:
        break;
    }
    return GST_STATE_PLAYING;
}

PipelineState pipelineState(GstState state)
{
    switch (state) {
    case GST_STATE_VOID_PENDING:
    case GST_STATE_NULL:
        return PipelineState::null;
    case GST_STATE_READY:
        return PipelineState::ready;
    case GST_STATE_PAUSED:
        return PipelineState::paused;
    case GST_STATE_PLAYING:
        break;
    }
    return PipelineState::playing;
}

Cause causeOf(const GError& error)
{
    if (error.domain == GST_RESOURCE_ERROR) {
        return error.code == GST_RESOURCE_ERROR_NOT_FOUND ? Cause::notFound : Cause::unreachable;
    }
    if (error.domain == GST_STREAM_ERROR) {
        switch (error.code) {
        case GST_STREAM_ERROR_FAILED:
            return Cause::dataFlowStopped;
        case GST_STREAM_ERROR_TYPE_NOT_FOUND:
        case GST_STREAM_ERROR_WRONG_TYPE:
        case GST_STREAM_ERROR_CODEC_NOT_FOUND:
        case GST_STREAM_ERROR_DECODE:
        case GST_STREAM_ERROR_DEMUX:
        case GST_STREAM_ERROR_FORMAT:
            return Cause::unsupportedMedia;
        default:
            return Cause::other;
        }
    }
    if (error.domain == GST_CORE_ERROR && error.code == GST_CORE_ERROR_MISSING_PLUGIN) return Cause::unsupportedMedia;
    return Cause::other;
}

PlaybinEvent::Failure failure(GstMessage* message)
{
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    PlaybinEvent::Failure result{causeOf(*error), error->message ? error->message : "", debug ? debug : ""};
    g_clear_error(&error);
    g_free(debug);
    return result;
}

std::optional<int> httpStatus(GstMessage* message)
{
    const GstStructure* structure = gst_message_get_structure(message);
    if (!structure || !gst_structure_has_name(structure, "http-headers")) return std::nullopt;
    guint code = 0;
    // Codes below 100 are the HTTP library's own for failures before any answer (no connection).
    if (!gst_structure_get_uint(structure, "http-status-code", &code) || code < 100) return std::nullopt;
    return static_cast<int>(code);
}

// The messages the player needs, out of the many a playbin posts.
std::optional<PlaybinEvent> event(GstMessage* message, GstElement* playbin)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_STATE_CHANGED: {
        // Every element of the bin reports its own changes; only the whole pipeline's count.
        if (GST_MESSAGE_SRC(message) != GST_OBJECT(playbin)) return std::nullopt;
        GstState newState = GST_STATE_NULL;
        gst_message_parse_state_changed(message, nullptr, &newState, nullptr);
        return PlaybinEvent{PlaybinEvent::StateReached{pipelineState(newState)}};
    }
    case GST_MESSAGE_BUFFERING: {
        gint percent = 100;
        gst_message_parse_buffering(message, &percent);
        return PlaybinEvent{PlaybinEvent::Buffering{percent}};
    }
    case GST_MESSAGE_ELEMENT:
        if (const auto code = httpStatus(message)) return PlaybinEvent{PlaybinEvent::HttpStatus{*code}};
        return std::nullopt;
    case GST_MESSAGE_EOS:
        return PlaybinEvent{PlaybinEvent::EndOfStream{}};
    case GST_MESSAGE_CLOCK_LOST:
        return PlaybinEvent{PlaybinEvent::ClockLost{}};
    case GST_MESSAGE_ERROR:
        return PlaybinEvent{failure(message)};
    default:
        return std::nullopt;
    }
}

// What the bus's sync handler needs. The bus owns it and frees it when the bus itself goes: a
// thread posting a message holds the bus, so no thread is inside the handler by then. Replacing
// the handler instead would free it at once, under a streaming thread that had just entered it.
// Closing it keeps the handler from reaching the pipeline's owner once the pipeline is gone.
class Relay {
public:
    Relay(GstElement* playbin, PlaybinPipeline::EventHandler onEvent) : playbin_(playbin), onEvent_(std::move(onEvent))
    {}

    void hand(GstMessage* message)
    {
        const std::scoped_lock lock(mutex_);
        if (!open_) return;
        if (auto translated = event(message, playbin_)) onEvent_(std::move(*translated));
    }

    // Waits for a call under way to end; none follows.
    void close()
    {
        const std::scoped_lock lock(mutex_);
        open_ = false;
    }

private:
    std::mutex mutex_;
    bool open_ = true;
    GstElement* playbin_; // not owned; read only while open, and the pipeline closes before it goes
    PlaybinPipeline::EventHandler onEvent_;
};

GstBusSyncReply relay(GstBus*, GstMessage* message, gpointer data)
{
    static_cast<Relay*>(data)->hand(message);
    // Nobody pops the bus: everything the player needs has been handed on.
    return GST_BUS_DROP;
}

} // namespace

struct PlaybinPipeline::Handles {
    GstElement* playbin = nullptr;
    GstBus* bus = nullptr;
    Relay* relay = nullptr; // owned by the bus
};

std::unique_ptr<PlaybinPipeline> PlaybinPipeline::make(AudioOutput output, EventHandler onEvent)
{
    GstElement* playbin = gst_element_factory_make("playbin", nullptr);
    if (!playbin) return nullptr;
    gst_object_ref_sink(playbin);
    // Previews often carry cover art, which would otherwise be decoded as a video stream.
    gst_util_set_object_arg(G_OBJECT(playbin), "flags", "audio+soft-volume");
    if (output == AudioOutput::silent) {
        GstElement* sink = gst_element_factory_make("fakesink", nullptr);
        if (!sink) {
            gst_object_unref(playbin);
            return nullptr;
        }
        // In step with the clock, as a sound card would consume the audio.
        g_object_set(sink, "sync", TRUE, nullptr);
        g_object_set(playbin, "audio-sink", sink, nullptr);
    }
    auto handles = std::make_unique<Handles>();
    handles->playbin = playbin;
    handles->bus = gst_element_get_bus(playbin);
    handles->relay = new Relay(playbin, std::move(onEvent));
    gst_bus_set_sync_handler(handles->bus, relay, handles->relay,
                             [](gpointer data) { delete static_cast<Relay*>(data); });
    return std::unique_ptr<PlaybinPipeline>(new PlaybinPipeline(std::move(handles)));
}

PlaybinPipeline::PlaybinPipeline(std::unique_ptr<Handles> handles) : handles_(std::move(handles)) {}

PlaybinPipeline::~PlaybinPipeline()
{
    // Stops the streaming threads; one that GStreamer leaves running may still post, and finds
    // the relay closed.
    gst_element_set_state(handles_->playbin, GST_STATE_NULL);
    handles_->relay->close();
    gst_object_unref(handles_->bus);
    gst_object_unref(handles_->playbin);
}

void PlaybinPipeline::setUri(const std::string& uri)
{
    g_object_set(handles_->playbin, "uri", uri.c_str(), nullptr);
}

bool PlaybinPipeline::setState(PipelineState state)
{
    return gst_element_set_state(handles_->playbin, gstState(state)) != GST_STATE_CHANGE_FAILURE;
}

std::optional<std::int64_t> PlaybinPipeline::positionNanoseconds() const
{
    gint64 position = 0;
    if (!gst_element_query_position(handles_->playbin, GST_FORMAT_TIME, &position) || position < 0) return std::nullopt;
    return position;
}

std::optional<std::int64_t> PlaybinPipeline::durationNanoseconds() const
{
    gint64 duration = 0;
    if (!gst_element_query_duration(handles_->playbin, GST_FORMAT_TIME, &duration) || duration < 0) return std::nullopt;
    return duration;
}

} // namespace zeruv
