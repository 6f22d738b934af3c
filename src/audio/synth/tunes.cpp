/*
 * Builds the two tunes by adding notes into one zeroed buffer and then shaping its ends. Note
 * times are written in beats; `Box` turns them into seconds, and `Stretch` turns seconds into the
 * part of the buffer to write. The instruments only add, so voices overlap freely, and `FadeEnds`
 * must come last because it alone limits the sum. All music-box notes of a tune draw from one
 * `Rng`, so changing the order or length of a note alters the noise of those after it.
 */
#include "audio/synth/tunes.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace ludo::Synth {
namespace {

// At 68 beats a minute this is about 0.882 s.
constexpr float BeatSeconds = 60 / LullabyBpm;

constexpr float Bb2 = 116.54f, C3 = 130.81f, F3 = 174.61f;
constexpr float C4 = 261.63f, E4 = 329.63f, F4 = 349.23f, G4 = 392, A4 = 440, Bb4 = 466.16f;
constexpr float C5 = 523.25f, D5 = 587.33f, E5 = 659.25f, F5 = 698.46f;

struct Note {
    float beat;
    float beats;
    float hz;
};

// Two bars a line.
// clang-format off
constexpr Note Melody[] = {
    {0, 1.5f, F4}, {1.5f, 0.5f, A4}, {2, 2, C5}, {4, 1.5f, D5}, {5.5f, 0.5f, C5}, {6, 2, A4},
    {8, 1, Bb4}, {9, 1, A4}, {10, 1, G4}, {11, 1, A4}, {12, 4, F4},
    {16, 1.5f, C5}, {17.5f, 0.5f, E5}, {18, 2, F5}, {20, 1.5f, E5}, {21.5f, 0.5f, D5}, {22, 2, C5},
    {24, 1, D5}, {25, 1, C5}, {26, 1, Bb4}, {27, 1, A4}, {28, 2, G4}, {30, 2, F4},
    {32, 1.5f, A4}, {33.5f, 0.5f, C5}, {34, 2, F5}, {36, 1, E5}, {37, 1, D5}, {38, 2, C5},
    {40, 1.5f, Bb4}, {41.5f, 0.5f, A4}, {42, 2, G4}, {44, 2, A4}, {46, 2, F4},
    {48, 1.5f, C5}, {49.5f, 0.5f, A4}, {50, 2, F4}, {52, 1, G4}, {53, 1, A4}, {54, 2, Bb4},
    {56, 1, A4}, {57, 1, G4}, {58, 1, F4}, {59, 1, E4}, {60, 4, F4},
};
// clang-format on

/// One root a bar.
constexpr std::array Bass{F3, F3, Bb2, F3, C3, C3, Bb2, F3, F3, C3, Bb2, F3, F3, C3, Bb2, F3};

/// The samples of `data` that a sound covers.
std::span<float> Stretch(std::span<float> data, float start, float seconds) {
    // Both clamps keep the span inside the buffer. The melody's last note starts at 52.94 s and
    // would ring for 4.76 s, so it is cut where the buffer ends, at 56.47 s; a start past the end
    // gives an empty span.
    const int size = static_cast<int>(data.size());
    const int first = Clamp(SampleAt(start), 0, size);
    return data.subspan(first, Clamp(SampleAt(seconds), 0, size - first));
}

/// A music-box note rings on beyond its written length.
void Box(Rng& rng, std::span<float> data, Note note, float amp) {
    // A one-beat note rings for 0.882 * 1.35, about 1.19 s, and so overlaps the next one.
    MusicBox(rng, data, BeatSeconds * note.beat, std::max(BeatSeconds * note.beats * 1.35f, 0.35f), note.hz, amp);
}

void LayMelody(Rng& rng, std::span<float> data) {
    for (const Note& note : Melody) Box(rng, data, note, 0.16f);
}

/// The left hand: the root on a bar's first beat, its fifth on the third.
void LayLeft(Rng& rng, std::span<float> data) {
    float beat = 0;
    // Sixteen roots of four beats make 64 beats, the melody's length; the two tables must stay
    // equally long.
    for (const float root : Bass) {
        Box(rng, data, {beat, 3, root}, 0.055f);
        // A fifth is 1.5 times the root: F3 gives 261.9 Hz, close to C4.
        Box(rng, data, {beat + 2, 1.6f, 1.5f * root}, 0.03f);
        beat += 4;
    }
}

}  // namespace

Buffer SplashTune(Rng& rng) {
    Buffer data(N(SplashSeconds));
    Box(rng, data, {0.15f, 1.6f, F4}, 0.2f);
    Box(rng, data, {1.75f, 0.7f, A4}, 0.16f);
    Box(rng, data, {2.5f, 1.5f, C5}, 0.18f);
    Box(rng, data, {4.1f, 1.7f, D5}, 0.16f);
    Pad(data, 0, SplashSeconds, F3, 0.05f);
    Pad(data, 0, SplashSeconds, C4, 0.04f);
    FadeEnds(data, 0.03f, 0.45f);
    return data;
}

Buffer BoardTune(Rng& rng) {
    Buffer data(N(BoardSeconds));
    LayMelody(rng, data);
    LayLeft(rng, data);
    // Both ends reach zero, so the loop's seam falls in silence.
    FadeEnds(data, 0.03f, 0.55f);
    return data;
}

void MusicBox(Rng& rng, std::span<float> data, float start, float seconds, float hz, float amp) {
    const std::span<float> note = Stretch(data, start, seconds);
    const float omega = Tau * hz;
    for (std::size_t i = 0; i < note.size(); ++i) {
        // Time runs from the note's own start, so each note's waves begin at phase zero.
        const float t = TimeOf(i);
        // The partials are a little out of tune, as those of a metal tooth are.
        const float tone =
            std::sin(omega * t) + 0.22f * std::sin(2.01f * omega * t) + 0.07f * std::sin(3.97f * omega * t);
        // The noise of the strike falls to about 6% within 10 ms, yet a random number is drawn for
        // every sample of the note.
        const float strike = 0.35f * std::exp(-280 * t) * rng.Noise();
        // The tone swells over 8 ms to avoid a click, then decays to about 29% after one second.
        note[i] += amp * (std::exp(-1.25f * t) * Clamp01(t / 0.008f) * tone + strike);
    }
}

void Pad(std::span<float> data, float start, float seconds, float hz, float amp) {
    const std::span<float> note = Stretch(data, start, seconds);
    const float omega = Tau * hz;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const float t = TimeOf(i);
        const float tone = std::sin(omega * t) + 0.12f * std::sin(2 * omega * t);
        // The release counts back from the requested length, not from the span: 0.06 s before that
        // end the gain is half.
        note[i] += amp * Clamp01(t / 0.08f) * Clamp01((seconds - t) / 0.12f) * tone;
    }
}

void FadeEnds(std::span<float> data, float head, float tail) {
    const auto share = [](std::size_t i, std::size_t of) { return static_cast<float>(i) / static_cast<float>(of); };
    const std::size_t rise = Stretch(data, 0, head).size();
    const std::size_t fall = Stretch(data, 0, tail).size();
    // `share` starts at 0, so the first and the last sample become silent. An empty stretch skips
    // its loop and never divides by zero.
    for (std::size_t i = 0; i < rise; ++i) data[i] *= share(i, rise);
    for (std::size_t i = 0; i < fall; ++i) data[data.size() - 1 - i] *= share(i, fall);
    for (float& sample : data) sample = Clamp(sample, -1, 1);
}

}  // namespace ludo::Synth
