#pragma once

#include <cstdint>
#include <expected>
#include <filesystem>
#include <span>
#include <string>

namespace zeruv::demo {

// Writes `samples` (16-bit mono at `sampleRate`) to `destination` as a WAV file made by
// GStreamer's wavenc, the encoder whose output the demo's player is sure to read. Fails, saying
// why, when GStreamer lacks an element or stops with an error.
std::expected<void, std::string> encodeWav(std::span<const std::int16_t> samples, int sampleRate,
                                           const std::filesystem::path& destination);

} // namespace zeruv::demo
