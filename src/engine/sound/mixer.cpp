/*
 * Adds up voices that each read their clip at a fractional position, blending neighbouring frames.
 * Render clears the buffer, lets the voices add to it and limits the sum last; Skip moves the same
 * positions on without sound. Both go through AdvanceVoices, which holds the mutex for the whole
 * pass and removes voices that have ended.
 */
#include "engine/sound/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace ludo {
namespace {

constexpr float FullFadeSeconds = 0.005f;
// The most that a level may move in one output frame: 1 / (0.005 * 44100), about 0.0045, so going
// from silence to full takes some 220 frames.
constexpr float LevelStep = 1 / (FullFadeSeconds * Mixer::Output.rate);
// A pitch of zero or less would leave a voice standing still or send its position below the first
// frame.
constexpr float LowestPitch = 0.01f;

}  // namespace

Mixer& Mixer::Shared() {
    static auto& mixer = *new Mixer;  // Outlives every static that holds a source.
    return mixer;
}

template <class Advance>
void Mixer::AdvanceVoices(Advance advance) {
    const std::scoped_lock lock(mutex);
    for (Track* track : tracks) {
        if (track->main && !advance(*track->main, track->volume)) track->main.reset();
        for (auto voice = track->oneShots.begin(); voice != track->oneShots.end();) {
            voice = advance(*voice, track->volume) ? voice + 1 : track->oneShots.erase(voice);
        }
    }
}

void Mixer::Render(std::span<float> out, Unready unready) {
    std::ranges::fill(out, 0.f);
    AdvanceVoices([&](Voice& voice, float sourceVolume) {
        // Giving true keeps the voice at its position until its samples are there. With Wait,
        // AddTo blocks on them instead, while the mutex is held.
        if (unready == Unready::StartLater && !voice.clip->Prepare()) return true;
        return voice.AddTo(out, sourceVolume);
    });
    // NaN is tested first because clamp would let it through.
    for (float& sample : out) sample = std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f);
}

void Mixer::Skip(std::size_t frames) {
    AdvanceVoices([&](Voice& voice, float) { return voice.Skip(frames); });
}

// The step converts rates as well as pitch: a clip at 22050 with pitch 2 moves 2 * 22050 / 44100 =
// 1 frame for each output frame.
Mixer::Voice::Voice(Clip played, float ownVolume, float pitch, bool looping)
    : clip(std::move(played)),
      volume(ownVolume),
      loop(looping),
      step(static_cast<double>(std::max(LowestPitch, pitch)) * clip->Format().rate / Output.rate) {}

bool Mixer::Voice::AddTo(std::span<float> out, float sourceVolume) {
    const std::span<const float> samples = clip->Samples();
    const std::size_t channels = clip->Format().channels;
    const std::size_t frames = samples.size() / channels;
    if (frames == 0) return false;

    const auto length = static_cast<double>(frames);
    const std::size_t rightChannel = channels > 1 ? 1 : 0;
    // A voice without a level yet starts at the source's volume, with no fade in.
    float now = level.value_or(sourceVolume);
    for (std::size_t i = 0; i + 1 < out.size(); i += Output.channels, position += step) {
        if (position >= length) {
            if (!loop) return false;
            // The remainder, not one subtraction, since Skip may have gone past the end many times
            // over.
            position = std::fmod(position, length);
        }
        const auto frame = static_cast<std::size_t>(position);
        // The last frame blends into the first in a loop, and otherwise into itself.
        const std::size_t next = frame + 1 < frames ? frame + 1 : loop ? 0 : frame;
        const auto between = static_cast<float>(position - static_cast<double>(frame));
        const auto read = [&](std::size_t channel) {
            const float from = samples[frame * channels + channel];
            return from + (samples[next * channels + channel] - from) * between;
        };

        now += std::clamp(sourceVolume - now, -LevelStep, LevelStep);
        out[i] += read(0) * now * volume;
        out[i + 1] += read(rightChannel) * now * volume;
    }
    level = now;
    return loop || position < length;
}

bool Mixer::Voice::Skip(std::size_t frames) {
    // The old level is out of date after a gap, so the next sound starts at the volume of that
    // moment.
    level.reset();
    position += step * static_cast<double>(frames);
    return loop || position < static_cast<double>(clip->Frames());
}

}  // namespace ludo
