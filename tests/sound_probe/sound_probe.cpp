/*
 * Makes sounds for tests and measures them. A tone is computed as samples, can be encoded into the
 * bytes of a sound file, and any clip or mix can be wrapped in a Signal that reports its loudness,
 * the strength of one frequency and its end. A Signal keeps the first channel alone, so its
 * measurements count in frames.
 */
#include "sound_probe/sound_probe.h"

#include <algorithm>
#include <complex>
#include <numbers>
#include <stdexcept>

#include <sndfile.h>

#include "engine/platform/files.h"
#include "engine/sound/mixer.h"

namespace ludo {
namespace {

// Computed in double, so that the phase stays exact far into a sound.
double PhaseAt(std::size_t frame, float hz, int rate) {
    return 2 * std::numbers::pi * hz * static_cast<double>(frame) / rate;
}

}  // namespace

Clip Tone(float hz, float seconds, float amplitude, SoundFormat format) {
    // Frames are rounded before the channels multiply them, so the last frame is whole: 0.5 s at
    // 48,000 Hz in stereo is 24,000 frames and 48,000 samples.
    std::vector<float> samples(std::lround(static_cast<double>(seconds) * format.rate) * format.channels);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = amplitude * static_cast<float>(std::sin(PhaseAt(i / format.channels, hz, format.rate)));
    }
    return SoundClip::FromSamples("tone", std::move(samples), format);
}

std::string EncodeSound(const Clip& clip, SoundFileKind kind) {
    const TemporaryFolder folder;
    const std::filesystem::path path = folder.Path() / "sound";
    SF_INFO info{.samplerate = clip->Format().rate,
                 .channels = clip->Format().channels,
                 .format = kind == SoundFileKind::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16
                                                      : SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III};
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    // With a null file, sf_strerror tells why the last open failed.
    if (!file) throw std::runtime_error(sf_strerror(nullptr));
    // The count is in samples over all channels, not in frames.
    sf_write_float(file, clip->Samples().data(), std::ssize(clip->Samples()));
    // Closing completes the file, so it must come before the reading.
    sf_close(file);
    return ReadFile(path).value();
}

Signal::Signal(std::span<const float> mix) : Signal(mix, Mixer::Output) {}

Signal::Signal(const Clip& clip) : Signal(clip->Samples(), clip->Format()) {}

Signal::Signal(std::span<const float> interleaved, SoundFormat format) : rate(format.rate) {
    for (std::size_t i = 0; i < interleaved.size(); i += format.channels) samples.push_back(interleaved[i]);
}

Signal Signal::Between(double from, double to) const {
    // Times past the end are cut to it. Neither may be negative, and `from` may not come after
    // `to`.
    const auto at = [&](double time) { return std::min<std::size_t>(std::lround(time * rate), samples.size()); };
    return {std::span(samples).subspan(at(from), at(to) - at(from)), {.rate = rate}};
}

float Signal::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

// Sums the samples against a rotating unit vector, so other frequencies largely cancel. A sine of
// amplitude 0.5 over whole cycles sums to 0.25 per sample, and the factor 2 restores 0.5. The
// signal must not be empty, as the sum is divided by its length.
float Signal::Amplitude(float hz) const {
    std::complex<double> sum;
    for (std::size_t i = 0; i < samples.size(); ++i) sum += std::polar(1.0, PhaseAt(i, hz, rate)) * double{samples[i]};
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(samples.size()));
}

double Signal::End() const {
    const auto last = std::find_if(samples.rbegin(), samples.rend(), [](float sample) { return sample != 0; });
    // The distance from the end is the last sounding index plus one: index 479 at 48,000 Hz gives
    // 0.01 s. Silence gives 0.
    return static_cast<double>(samples.rend() - last) / rate;
}

}  // namespace ludo
