/*
 * Looks a key up in a table of recipes and wraps the matching generator in a clip whose samples
 * are computed later. The clip's length is given up front from the recipe's seconds, while the
 * noise is seeded from the key, so renaming a key changes how its sound comes out.
 */
#include "audio/synth/synth.h"

#include <algorithm>

#include "audio/synth/effects.h"
#include "audio/synth/tunes.h"

namespace ludo::Synth {
namespace {

struct Recipe {
    std::string_view key;
    const char* clipName;
    float seconds;
    // A plain function pointer, so the table's lambdas can't capture; they only fix or drop
    // arguments.
    Buffer (*generate)(Rng& rng, float seconds);
};

constexpr Recipe PlainClick{"", "click", 0.04f, [](Rng& rng, float seconds) { return Click(rng, seconds, 0.4f); }};

// "hop" and "sit" share a generator but differ in length and seed. The two tunes ignore `seconds`
// and size themselves, so their rows must carry the same constants.
constexpr Recipe Recipes[] = {
    {"ui", "click", 0.035f, [](Rng& rng, float seconds) { return Click(rng, seconds, 0.55f); }},
    {"press", "click", 0.055f, [](Rng& rng, float seconds) { return Click(rng, seconds, 0.9f); }},
    {"rattle", "rattle", 0.62f, DiceRoll},
    {"land", "land", 0.22f, DiceSettle},
    {"hop", "token", 0.055f, Token},
    {"sit", "token", 0.07f, Token},
    {"jump", "jump", 0.16f, TokenJump},
    {"fly", "whoosh", 0.38f, [](Rng& rng, float seconds) { return Whoosh(rng, seconds, 0.55f); }},
    {"capture", "knock", 0.22f, Knock},
    {"missile", "missile", 0.42f, MissileWhoosh},
    {"boom", "boom", 0.38f, BoomHit},
    {"bounce", "rubber", 0.2f, [](Rng&, float seconds) { return Rubber(seconds); }},
    {"ascend", "rocket", 1.45f, Rocket},
    {"pass", "dull", 0.09f, [](Rng&, float seconds) { return Dull(seconds); }},
    {"turn", "chime", 0.18f, [](Rng&, float seconds) { return Chime(seconds, 740, 988); }},
    {"ready", "chime", 0.12f, [](Rng&, float seconds) { return Chime(seconds, 660, 880); }},
    {"win", "fanfare", 0.7f, [](Rng&, float seconds) { return Fanfare(seconds); }},
    {"start", "fanfare", 0.55f, [](Rng&, float seconds) { return Fanfare(seconds); }},
    {"lose", "descend", 0.4f, [](Rng&, float seconds) { return Descend(seconds); }},
    {"coin", "coin", 0.16f, Coin},
    {"guesswin", "guesswin", 0.55f, [](Rng&, float seconds) { return GuessChime(seconds); }},
    {"splash", "splash", SplashSeconds, [](Rng& rng, float) { return SplashTune(rng); }},
    {"bgm", "bgm", BoardSeconds, [](Rng& rng, float) { return BoardTune(rng); }},
};

/// From the key's FNV-1a hash.
std::uint32_t SeedOf(std::string_view key) {
    std::uint32_t hash = 2166136261;
    // Bytes are read as unsigned, so characters above 127 hash alike on every platform. The
    // product wraps at 32 bits.
    for (const unsigned char byte : key) hash = (hash ^ byte) * 16777619;
    return hash * 17 + 91;
}

}  // namespace

Clip Make(std::string_view key) {
    const Recipe* found = std::ranges::find(Recipes, key, &Recipe::key);
    const Recipe recipe = found != std::end(Recipes) ? *found : PlainClick;
    // The closure owns a copy of the recipe and the finished seed, not the key, whose text may be
    // gone by the time it runs.
    return SoundClip::Deferred(recipe.clipName, N(recipe.seconds), {.rate = Rate}, [recipe, seed = SeedOf(key)] {
        Rng rng(seed);
        return recipe.generate(rng, recipe.seconds);
    });
}

}  // namespace ludo::Synth
