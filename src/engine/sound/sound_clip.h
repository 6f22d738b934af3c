#pragma once

#include <cstddef>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace ludo {

class SoundClip;

/// Clips never change, and live as long as anything holds or plays them.
using Clip = std::shared_ptr<const SoundClip>;

struct SoundFormat {
    int rate = 44100;
    int channels = 1;
};

/// A sound in memory: interleaved samples, nominally within -1..1. A frame is one sample of each channel.
class SoundClip {
public:
    using Maker = std::function<std::vector<float>()>;

    static Clip FromSamples(std::string name, std::vector<float> samples, SoundFormat format);
    /// A clip whose samples are costly. `make` runs once, on another thread, when they are first needed. The clip can
    /// be played at once: it starts to sound when they are there, and no frame waits for them.
    static Clip Deferred(std::string name, std::size_t frames, SoundFormat format, Maker make);

    const std::string& Name() const { return name; }
    SoundFormat Format() const { return format; }
    std::size_t Frames() const { return frames; }
    double Duration() const { return static_cast<double>(frames) / format.rate; }

    /// Has the samples made if that has not begun, and tells whether they are there. It never waits.
    bool Prepare() const;
    /// Waits for the samples. A file that breaks off early gives fewer than `Frames` promised.
    std::span<const float> Samples() const;

private:
    SoundClip(std::string clipName, std::size_t length, SoundFormat clipFormat);

    std::string name;
    std::size_t frames;
    SoundFormat format;
    mutable Maker maker;
    mutable std::once_flag begun;
    mutable std::shared_future<std::vector<float>> samples;
};

}  // namespace ludo
