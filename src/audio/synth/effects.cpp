/*
 * Computes the game's effects as sample buffers, by summing decaying sine tones and noise. Each
 * effect hands a function of time to `Fill`, which calls it once per sample. Filters, gliding
 * phases and the random generator carry their state from one sample to the next, so the order of
 * the samples, and of the noise draws within a sample, shapes the result.
 */
#include "audio/synth/effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/random.h"

namespace ludo::Synth {
namespace {

constexpr std::array FanfareNotes{523.f, 659.f, 784.f, 1046.f};
constexpr std::array GuessChimeNotes{880.f, 1174.f, 1568.f, 2093.f};

/// With a changing `hz` this sweeps further than `hz` itself does, which is part of how those effects sound.
float Sine(float hz, float t) {
    return std::sin(Tau * hz * t);
}

// Falls to about 0.37 after 1 / `speed` seconds: a speed of 50 takes 20 ms. It starts at 1 for `t`
// = 0 and would exceed 1 for a negative `t`, so delayed sounds have to check that they have begun.
float Decay(float speed, float t) {
    return std::exp(-speed * t);
}

/// Rises from 0 to 1 and falls back as `progress` goes from 0 to 1.
float Swell(float progress) {
    return std::sin(Pi * Clamp01(progress));
}

float Limit(float sample) {
    return Clamp(sample, -1, 1);
}

/// A one-pole low-pass filter.
class LowPass {
public:
    // Moves the value by the share `speed` of its distance to the input. With 0.35 and a constant
    // input of 1 it goes 0.35, 0.5775 and so on towards 1. A lower speed lets less of the high
    // frequencies through. It must be called exactly once per sample, as each call is one step.
    float Follow(float input, float speed) { return value += (input - value) * speed; }

private:
    float value = 0;
};

/// The phase of a tone whose frequency glides.
class Phase {
public:
    // Adds up the angle step by step, so the tone really has the frequency `hz` at each moment,
    // unlike `Sine` with a changing `hz`. The sum is kept as a double, so that the small steps
    // lose little precision as it grows.
    float Advance(float hz) { return static_cast<float>(radians += static_cast<double>(hz) * Tau / Rate); }

private:
    double radians = 0;
};

/// Calls `sample(t)` for every sample, in order.
template <class Sample>
Buffer Fill(float seconds, Sample sample) {
    Buffer data(N(seconds));
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = sample(TimeOf(i));
    return data;
}

}  // namespace

Buffer Click(Rng& rng, float seconds, float amp) {
    LowPass body;
    return Fill(seconds, [&](float t) {
        const float snap = Decay(180, t) * rng.Noise();
        // The filter follows the decaying snap, not the raw noise, so the body dies away with it.
        return (0.7f * snap + 0.2f * body.Follow(snap, 0.35f) + 0.45f * Sine(180, t) * Decay(70, t)) * amp;
    });
}

Buffer DiceRoll(Rng& rng, float seconds) {
    constexpr float HitSeconds = 0.05f;
    constexpr std::array HitHz{160.f, 230.f, 300.f};
    std::array<float, 7> hits{};
    // For a draw from 0 to 1 the knock starts between 0.02 s and 0.04 s before the end. They are
    // not sorted and may overlap.
    for (float& hit : hits) hit = rng.Rand() * (seconds - 0.06f) + 0.02f;

    return Fill(seconds, [&](float t) {
        float knocks = 0;
        for (std::size_t i = 0; i < hits.size(); ++i) {
            const float since = t - hits[i];
            if (since < 0 || since > HitSeconds) continue;
            // The pitches repeat in turn: knocks 0, 3 and 6 have 160 Hz. Each sounding knock draws
            // its own noise, so the number of draws varies from sample to sample.
            knocks += Decay(90, since) * (0.4f * Sine(HitHz[i % HitHz.size()], since) + 0.7f * rng.Noise());
        }
        const float hiss = 0.08f * rng.Noise() * (0.6f * PerlinNoise(18 * t, 0.2f) + 0.4f);
        // Overlapping knocks can add up to more than full scale.
        return Limit(0.85f * (0.65f * knocks + hiss));
    });
}

Buffer DiceSettle(Rng& rng, float seconds) {
    return Fill(seconds, [&](float t) {
        const float thud = Sine(110, t) * Decay(18, t);
        const float snap = Decay(80, t) * rng.Noise();
        const float since = t - 0.07f;
        // The second bounce comes 0.07 s after the first. Its sine runs on `since`, so it starts
        // from zero without a jump.
        const float rebound = since > 0 ? 0.35f * Sine(220, since) * Decay(40, since) : 0;
        return 0.9f * (0.7f * thud + 0.45f * snap + rebound);
    });
}

Buffer Token(Rng& rng, float seconds) {
    return Fill(seconds, [&](float t) {
        const float snap = 0.55f * Decay(220, t) * rng.Noise();
        return 0.7f * Decay(55, t) * (0.45f * Sine(420, t) + 0.18f * Sine(860, t) + snap);
    });
}

Buffer TokenJump(Rng& rng, float seconds) {
    return Fill(seconds, [&](float t) {
        const float progress = t / seconds;
        const float snap = 0.35f * Decay(40, t) * rng.Noise();
        // The frequency is multiplied by the whole time, so the pitch climbs at twice the rate of
        // the `Lerp`: from 280 Hz to 280 + 2 * 440 = 1160 Hz at the end, not to 720.
        return 0.55f * Decay(14, t) * (1 - 0.2f * progress) * (snap + Sine(Lerp(280.f, 720, progress), t));
    });
}

Buffer Whoosh(Rng& rng, float seconds, float amp) {
    LowPass lows;
    LowPass mids;
    return Fill(seconds, [&](float t) {
        const float progress = t / seconds;
        const float noise = rng.Noise();
        const float low = lows.Follow(noise, Lerp(0.08f, 0.45f, progress));
        // What the first filter left out is smoothed again, which keeps a middle band between the
        // rumble and the hiss.
        const float mid = mids.Follow(noise - low, 0.4f);
        return Swell(progress) * (0.35f * low + 0.85f * mid + 0.15f * Sine(Lerp(180.f, 640, progress), t)) * amp;
    });
}

Buffer Knock(Rng& rng, float seconds) {
    return Fill(seconds, [&](float t) {
        const float thud = Sine(90, t) * Decay(12, t) + 0.4f * Sine(240, t) * Decay(22, t);
        return 0.9f * (0.75f * thud + 0.7f * Decay(45, t) * rng.Noise());
    });
}

Buffer MissileWhoosh(Rng& rng, float seconds) {
    LowPass air;
    return Fill(seconds, [&](float t) {
        const float progress = t / seconds;
        // Quadratic, so most of the rise comes late. Multiplied by the time inside `Sine`, it is
        // heard as 220 + 3 * 760 = 2500 Hz at the end.
        const float hz = 220 + 760 * std::min(progress * progress, 1.f);
        const float rush = air.Follow(rng.Noise(), Lerp(0.05f, 0.35f, progress));
        return 0.8f * Swell(progress) * (0.22f * Sine(hz, t) + 0.55f * rush);
    });
}

Buffer BoomHit(Rng& rng, float seconds) {
    LowPass lows;
    return Fill(seconds, [&](float t) {
        const float blast = 0.85f * Decay(18, t) * rng.Noise();
        // Draws its own noise, after the blast's, and fades far more slowly (4 against 18), so it
        // remains as the tail.
        const float rumble = 0.35f * Decay(4, t) * lows.Follow(rng.Noise(), 0.2f);
        const float ring = 0.15f * Sine(520, t) * Decay(14, t);
        const float thud = 0.7f * (Sine(70, t) * Decay(6, t) + 0.4f * Sine(140, t) * Decay(9, t));
        return Limit(ring + thud + blast + rumble);
    });
}

Buffer Rubber(float seconds) {
    // The heard pitch is 520 - 680 * progress: it reaches zero at about 0.76 of the length and
    // then rises again to 160 Hz.
    return Fill(seconds, [&](float t) { return 0.55f * Decay(10, t) * Sine(Lerp(520.f, 180, t / seconds), t); });
}

Buffer Rocket(Rng& rng, float seconds) {
    constexpr float RingAt = 1.05f;
    Phase exhaust;
    LowPass lows;
    LowPass mids;
    return Fill(seconds, [&](float t) {
        const float progress = Clamp01(t / seconds);
        const float ignition = 0.55f * Decay(22, t) * rng.Noise();
        const float thump = 0.85f * Decay(9, t) * (Sine(58, t) + 0.55f * Sine(92, t));

        // Opens from 0.05 s to 0.3 s, where 4 * 0.25 = 1, and closes over the last 0.35 s, so the
        // roar ends in silence.
        const float thrust = Clamp01(4 * (t - 0.05f)) * Clamp01((seconds - t) / 0.35f);
        // Through `Phase` the tone really ends at 140 + 780 = 920 Hz. The sum below adds its
        // octave by doubling the phase.
        const float phase = exhaust.Advance(140 + 780 * (progress * progress));
        const float noise = rng.Noise();
        const float low = lows.Follow(noise, Lerp(0.04f, 0.28f, progress));
        const float mid = mids.Follow(noise - low, Lerp(0.15f, 0.55f, progress));
        const float roar = 0.9f * thrust * (0.85f * low + 0.45f * mid);

        // Before `RingAt` the decay would be above 1, hence the check. A rocket no longer than
        // 1.05 s has no ring.
        const float ring = t > RingAt ? 0.12f * Sine(1480, t) * Decay(6, t - RingAt) : 0;
        return Limit(ring + 0.28f * thrust * std::sin(phase) + 0.08f * thrust * std::sin(2 * phase) + roar + ignition +
                     thump);
    });
}

Buffer Dull(float seconds) {
    return Fill(seconds, [](float t) { return 0.4f * Sine(140, t) * Decay(28, t); });
}

Buffer Chime(float seconds, float firstHz, float secondHz) {
    constexpr float SecondAt = 0.06f;
    return Fill(seconds, [&](float t) {
        // Only the envelope is delayed; the second tone's phase runs from the start of the buffer.
        const float second = t > SecondAt ? Decay(10, t - SecondAt) : 0;
        return 0.4f * (Sine(firstHz, t) * Decay(12, t) + 0.7f * Sine(secondHz, t) * second);
    });
}

Buffer Fanfare(float seconds) {
    return Fill(seconds, [](float t) {
        float sum = 0;
        for (std::size_t i = 0; i < FanfareNotes.size(); ++i) {
            // The notes enter at 0, 0.08, 0.16 and 0.24 s and ring on over each other. Four at
            // full level would give 0.22 * 4 = 0.88, so no limit is needed.
            const float since = t - 0.08f * static_cast<float>(i);
            if (since >= 0) sum += Decay(4.5f, since) * Sine(FanfareNotes[i], t);
        }
        return 0.22f * sum;
    });
}

Buffer Descend(float seconds) {
    Phase tone;
    // Uses `Phase`, so the pitch falls exactly from 360 to 140 Hz; with `Sine` it would go on
    // falling below that.
    return Fill(seconds,
                [&](float t) { return 0.4f * Decay(3.2f, t) * std::sin(tone.Advance(Lerp(360.f, 140, t / seconds))); });
}

Buffer Coin(Rng& rng, float seconds) {
    return Fill(seconds, [&](float t) {
        const float ring = Sine(1860, t) * Decay(14, t) + 0.4f * Sine(2480, t) * Decay(16, t);
        return 0.45f * (ring + 0.3f * Decay(200, t) * rng.Noise());
    });
}

Buffer GuessChime(float seconds) {
    return Fill(seconds, [](float t) {
        float sum = 0;
        for (std::size_t i = 0; i < GuessChimeNotes.size(); ++i) {
            const float hz = GuessChimeNotes[i];
            const float since = t - 0.055f * static_cast<float>(i);
            // Each note carries its octave at a fifth of the level, fading faster. The envelopes
            // add up highest when the last note enters at 0.165 s, to about 2.86, which the factor
            // below brings to 0.8.
            if (since >= 0) sum += Decay(7, since) * Sine(hz, t) + 0.2f * Decay(11, since) * Sine(2 * hz, t);
        }
        return 0.28f * sum;
    });
}

}  // namespace ludo::Synth
