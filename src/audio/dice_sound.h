#pragma once

#include "audio/sound_library.h"
#include "engine/sound/sound_source.h"

namespace ludo {

/// The sound of a throw: a recording that plays once, landing and all, or else a rattle that loops until the die rests.
class DiceSound {
public:
    explicit DiceSound(SoundLibrary& clips) : library(clips) {}

    /// A throw during the rattle prolongs it.
    void Begin();
    /// Ends a rattle that has gone on for too long.
    void Tick();
    /// Ends the throw. After a synthesized one the landing is still to be played.
    SoundOrigin Land();
    /// Never cuts a recording.
    void StopRattle();

    void SetDuck(float factor);

private:
    void SetLoopLevel(float level);

    SoundLibrary& library;
    SoundSource loop;
    SoundOrigin origin = SoundOrigin::Synthesized;
    double diceRattleUntil = 0;
    float loopLevel = 1;
    float duck = 1;
};

}  // namespace ludo
