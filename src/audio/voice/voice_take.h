#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sound/microphone.h"

namespace ludo {

/// What the microphone heard in the last few milliseconds.
struct VoiceMeter {
    static constexpr std::size_t BandCount = 20;

    /// The peak, 0..1.
    float level = 0;
    /// The spectrum from low to high, 250 Hz a band at the usual rate, scaled so that the strongest is 1. In silence,
    /// an idle ripple.
    std::array<float, BandCount> bands{};

    /// Of the end of a take, which may be empty.
    static VoiceMeter Measure(std::span<const float> samples, int channels);
};

/// One voice message while it is spoken. The microphone records for as long as this lives.
class VoiceTake {
public:
    static constexpr int LongestSeconds = 8;

    /// None when the microphone does not start.
    static std::optional<VoiceTake> Begin(Microphone& microphone);

    /// Every frame: takes what the microphone has heard since.
    void PullLive();
    bool TimeIsUp() const;
    VoiceMeter Meter() const { return VoiceMeter::Measure(livePcm, recording->Format().channels); }

    /// The file to send; none when the take is too short or too quiet.
    std::optional<std::string> Encode() const;

private:
    explicit VoiceTake(std::unique_ptr<Recording> started);
    std::size_t MostSamples() const;

    std::unique_ptr<Recording> recording;
    double holdStart;
    std::vector<float> livePcm;
};

}  // namespace ludo
