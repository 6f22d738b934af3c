#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/sound/microphone.h"
#include "engine/sound/sound_devices.h"

namespace ludo {

/// Makes sound move: the frame loop holds the one instance and advances it after every frame. Clear the scene before it
/// goes.
class SoundSystem {
public:
    enum class Mode {
        Devices,   ///< The system's output and microphone. Having neither is no error.
        Headless,  ///< Neither.
    };

    explicit SoundSystem(Mode mode);
    ~SoundSystem();

    /// An output device is playing the mix, and keeps its time.
    bool Audible() const { return devices && devices->HasOutput(); }

    /// Lets `seconds` of sound go by when nothing is audible. Unless they are captured, no sample is made or mixed.
    void Advance(double seconds);

    /// From now on `Advance` keeps the final mix, in the format `Mixer::Output`.
    void StartCapture() { captured.emplace(); }
    /// Ends the capture and gives all of it.
    std::vector<float> StopCapture();

    /// Replaces the default microphone: `UseMicrophone(MicrophoneHearing(ReadSound(file)))`. Null leaves none.
    void UseMicrophone(std::unique_ptr<Microphone> replacement);

private:
    std::optional<SoundDevices> devices;
    std::unique_ptr<Microphone> microphone;
    std::optional<std::vector<float>> captured;
    /// The part of a frame of sound that `Advance` has yet to let go by.
    double owedFrames = 0;
};

}  // namespace ludo
