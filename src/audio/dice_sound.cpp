/*
 * Sounds a dice roll from Begin to Land, with a recording if the library has one and a looped
 * rattle otherwise. Tick has to be called regularly, as it ends a rattle whose Land never comes.
 */
#include "audio/dice_sound.h"

#include <utility>

#include "audio/names/sound_names.h"
#include "engine/core/clock.h"

namespace ludo {
namespace {

constexpr float RattleLevel = 0.42f;
constexpr double LongestRattle = 2.6;

}  // namespace

void DiceSound::Begin() {
    if (const Clip recorded = library.ClipNamed(SoundNames::Dice, "dice")) {
        origin = SoundOrigin::Recorded;
        SetLoopLevel(1);
        loop.Play(recorded);
        return;
    }

    const Clip rattle = library.Get("rattle");
    origin = SoundOrigin::Synthesized;
    SetLoopLevel(RattleLevel);
    // A second Begin during a rattle lets it run on and only moves its end to 2.6 seconds from
    // now.
    if (loop.PlayingClip() != rattle) loop.Play(rattle, Playback::Loop);
    diceRattleUntil = Clock::RealNow() + LongestRattle;
}

void DiceSound::Tick() {
    if (Clock::RealNow() > diceRattleUntil) StopRattle();
}

SoundOrigin DiceSound::Land() {
    StopRattle();
    return std::exchange(origin, SoundOrigin::Synthesized);
}

void DiceSound::StopRattle() {
    // A recording is not cut off here, so it rings out past Land.
    if (loop.PlayingClip() == library.Get("rattle")) loop.Stop();
}

void DiceSound::SetDuck(float factor) {
    duck = factor;
    SetLoopLevel(loopLevel);
}

void DiceSound::SetLoopLevel(float level) {
    loopLevel = level;
    loop.SetVolume(duck * level);
}

}  // namespace ludo
