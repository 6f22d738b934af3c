/*
 * Gives ready and deferred clips the same shared future to read from. FromSamples fulfils it at
 * once, while Deferred keeps a maker that the first Prepare starts on another thread; the once
 * flag lets several threads ask together.
 */
#include "engine/sound/sound_clip.h"

#include <chrono>
#include <utility>

namespace ludo {

SoundClip::SoundClip(std::string clipName, std::size_t length, SoundFormat clipFormat)
    : name(std::move(clipName)), frames(length), format(clipFormat) {}

Clip SoundClip::FromSamples(std::string name, std::vector<float> samples, SoundFormat format) {
    const Clip clip(new SoundClip(std::move(name), samples.size() / format.channels, format));
    std::promise<std::vector<float>> made;
    made.set_value(std::move(samples));
    clip->samples = made.get_future();
    return clip;
}

Clip SoundClip::Deferred(std::string name, std::size_t frames, SoundFormat format, Maker make) {
    const Clip clip(new SoundClip(std::move(name), frames, format));
    clip->maker = std::move(make);
    return clip;
}

bool SoundClip::Prepare() const {
    std::call_once(begun, [this] {
        if (!maker) return;
        // The maker is dropped as soon as it has run: it may hold a whole file.
        samples = std::async(std::launch::async, [make = std::exchange(maker, nullptr)]() mutable {
            return std::exchange(make, nullptr)();
        });
    });
    return samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::span<const float> SoundClip::Samples() const {
    // This must come first: until it has run, a deferred clip has no valid future to wait on.
    Prepare();
    // The span points into the future's shared state, so it is good for as long as the clip lives.
    // An exception from the maker is thrown again here.
    return samples.get();
}

}  // namespace ludo
