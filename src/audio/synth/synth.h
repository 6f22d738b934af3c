#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/sound/sound_clip.h"

/// The sounds that are made in code: mono, in single precision, and the same on every run.
namespace ludo::Synth {

inline constexpr int Rate = 44100;
using Buffer = std::vector<float>;

/// The clip of a key such as "hop" or "bgm"; an unknown key gives a plain click. Its samples are made in the background
/// when it is first heard.
Clip Make(std::string_view key);

/// The random numbers of one sound.
class Rng {
public:
    explicit Rng(std::uint32_t seed) : state(seed) {}

    /// In 0..1.
    float Rand() {
        constexpr std::uint32_t Low24 = (1U << 24) - 1;
        state = state * 1664525 + 1013904223;
        return static_cast<float>(state & Low24) / Low24;
    }
    /// In -1..1.
    float Noise() { return 2 * Rand() - 1; }

private:
    std::uint32_t state;
};

/// The sample nearest to a time.
inline int SampleAt(float seconds) {
    return RoundToInt(seconds * Rate);
}

inline float TimeOf(std::size_t sample) {
    return static_cast<float>(sample) / Rate;
}

/// The number of samples in a sound of that length, at least 8.
inline std::size_t N(float seconds) {
    return std::max(SampleAt(seconds), 8);
}

}  // namespace ludo::Synth
