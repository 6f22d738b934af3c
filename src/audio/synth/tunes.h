#pragma once

#include <span>

#include "audio/synth/synth.h"

/// The two tunes, and the instruments that play them.
namespace ludo::Synth {

inline constexpr float LullabyBpm = 68;
/// Six beats, and sixty-four.
inline constexpr float SplashSeconds = 5.294118f;
inline constexpr float BoardSeconds = 56.47059f;

/// The title's four notes over a held fifth.
Buffer SplashTune(Rng& rng);
/// A music-box lullaby in F major; made to be looped.
Buffer BoardTune(Rng& rng);

/// Both add one note to `data`, as much of it as fits. Times are seconds.
void MusicBox(Rng& rng, std::span<float> data, float start, float seconds, float hz, float amp);
void Pad(std::span<float> data, float start, float seconds, float hz, float amp);

/// Fades in over `head` seconds and out over `tail`, and clamps to -1..1.
void FadeEnds(std::span<float> data, float head, float tail);

}  // namespace ludo::Synth
