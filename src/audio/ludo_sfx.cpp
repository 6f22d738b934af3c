/*
 * Turns game events into sounds through one `GameSound` object, which is created on first need and
 * holds the clip library, the dice sound, the music and the source of the one-shots. A cue tries a
 * ready-made clip first and falls back on a synthesized one. The dice and the splash report how
 * they sounded, so that a synthesized part is added only where no recording played. Two flags
 * lower the volume of all three sources together.
 */
#include "audio/ludo_sfx.h"

#include "audio/board_music.h"
#include "audio/dice_sound.h"
#include "audio/names/sound_names.h"
#include "audio/sound_library.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/sound/sound_source.h"

namespace ludo::LudoSfx {
namespace {

namespace Names = SoundNames;

constexpr float LevelUnderVoice = 0.3f;

/// All that the sounds remember. It needs no updates, so it goes on sounding when its object is hidden.
class GameSound : public Component {
public:
    void Play(std::string_view key, float volume, float pitch = 1) {
        oneShot.PlayOneShot(library.Get(key), volume, pitch);
    }

    /// Plays the catalog's or the recorded clip of `id` as it is; false when there is neither.
    bool PlayFile(std::string_view id) {
        // The id doubles as the resource name, so a recording is found under the same name as the
        // server's file.
        const Clip clip = library.ClipNamed(id, id);
        oneShot.PlayOneShot(clip);
        return clip != nullptr;
    }

    // Has to follow every change of the two flags, since the sources keep the factor they were
    // last given.
    void ApplyVoiceDuck() {
        oneShot.SetVolume(DuckFactor());
        dice.SetDuck(DuckFactor());
        music.SetDuck(DuckFactor());
    }

    // Declared before `dice` and `music`, which are constructed from it: members are built in this
    // order and destroyed in reverse.
    SoundLibrary library;
    DiceSound dice{library};
    BoardMusic music{library};
    bool holdSilent = false;
    bool hearDuck = false;

private:
    // Silence wins over ducking: with both flags up the factor is 0, and when the hold ends during
    // a voice message it goes to 0.3, not to 1.
    float DuckFactor() const { return holdSilent ? 0 : hearDuck ? LevelUnderVoice : 1; }

    SoundSource oneShot;
};

Ref<GameSound> current;

GameSound& Ensure() {
    if (!current) current = Object::Create("飞行棋音效").Add<GameSound>();
    return *current;
}

/// `volume` and `pitch` are for the synthesized clip of `key` only.
void Cue(std::string_view id, std::string_view key, float volume, float pitch = 1) {
    GameSound& sound = Ensure();
    if (!sound.PlayFile(id)) sound.Play(key, volume, pitch);
}

void SetDuckFlag(bool GameSound::* flag, bool raised) {
    // Lowering a flag without an object changes nothing, because a new `GameSound` starts with
    // both down, so none is created for it.
    if (!current && !raised) return;
    GameSound& sound = Ensure();
    sound.*flag = raised;
    sound.ApplyVoiceDuck();
}

}  // namespace

// clang-format off
void Ui()         { Cue(Names::Ui,       "ui",       0.35f); }
void RollPress()  { Cue(Names::Press,    "press",    0.5f); }
// The pitch drawn here reaches only the synthesized hop; a file plays unaltered.
void Hop()        { Cue(Names::Hop,      "hop",      0.38f, Random::Shared().Range(0.96f, 1.04f)); }
void Jump()       { Cue(Names::Jump,     "jump",     0.55f); }
void Fly()        { Cue(Names::Fly,      "fly",      0.62f); }
void Capture()    { Cue(Names::Capture,  "capture",  0.78f); }
void Missile()    { Cue(Names::Missile,  "missile",  0.72f); }
void Boom()       { Cue(Names::Boom,     "boom",     0.9f); }
void Bounce()     { Cue(Names::Bounce,   "bounce",   0.55f); }
void Ascend()     { Cue(Names::Ascend,   "ascend",   1); }
void Pass()       { Cue(Names::Pass,     "pass",     0.32f); }
void YourTurn()   { Cue(Names::Turn,     "turn",     0.42f); }
void Ready()      { Cue(Names::Ready,    "ready",    0.4f); }
void Sit()        { Cue(Names::Sit,      "sit",      0.38f); }
// Shares the synthesized "start" with `TitlePop`, though their files have different ids.
void MatchStart() { Cue(Names::Match,    "start",    0.55f); }
void Win()        { Cue(Names::Win,      "win",      0.62f); }
void Lose()       { Cue(Names::Lose,     "lose",     0.48f); }
void Coin()       { Cue(Names::Coin,     "coin",     0.45f); }
void GuessWin()   { Cue(Names::Guess,    "guesswin", 0.85f); Coin(); }
void TitlePop()   { Cue(Names::Title,    "start",    0.62f); }
// clang-format on

void BeginDiceRattle() {
    Ensure().dice.Begin();
}

void TickDiceRattle() {
    if (current) current->dice.Tick();
}

void DiceLand() {
    GameSound& sound = Ensure();
    // A recorded throw contains its own landing, so another one here would make the die land
    // twice.
    if (sound.dice.Land() == SoundOrigin::Synthesized) sound.Play("land", 0.72f);
}

void StopDiceRattle() {
    if (current) current->dice.StopRattle();
}

void Splash() {
    GameSound& sound = Ensure();
    if (sound.music.Splash() == SoundOrigin::Synthesized) sound.Play("fly", 0.7f, 0.92f);
}

void StartBoardMusic() {
    Ensure().music.Start();
}

void ToggleBoardMusic() {
    Ensure().music.Toggle();
}

void StopBoardMusic() {
    if (current) current->music.Stop();
}

bool BoardMusicIntense() {
    // Merely asking creates the object if there is none yet, since the setting lives in its music.
    return Ensure().music.Track() == BoardTrack::Intense;
}

bool BoardMusicMuted() {
    return Ensure().music.Track() == BoardTrack::Off;
}

void SetHoldSilent(bool on) {
    SetDuckFlag(&GameSound::holdSilent, on);
}

void SetVoiceDuck(bool down) {
    SetDuckFlag(&GameSound::hearDuck, down);
}

void PumpSfx(Component& host) {
    GameSound& sound = Ensure();
    // An incomplete pass counts too, as it may have replaced some clips, and this catalog can also
    // name the board tracks. `PumpMusic` waits for a complete one.
    if (sound.library.sounds.Pump(host) != RemoteCatalog::Pass::None) sound.music.FollowLibrary();
}

void PumpMusic(Component& host) {
    GameSound& sound = Ensure();
    if (sound.library.music.Pump(host) == RemoteCatalog::Pass::Complete) sound.music.FollowLibrary();
}

void PushSfxJson(std::string_view text) {
    Ensure().library.sounds.Push(text);
}

void PushMusicJson(std::string_view text) {
    Ensure().library.music.Push(text);
}

}  // namespace ludo::LudoSfx
