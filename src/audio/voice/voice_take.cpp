/*
 * Records one held message: samples are pulled into a capped buffer, whose tail feeds the meter
 * and whose whole is encoded at the end. The microphone may run at another rate or with more
 * channels than are sent, so samples stay interleaved in its own format until `Encode` mixes and
 * resamples them.
 */
#include "audio/voice/voice_take.h"

#include <algorithm>
#include <complex>
#include <utility>

#include "audio/voice/voice_wav.h"
#include "engine/core/clock.h"
#include "engine/core/math.h"

namespace ludo {
namespace {

constexpr float ShortestSeconds = 0.3f;
constexpr float QuietestPeak = 0.002f;

constexpr std::size_t MeterFrames = 64;
constexpr std::size_t FewestMeterFrames = 8;
constexpr float MeterFloor = 0.008f;

float Peak(std::span<const float> samples) {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

/// The strength of the wave that fits `cycles` times into the meter's window.
float Magnitude(std::span<const float> window, std::size_t cycles) {
    std::complex<float> sum;
    for (std::size_t i = 0; i < window.size(); ++i) {
        // One term of a Fourier sum: the window is turned against a wave of this frequency, and
        // what matches it adds up.
        sum += window[i] * std::polar(1.f, -Tau * static_cast<float>(cycles * i) / MeterFrames);
    }
    return std::abs(sum) / MeterFrames;
}

/// The rate nearest to the one that is sent.
int ChooseRate(RateRange rates) {
    // A `highest` of 0 is taken as no stated limits. A range of 44,100 to 48,000 gives 44,100,
    // which `Encode` later converts.
    return rates.highest == 0 ? VoiceWav::Rate : Clamp(VoiceWav::Rate, rates.lowest, rates.highest);
}

}  // namespace

VoiceMeter VoiceMeter::Measure(std::span<const float> samples, int channels) {
    // `last` must not ask for more than there is, hence the minimum. Stereo needs 128 values for
    // 64 frames.
    const std::vector<float> window =
        VoiceWav::MixDown(samples.last(std::min(samples.size(), MeterFrames * channels)), channels);
    VoiceMeter meter{.level = Peak(window)};
    if (meter.level < MeterFloor || window.size() < FewestMeterFrames) {
        // All bands move together between 0.03 and 0.13, while `level` keeps the measured peak.
        meter.bands.fill(0.08f + 0.05f * static_cast<float>(std::sin(3 * Clock::RealNow())));
        return meter;
    }

    // Counting from one cycle leaves out the constant offset.
    for (std::size_t i = 0; i < BandCount; ++i) meter.bands[i] = Magnitude(window, i + 1);
    // The floor prevents division by zero when a loud window holds nothing but such an offset.
    const float strongest = std::max(Peak(meter.bands), 0.0001f);
    for (float& band : meter.bands) band /= strongest;
    return meter;
}

std::optional<VoiceTake> VoiceTake::Begin(Microphone& microphone) {
    std::unique_ptr<Recording> started = microphone.Record(ChooseRate(microphone.Rates()));
    if (!started) return std::nullopt;
    return VoiceTake(std::move(started));
}

VoiceTake::VoiceTake(std::unique_ptr<Recording> started) : recording(std::move(started)), holdStart(Clock::RealNow()) {
    livePcm.reserve(MostSamples());
}

std::size_t VoiceTake::MostSamples() const {
    const SoundFormat format = recording->Format();
    // Eight seconds of mono at 16,000 Hz make 128,000 samples.
    return static_cast<std::size_t>(LongestSeconds) * format.rate * format.channels;
}

void VoiceTake::PullLive() {
    recording->ReadInto(livePcm);
    // The start of the take is kept and the excess at its end is cut.
    if (livePcm.size() > MostSamples()) livePcm.resize(MostSamples());
}

bool VoiceTake::TimeIsUp() const {
    // Measured by the clock, so it ends even if no samples arrive.
    return Clock::RealNow() - holdStart >= LongestSeconds;
}

std::optional<std::string> VoiceTake::Encode() const {
    const SoundFormat format = recording->Format();
    const int frames = static_cast<int>(livePcm.size()) / format.channels;
    // At 16,000 Hz a take needs 4,800 frames.
    if (frames < CeilToInt(ShortestSeconds * static_cast<float>(format.rate))) return std::nullopt;
    if (Peak(livePcm) < QuietestPeak) return std::nullopt;

    // Mixing comes first, since `Resample` treats its input as a single channel.
    std::vector<float> mono = VoiceWav::MixDown(livePcm, format.channels);
    return VoiceWav::Wav(VoiceWav::Resample(std::move(mono), format.rate, VoiceWav::Rate), VoiceWav::Rate);
}

}  // namespace ludo
