/*
 * Produces test audio files on demand. A tone is synthesized as 16-bit mono WAV bytes and written
 * into a per-process temporary folder. For other formats it is then encoded through a GStreamer
 * parse-launch pipeline into a file beside it. A static map caches each format's path, so each is
 * made once per program. The folder is a function-local static whose destructor removes it at
 * exit. Encoding problems become gtest failures, not exceptions, and the path is still returned.
 */
#include "support/test_audio.h"

#include <cmath>
#include <fstream>
#include <map>
#include <numbers>
#include <sstream>
#include <unistd.h>

#include <gst/gst.h>
#include <gtest/gtest.h>

#include "adapters/gstreamer/gstreamer_runtime.h"

namespace zeruv::testing {

namespace {

class Folder {
public:
    // The process id in the name keeps test programs that run at the same time from sharing files.
    Folder() : path_(std::filesystem::temp_directory_path() / ("zeruv-audio-test-" + std::to_string(::getpid())))
    {
        std::filesystem::create_directories(path_);
    }
    ~Folder()
    {
        std::error_code ignored;
        // The error_code overload keeps a removal failure during static destruction from throwing.
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

const std::filesystem::path& folder()
{
    // Created on first use and destroyed at program exit, which removes the folder with everything
    // in it.
    static const Folder instance;
    return instance.path();
}

void putLittleEndian(std::string& out, std::uint32_t value, int bytes)
{
    // Lowest byte first: 0x12345678 with 4 bytes appends 78 56 34 12.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// 16-bit mono PCM: a quiet 440 Hz tone.
std::string toneWav()
{
    constexpr std::uint32_t rate = 44100;
    const auto frames = static_cast<std::uint32_t>(TestAudio::toneSeconds * rate);
    // Two bytes per mono 16-bit frame: with toneSeconds 1.0 that is 44100 frames and 88200 bytes.
    const std::uint32_t dataSize = frames * 2;
    std::string out = "RIFF";
    // The RIFF size counts what follows it: 36 bytes from "WAVE" through the data chunk header (4
    // + 8 + 16 + 8), plus the samples.
    putLittleEndian(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    putLittleEndian(out, 16, 4);
    putLittleEndian(out, 1, 2); // PCM
    putLittleEndian(out, 1, 2); // mono
    putLittleEndian(out, rate, 4);
    // Bytes per second is the rate times 2 bytes per frame, and the block align below is those
    // same 2 bytes.
    putLittleEndian(out, rate * 2, 4);
    putLittleEndian(out, 2, 2);
    putLittleEndian(out, 16, 2);
    out += "data";
    putLittleEndian(out, dataSize, 4);
    for (std::uint32_t i = 0; i < frames; ++i) {
        const double sample = 0.3 * std::sin(2 * std::numbers::pi * 440.0 * i / rate);
        // Amplitude is 0.3 of full scale; the signed sample is cast to unsigned so its
        // two's-complement bits are written as they are.
        putLittleEndian(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(sample * 32767)), 2);
    }
    return out;
}

std::string_view encoder(AudioFormat format)
{
    switch (format) {
    case AudioFormat::mp3:
        return "lamemp3enc ! xingmux";
    case AudioFormat::ogg:
        return "vorbisenc ! oggmux";
    case AudioFormat::m4a:
        return "avenc_aac ! mp4mux faststart=true";
    case AudioFormat::wav:
        break;
    }
    // WAV falls through to wavenc, though file() never encodes WAV.
    return "wavenc";
}

void encode(const std::filesystem::path& wav, const std::filesystem::path& out, AudioFormat format)
{
    ensureGStreamerInitialized();
    std::ostringstream description;
    // std::filesystem::path writes itself quoted through operator<<, so a path containing spaces
    // stays one location value for the parser.
    description << "filesrc location=" << wav << " ! wavparse ! audioconvert ! audioresample ! " << encoder(format)
                << " ! filesink location=" << out;
    GError* error = nullptr;
    GstElement* pipeline = gst_parse_launch(description.str().c_str(), &error);
    // gst_parse_launch can return a pipeline together with an error, so both count as failure and
    // any pipeline is released.
    if (!pipeline || error) {
        ADD_FAILURE() << "cannot build the encoder for " << out << ": " << (error ? error->message : "");
        g_clear_error(&error);
        if (pipeline) gst_object_unref(pipeline);
        return;
    }
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    // Waits up to 30 seconds for end of stream or an error, whichever comes first; a timeout
    // returns null and is reported as a failure.
    GstMessage* message = gst_bus_timed_pop_filtered(bus, 30 * GST_SECOND,
                                                     static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    if (!message || GST_MESSAGE_TYPE(message) != GST_MESSAGE_EOS) ADD_FAILURE() << "encoding " << out << " failed";
    if (message) gst_message_unref(message);
    gst_object_unref(bus);
    // The pipeline is brought to NULL before its last reference is dropped.
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
}

} // namespace

std::string_view extension(AudioFormat format)
{
    switch (format) {
    case AudioFormat::mp3:
        return "mp3";
    case AudioFormat::ogg:
        return "ogg";
    case AudioFormat::m4a:
        return "m4a";
    case AudioFormat::wav:
        break;
    }
    return "wav";
}

std::filesystem::path TestAudio::file(AudioFormat format)
{
    static std::map<AudioFormat, std::filesystem::path> made;
    if (const auto found = made.find(format); found != made.end()) return found->second;
    // The WAV is rewritten under the same name on the first request of each format.
    const auto wav = write("tone.wav", toneWav());
    auto path = folder() / ("tone." + std::string(extension(format)));
    // A failed encode still caches this path, so later calls return it without trying again.
    if (format != AudioFormat::wav) encode(wav, path, format);
    made[format] = path;
    return path;
}

std::string TestAudio::bytes(AudioFormat format)
{
    std::ifstream in(file(format), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::filesystem::path TestAudio::write(const std::string& name, std::string_view content)
{
    const auto path = folder() / name;
    std::ofstream(path, std::ios::binary).write(content.data(), static_cast<std::streamsize>(content.size()));
    return path;
}

Url TestAudio::fileURL(const std::filesystem::path& path)
{
    return *Url::parse("file://" + path.string());
}

} // namespace zeruv::testing
