#pragma once

#include <array>
#include <string_view>

/// The names under which the server's catalogs replace the game's sounds. A file of the server's `sfx/` folder is named
/// after one of `Sounds`, one of `music/` after one of `Music`, and each catalog hands its files to the game under
/// these names. The game asks for every sound by one of them, and the server uses no file named otherwise.
namespace ludo::SoundNames {

// The cues, one each.
constexpr std::string_view Ui = "ui";
constexpr std::string_view Press = "press";
constexpr std::string_view Hop = "hop";
constexpr std::string_view Jump = "jump";
constexpr std::string_view Fly = "fly";
constexpr std::string_view Capture = "capture";
constexpr std::string_view Missile = "missile";
constexpr std::string_view Boom = "boom";
constexpr std::string_view Bounce = "bounce";
constexpr std::string_view Ascend = "ascend";
constexpr std::string_view Pass = "pass";
constexpr std::string_view Turn = "turn";
constexpr std::string_view Ready = "ready";
constexpr std::string_view Sit = "sit";
constexpr std::string_view Match = "match";
constexpr std::string_view Win = "win";
constexpr std::string_view Lose = "lose";
constexpr std::string_view Coin = "coin";
constexpr std::string_view Guess = "guess";
constexpr std::string_view Title = "title";

/// The die's rattle, and the title's splash.
constexpr std::string_view Dice = "dice";
constexpr std::string_view Splash = "splash";
/// The two board tracks, which either catalog may give.
constexpr std::string_view Tense = "tense";
constexpr std::string_view Soft = "soft";

/// What the sound catalog may name.
constexpr std::array Sounds = {Ui,    Press, Hop,   Jump, Fly,  Capture, Missile, Boom,  Bounce, Ascend, Pass,  Turn,
                               Ready, Sit,   Match, Win,  Lose, Coin,    Guess,   Title, Dice,   Splash, Tense, Soft};
/// What the music catalog may name.
constexpr std::array Music = {Tense, Soft};

}  // namespace ludo::SoundNames
