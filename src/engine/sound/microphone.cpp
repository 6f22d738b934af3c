/*
 * Stands in for a microphone by playing a clip against the real clock. Each recording has its own
 * start time and count of samples given, so recordings of one microphone do not disturb each
 * other.
 */
#include "engine/sound/microphone.h"

#include <cmath>
#include <utility>

#include "engine/core/clock.h"

namespace ludo {
namespace {

class ClipRecording final : public Recording {
public:
    explicit ClipRecording(Clip heard) : clip(std::move(heard)) {}

    SoundFormat Format() const override { return clip->Format(); }

    void ReadInto(std::vector<float>& samples) override {
        const std::span<const float> heard = clip->Samples();
        if (heard.empty()) return;
        // Frames are rounded before they are multiplied by the channels, so that no frame is
        // split: half a second of stereo at 44100 is 22050 frames, or 44100 samples.
        const std::size_t due = std::llround((Clock::RealNow() - start) * Format().rate) * Format().channels;
        // The count runs on through the whole recording, and the remainder turns it into a place
        // in the repeating clip.
        for (; given < due; ++given) samples.push_back(heard[given % heard.size()]);
    }

private:
    Clip clip;
    double start = Clock::RealNow();
    std::size_t given = 0;
};

class ClipMicrophone final : public Microphone {
public:
    explicit ClipMicrophone(Clip heard) : clip(std::move(heard)) {}

    bool Connected() const override { return clip != nullptr; }
    RateRange Rates() const override {
        return clip ? RateRange{clip->Format().rate, clip->Format().rate} : RateRange{};
    }
    std::unique_ptr<Recording> Record(int rate) override {
        return clip && rate == clip->Format().rate ? std::make_unique<ClipRecording>(clip) : nullptr;
    }

private:
    Clip clip;
};

}  // namespace

std::unique_ptr<Microphone> MicrophoneHearing(Clip clip) {
    return std::make_unique<ClipMicrophone>(std::move(clip));
}

}  // namespace ludo
