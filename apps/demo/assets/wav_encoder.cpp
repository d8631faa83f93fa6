/*
 * Writes samples to a WAV file through a GStreamer pipeline: appsrc feeds wavenc, which feeds
 * filesink. The function parses the pipeline, sets the raw-audio caps and output path, and starts
 * it. It then pushes all samples as one little-endian buffer and signals end of stream. Finally it
 * waits on the bus for end-of-stream or an error. The RAII wrappers release every reference, and
 * Running stops the pipeline on every return path.
 */
#include "demo/assets/wav_encoder.h"

#include <memory>

#include <gst/app/gstappsrc.h>
#include <gst/gst.h>

#include "adapters/gstreamer/gstreamer_runtime.h"

namespace zeruv::demo {

namespace {

// Encoding a few seconds takes milliseconds; this only keeps a stuck pipeline from hanging a build.
constexpr GstClockTime patience = 30 * GST_SECOND;

// Releases a GStreamer object reference when the owning unique_ptr goes out of scope.
struct ObjectUnref {
    void operator()(gpointer object) const { gst_object_unref(object); }
};
using Element = std::unique_ptr<GstElement, ObjectUnref>;
using Bus = std::unique_ptr<GstBus, ObjectUnref>;

// Messages are mini-objects, not GstObjects, so they need their own unref.
struct MessageUnref {
    void operator()(GstMessage* message) const { gst_message_unref(message); }
};
using Message = std::unique_ptr<GstMessage, MessageUnref>;

// Stops the pipeline however the encoding ends, so that the file is closed and nothing runs on.
class Running {
public:
    // Declared after `pipeline` in encodeWav, so it is destroyed first and the pipeline stops
    // before its last reference is dropped.
    explicit Running(GstElement* pipeline) : pipeline_(pipeline) {}
    ~Running() { gst_element_set_state(pipeline_, GST_STATE_NULL); }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    GstElement* pipeline_;
};

std::string errorText(GstMessage* message)
{
    GError* error = nullptr;
    gchar* debug = nullptr;
    gst_message_parse_error(message, &error, &debug);
    // Only the error's message is kept; the debug string is freed unused.
    std::string text = "GStreamer stopped: " + std::string(error && error->message ? error->message : "no reason");
    g_clear_error(&error);
    g_free(debug);
    return text;
}

// The samples as the little-endian bytes the caps announce, whatever this machine's byte order.
GstBuffer* pcmBuffer(std::span<const std::int16_t> samples, int sampleRate)
{
    // Two bytes per sample, low byte first, so 264600 samples need 529200 bytes.
    GstBuffer* buffer = gst_buffer_new_allocate(nullptr, samples.size() * 2, nullptr);
    GstMapInfo map;
    gst_buffer_map(buffer, &map, GST_MAP_WRITE);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const auto value = static_cast<std::uint16_t>(samples[i]);
        map.data[2 * i] = static_cast<guint8>(value & 0xFF);
        map.data[2 * i + 1] = static_cast<guint8>(value >> 8);
    }
    gst_buffer_unmap(buffer, &map);
    GST_BUFFER_PTS(buffer) = 0;
    // 264600 samples at 44100 Hz give a duration of exactly 6 seconds.
    GST_BUFFER_DURATION(buffer) = gst_util_uint64_scale_int(samples.size(), GST_SECOND, sampleRate);
    return buffer;
}

} // namespace

std::expected<void, std::string> encodeWav(std::span<const std::int16_t> samples, int sampleRate,
                                           const std::filesystem::path& destination)
{
    ensureGStreamerInitialized();
    GError* parseError = nullptr;
    // A parse error is treated as a failure even when a pipeline object is also returned.
    Element pipeline(gst_parse_launch("appsrc name=source format=time ! wavenc ! filesink name=sink", &parseError));
    if (parseError || !pipeline) {
        std::string text =
            "GStreamer cannot encode WAV files: " + std::string(parseError ? parseError->message : "no pipeline") +
            " (wavenc comes with gstreamer1.0-plugins-good)";
        g_clear_error(&parseError);
        return std::unexpected(std::move(text));
    }
    // gst_bin_get_by_name returns a new reference, which Element releases.
    const Element source(gst_bin_get_by_name(GST_BIN(pipeline.get()), "source"));
    const Element sink(gst_bin_get_by_name(GST_BIN(pipeline.get()), "sink"));
    GstCaps* caps =
        gst_caps_new_simple("audio/x-raw", "format", G_TYPE_STRING, "S16LE", "layout", G_TYPE_STRING, "interleaved",
                            "rate", G_TYPE_INT, sampleRate, "channels", G_TYPE_INT, 1, nullptr);
    g_object_set(source.get(), "caps", caps, nullptr);
    // The caps property holds its own reference, so the local one is released here.
    gst_caps_unref(caps);
    g_object_set(sink.get(), "location", destination.c_str(), nullptr);

    const Running running(pipeline.get());
    if (gst_element_set_state(pipeline.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
        return std::unexpected("GStreamer cannot start writing " + destination.string());
    }
    // appsrc takes ownership of the pushed buffer.
    gst_app_src_push_buffer(GST_APP_SRC(source.get()), pcmBuffer(samples, sampleRate));
    // End of stream makes wavenc finish the file, and the pipeline then posts EOS on the bus.
    gst_app_src_end_of_stream(GST_APP_SRC(source.get()));

    const Bus bus(gst_element_get_bus(pipeline.get()));
    const Message message(gst_bus_timed_pop_filtered(bus.get(), patience,
                                                     static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR)));
    // A null message means the wait ran out with neither EOS nor an error.
    if (!message) return std::unexpected("GStreamer did not finish writing " + destination.string());
    if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) return std::unexpected(errorText(message.get()));
    return {};
}

} // namespace zeruv::demo
