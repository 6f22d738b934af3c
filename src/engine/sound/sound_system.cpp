/*
 * Lets sound time pass by hand while no output device plays the mix, either skipping frames or
 * rendering them into the capture, and publishes the microphone in use through
 * `Microphone::current`.
 */
#include "engine/sound/sound_system.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/sound/mixer.h"

namespace ludo {

SoundSystem::SoundSystem(Mode mode) {
    if (mode == Mode::Devices) UseMicrophone(devices.emplace().MakeMicrophone());
}

SoundSystem::~SoundSystem() {
    UseMicrophone(nullptr);
}

void SoundSystem::Advance(double seconds) {
    if (Audible()) return;
    owedFrames += seconds * Mixer::Output.rate;
    const std::size_t frames = std::max(std::llround(owedFrames), 0LL);
    // What rounding left over, possibly negative, is settled by the next call: 800.4 owed lets 800
    // go by and keeps 0.4.
    owedFrames -= static_cast<double>(frames);
    if (!captured) return Mixer::Shared().Skip(frames);

    const std::size_t count = frames * Mixer::Output.channels;
    captured->resize(captured->size() + count);
    Mixer::Shared().Render(std::span(*captured).last(count), Mixer::Unready::Wait);
}

std::vector<float> SoundSystem::StopCapture() {
    return std::exchange(captured, std::nullopt).value_or(std::vector<float>{});
}

void SoundSystem::UseMicrophone(std::unique_ptr<Microphone> replacement) {
    microphone = std::move(replacement);
    Microphone::current = microphone.get();
}

}  // namespace ludo
