#pragma once

#include "audio/sound_library.h"
#include "engine/sound/sound_source.h"

namespace ludo {

enum class BoardTrack { Soft, Intense, Off };

/// The one piece of music that plays at a time: a board track, looped, or the title splash.
class BoardMusic {
public:
    explicit BoardMusic(SoundLibrary& clips) : library(clips) {}

    BoardTrack Track() const { return boardTrack; }

    /// Lets the chosen track run on when it is playing already.
    void Start();
    /// Intense, soft, off, intense.
    void Toggle();
    void Stop();
    SoundOrigin Splash();
    /// The library has changed: a playing board track gives way to what is now the best clip for it.
    void FollowLibrary();

    void SetDuck(float factor);

private:
    Clip ChooseClip();
    void PlayBoard();
    void SetMusicLevel(float level);

    SoundLibrary& library;
    SoundSource music;
    BoardTrack boardTrack = BoardTrack::Intense;
    bool boardPlaying = false;
    float musicLevel = 0;
    float duck = 1;
};

}  // namespace ludo
