#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "host/url.h"

namespace zeruv::testing {

enum class AudioFormat { wav, mp3, ogg, m4a };

std::string_view extension(AudioFormat format);

// Short previews for tests: a one-second tone, written as WAV and encoded into the other formats
// by a GStreamer pipeline, once per test program, in a folder removed when the program ends.
class TestAudio {
public:
    static std::filesystem::path file(AudioFormat format);
    static std::string bytes(AudioFormat format);
    // A file with the given content, for broken media.
    static std::filesystem::path write(const std::string& name, std::string_view content);
    static Url fileURL(const std::filesystem::path& path);

    static constexpr double toneSeconds = 1.0;
};

} // namespace zeruv::testing
