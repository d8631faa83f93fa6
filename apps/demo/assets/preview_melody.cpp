/*
 * Synthesises a melody preview one sample at a time. Each frame sums the plucked tones of the
 * melody notes still ringing and the bass tones of the current and previous bar, applies a fade,
 * and rounds to 16-bit. The result depends only on the asset's notes and tempo.
 */
#include "demo/assets/preview_melody.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zeruv::demo {

namespace {

constexpr int beatsPerBar = 4;
// How many earlier notes still ring under the current one; after that their tails are inaudible.
constexpr int ringingNotes = 3;
constexpr double fadeInSeconds = 0.01;
constexpr double fadeOutSeconds = 0.6;
constexpr double lowestBassNote = 28;

double frequency(double midiNote)
{
    // MIDI numbering: note 69 is 440 Hz and every 12 notes double it, so note 81 gives 880 Hz.
    return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0);
}

// A plucked tone `age` seconds after it was struck: a short attack, then a decay in which the
// upper harmonics fade first.
double pluck(double midiNote, double age)
{
    const double phase = 2 * std::numbers::pi * frequency(midiNote) * age;
    const double attack = std::min(1.0, age / 0.008);
    return attack * std::exp(-3.0 * age) *
           (std::sin(phase) + 0.35 * std::exp(-2.0 * age) * std::sin(2 * phase) + 0.12 * std::sin(3 * phase));
}

double bassTone(double midiNote, double age)
{
    const double attack = std::min(1.0, age / 0.02);
    return attack * std::exp(-1.2 * age) * std::sin(2 * std::numbers::pi * frequency(midiNote) * age);
}

double bassNote(int melodyNote)
{
    // Two octaves down, then raised by octaves until it reaches at least note 28: melody note 60
    // gives 36; note 50 gives 26, then 38.
    double note = melodyNote - 24;
    while (note < lowestBassNote) note += 12;
    return note;
}

} // namespace

std::vector<std::int16_t> renderPreviewMelody(const AudioAsset& audio)
{
    const auto frames = static_cast<std::size_t>(previewSeconds * previewSampleRate);
    const double beat = 60.0 / audio.tempo;
    const double bar = beat * beatsPerBar;
    // Wraps around the melody, so `notes` must not be empty; with 4 notes, beat 5 plays note 1
    // again.
    const auto noteAt = [&](long index) { return audio.notes[static_cast<std::size_t>(index) % audio.notes.size()]; };
    std::vector<std::int16_t> samples(frames);
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / previewSampleRate;
        // At tempo 120 a beat is 0.5 s, so at 1.3 s beatIndex is 2 and notes 0 to 2 sound
        // together.
        const auto beatIndex = static_cast<long>(time / beat);
        double value = 0;
        for (long struck = std::max(0L, beatIndex - ringingNotes + 1); struck <= beatIndex; ++struck)
            value += 0.42 * pluck(noteAt(struck), time - struck * beat);
        const auto barIndex = static_cast<long>(time / bar);
        for (long struck = std::max(0L, barIndex - 1); struck <= barIndex; ++struck)
            value += 0.3 * bassTone(bassNote(noteAt(struck * beatsPerBar)), time - struck * bar);
        // At 5.7 s the fade-out gives 0.3 / 0.6 = 0.5; the fade-in reaches full level after 10 ms.
        const double fade = std::min({1.0, time / fadeInSeconds, (previewSeconds - time) / fadeOutSeconds});
        // Clamping keeps the cast in range, and 26000 stays below the 16-bit maximum.
        samples[frame] = static_cast<std::int16_t>(std::lround(std::clamp(value * fade, -1.0, 1.0) * 26000));
    }
    return samples;
}

} // namespace zeruv::demo
