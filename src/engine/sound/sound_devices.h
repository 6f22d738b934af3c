#pragma once

#include <cstdint>
#include <memory>

#include "engine/sound/microphone.h"

namespace ludo {

/// The system's sound hardware. While this lives the default output, if there is one, plays the mixer.
class SoundDevices {
public:
    SoundDevices();
    ~SoundDevices();
    SoundDevices(const SoundDevices&) = delete;
    SoundDevices& operator=(const SoundDevices&) = delete;

    bool HasOutput() const { return output != 0; }
    /// The system's default microphone, whichever that is when a recording starts. It must not outlive this.
    std::unique_ptr<Microphone> MakeMicrophone() const;

private:
    bool started = false;
    std::uint32_t output = 0;
};

}  // namespace ludo
