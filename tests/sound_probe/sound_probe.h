#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/sound/sound_file.h"

namespace ludo {

/// A sine wave, the same in every channel.
Clip Tone(float hz, float seconds, float amplitude = 0.5f, SoundFormat format = {});
/// The clip as the bytes of a file.
std::string EncodeSound(const Clip& clip, SoundFileKind kind);

/// One channel of a sound, to be measured. Times are seconds from its beginning.
class Signal {
public:
    /// The left channel of a captured mix.
    explicit Signal(std::span<const float> mix);
    explicit Signal(const Clip& clip);

    Signal Between(double from, double to) const;
    float Peak() const;
    /// The mean amplitude of the sine wave of that frequency in it.
    float Amplitude(float hz) const;
    /// The time of the last sample that is not silent.
    double End() const;

private:
    Signal(std::span<const float> interleaved, SoundFormat format);

    std::vector<float> samples;
    int rate;
};

}  // namespace ludo
