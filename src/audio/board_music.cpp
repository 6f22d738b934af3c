/*
 * Plays the board track or the splash through one source, so that starting either ends the other.
 * PlayBoard and Splash both go through Stop, and boardPlaying tells them apart afterwards:
 * FollowLibrary leaves the splash alone because it is false then.
 */
#include "audio/board_music.h"

#include "audio/names/sound_names.h"

namespace ludo {
namespace {

constexpr float IntenseLevel = 0.46f;
constexpr float SoftLevel = 0.34f;
constexpr float SplashLevel = 0.72f;

BoardTrack After(BoardTrack track) {
    if (track == BoardTrack::Intense) return BoardTrack::Soft;
    return track == BoardTrack::Soft ? BoardTrack::Off : BoardTrack::Intense;
}

}  // namespace

void BoardMusic::Start() {
    // Asking for the best clip again lets a better one replace the clip that is playing. With the
    // track off, this still ends a splash.
    if (!boardPlaying || music.PlayingClip() != ChooseClip()) PlayBoard();
}

void BoardMusic::Toggle() {
    boardTrack = After(boardTrack);
    PlayBoard();
}

void BoardMusic::Stop() {
    boardPlaying = false;
    music.Stop();
}

SoundOrigin BoardMusic::Splash() {
    const Clip recorded = library.ClipNamed(SoundNames::Splash, "splash");
    Stop();
    SetMusicLevel(SplashLevel);
    music.Play(recorded ? recorded : library.Get("splash"));
    return recorded ? SoundOrigin::Recorded : SoundOrigin::Synthesized;
}

void BoardMusic::FollowLibrary() {
    if (boardPlaying) Start();
}

void BoardMusic::SetDuck(float factor) {
    duck = factor;
    SetMusicLevel(musicLevel);
}

// The intense track falls back to the soft clips when it has none of its own, and the library's
// "bgm" is the last resort for both.
Clip BoardMusic::ChooseClip() {
    if (boardTrack == BoardTrack::Intense) {
        if (Clip clip = library.ClipNamed(SoundNames::Tense, "bgm2")) return clip;
        if (Clip clip = library.music.RemoteClip(SoundNames::Tense)) return clip;
    }
    if (Clip clip = library.ClipNamed(SoundNames::Soft, "bgm")) return clip;
    if (Clip clip = library.music.RemoteClip(SoundNames::Soft)) return clip;
    return library.Get("bgm");
}

void BoardMusic::PlayBoard() {
    Stop();
    if (boardTrack == BoardTrack::Off) return;
    boardPlaying = true;
    SetMusicLevel(boardTrack == BoardTrack::Intense ? IntenseLevel : SoftLevel);
    music.Play(ChooseClip(), Playback::Loop);
}

void BoardMusic::SetMusicLevel(float level) {
    musicLevel = level;
    // The level is kept without the duck, so a duck of 0.5 turns 0.46 into 0.23, and a duck of 1
    // brings 0.46 back.
    music.SetVolume(duck * level);
}

}  // namespace ludo
