#pragma once

#include "audio/synth/synth.h"

/// The short effects. Each gives `N(seconds)` samples.
namespace ludo::Synth {

Buffer Click(Rng& rng, float seconds, float amp);
/// Seven knocks at random times over a fluttering hiss; made to be looped.
Buffer DiceRoll(Rng& rng, float seconds);
/// A low knock, and a higher one 70 ms later.
Buffer DiceSettle(Rng& rng, float seconds);
/// A piece set down on the board.
Buffer Token(Rng& rng, float seconds);
Buffer TokenJump(Rng& rng, float seconds);
Buffer Whoosh(Rng& rng, float seconds, float amp);
/// Its first moments may exceed 1; the mixer clamps what is left of that.
Buffer Knock(Rng& rng, float seconds);
Buffer MissileWhoosh(Rng& rng, float seconds);
Buffer BoomHit(Rng& rng, float seconds);
/// A falling boing.
Buffer Rubber(float seconds);
/// A take-off: a thump, a rising roar, and at last a high ring.
Buffer Rocket(Rng& rng, float seconds);
Buffer Dull(float seconds);
/// Two tones, 60 ms apart.
Buffer Chime(float seconds, float firstHz, float secondHz);
/// A major arpeggio.
Buffer Fanfare(float seconds);
/// A sagging tone.
Buffer Descend(float seconds);
Buffer Coin(Rng& rng, float seconds);
/// A quick, bright arpeggio.
Buffer GuessChime(float seconds);

}  // namespace ludo::Synth
