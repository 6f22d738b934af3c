#pragma once

#include <cstddef>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/sound/sound_clip.h"

namespace ludo {

/// Sums every `SoundSource` into one stereo signal. The `SoundSystem` pulls it, from any one thread.
class Mixer {
public:
    static constexpr SoundFormat Output{.rate = 44100, .channels = 2};

    /// What to do about a playing clip whose samples are still being made.
    enum class Unready { StartLater, Wait };

    static Mixer& Shared();

    /// Fills `out` with the next frames, clamped to -1..1.
    void Render(std::span<float> out, Unready unready);
    /// Lets that many frames go by unheard, without touching a sample.
    void Skip(std::size_t frames);

private:
    friend class SoundSource;

    /// One playing of a clip.
    struct Voice {
        Voice(Clip played, float ownVolume, float pitch, bool looping);

        /// Both give false once the clip has ended.
        bool AddTo(std::span<float> out, float sourceVolume);
        bool Skip(std::size_t frames);

        Clip clip;
        float volume;
        bool loop;
        /// In frames of the clip.
        double step;
        double position = 0;
        /// Follows the source's volume over a few milliseconds, so that a change does not click.
        std::optional<float> level;
    };

    /// What one source plays.
    struct Track {
        float volume = 1;
        std::optional<Voice> main;
        std::vector<Voice> oneShots;
    };

    /// Calls `advance(voice, sourceVolume)` for every voice, and drops those for which it gives false.
    template <class Advance>
    void AdvanceVoices(Advance advance);

    std::mutex mutex;
    std::vector<Track*> tracks;
};

}  // namespace ludo
