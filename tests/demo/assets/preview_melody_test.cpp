/*
 * Checks the samples renderPreviewMelody makes for several tempos and note lists. The length must
 * be previewSeconds at previewSampleRate. The middle of each beat must be dominated by the note
 * due on it, cycling through the notes. The sound must start at zero and end near it. Note
 * strength is measured with a Goertzel filter at each note's equal-tempered frequency.
 */
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <span>
#include <string>

#include <gtest/gtest.h>

#include "demo/assets/preview_melody.h"

namespace zeruv::demo {
namespace {

double frequency(int midiNote)
{
    // MIDI note 69 is 440 Hz, and each semitone multiplies by the twelfth root of 2. For example,
    // note 60 gives about 261.63 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// How strongly `window` holds `hertz` (Goertzel's filter).
double strength(std::span<const std::int16_t> window, double hertz)
{
    // The recurrence runs once over the window, and the last two states give the squared magnitude
    // at `hertz`.
    const double coefficient = 2 * std::cos(2 * std::numbers::pi * hertz / previewSampleRate);
    double previous = 0;
    double beforePrevious = 0;
    for (const auto sample : window) {
        const double current = sample + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    return previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
}

class PreviewMelody : public ::testing::TestWithParam<AudioAsset> {};

TEST_P(PreviewMelody, PlaysEachNoteOnItsBeatOverAndOver)
{
    const AudioAsset& audio = GetParam();
    const auto samples = renderPreviewMelody(audio);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(previewSeconds * previewSampleRate));
    // One beat in seconds. For example, tempo 120 gives 0.5 s.
    const double beat = 60.0 / audio.tempo;
    const auto beats = static_cast<std::size_t>(previewSeconds / beat);
    // Only whole beats are counted, and the last one is left out, so every window ends inside the
    // samples.
    for (std::size_t index = 0; index + 1 < beats; ++index) {
        // The middle of the beat: past the strike, before the next one.
        const auto from = static_cast<std::size_t>((index + 0.1) * beat * previewSampleRate);
        const auto to = static_cast<std::size_t>((index + 0.6) * beat * previewSampleRate);
        const auto window = std::span(samples).subspan(from, to - from);
        // Notes cycle by beat. With four notes, beat 5 must sound notes[1].
        const int expected = audio.notes[index % audio.notes.size()];
        for (const int other : audio.notes) {
            if (other == expected) continue;
            // The due note must be more than twice as strong as every other note in the list.
            EXPECT_GT(strength(window, frequency(expected)), 2 * strength(window, frequency(other)))
                << "beat " << index << " should sound note " << expected << " above note " << other;
        }
    }
}

TEST_P(PreviewMelody, StartsAndEndsInSilence)
{
    const auto samples = renderPreviewMelody(GetParam());
    // The first sample is exactly 0, and the last is within 100 of 0 on the 16-bit scale.
    EXPECT_EQ(samples.front(), 0);
    EXPECT_LT(std::abs(samples.back()), 100);
}

// Each case becomes "Tempo" plus its tempo, so the tempos must differ. Case "d" reaches note 108,
// the top of the range the manifest reader allows.
INSTANTIATE_TEST_SUITE_P(Tempos, PreviewMelody,
                         ::testing::Values(AudioAsset{"a.wav", {60, 64, 67, 72}, 120},
                                           AudioAsset{"b.wav", {57, 62}, 60}, AudioAsset{"c.wav", {70, 65, 62}, 200},
                                           AudioAsset{"d.wav", {40, 108, 76}, 90}),
                         [](const ::testing::TestParamInfo<AudioAsset>& info) {
                             return "Tempo" + std::to_string(info.param.tempo);
                         });

} // namespace
} // namespace zeruv::demo
