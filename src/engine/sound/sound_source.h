#pragma once

#include "engine/sound/mixer.h"
#include "engine/sound/sound_clip.h"

namespace ludo {

enum class Playback { Once, Loop };

/// Plays clips with no position in space: one main clip at a time, and one-shots that overlap it and each other.
/// It keeps what it plays alive, and falls silent when it goes. Playing no clip does nothing.
class SoundSource {
public:
    SoundSource();
    ~SoundSource();
    SoundSource(const SoundSource&) = delete;
    SoundSource& operator=(const SoundSource&) = delete;

    /// Starts `clip` from its beginning, in place of the main clip.
    void Play(Clip clip, Playback playback = Playback::Once);
    /// `volume` multiplies the source's own; a pitch of 2 is twice as fast and an octave higher.
    void PlayOneShot(Clip clip, float volume = 1, float pitch = 1);
    /// Ends the main clip and the one-shots.
    void Stop();

    /// True from the call that starts a sound until the last one has ended.
    bool IsPlaying() const;
    /// The main clip while it plays, else none.
    Clip PlayingClip() const;

    /// Also changes what is playing already.
    void SetVolume(float volume);

private:
    Mixer& mixer = Mixer::Shared();
    Mixer::Track track;
};

}  // namespace ludo
