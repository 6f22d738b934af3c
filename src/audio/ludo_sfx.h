#pragma once

#include <string_view>

namespace ludo {

class Component;

/// Every sound of the game but voice messages. Nothing here waits or fails. A cue plays the server's clip of its id,
/// else the recorded one among the resources, else a synthesized one.
namespace LudoSfx {

// Cues

/// Any key is tapped.
void Ui();
/// The 3D roll button is pressed.
void RollPress();
/// A piece steps one cell.
void Hop();
/// A colour jump.
void Jump();
/// A shortcut flight.
void Fly();
/// A capture; on the India board also a shot or a strike.
void Capture();
void Missile();
void Boom();
/// A piece bounces back in its runway.
void Bounce();
/// A take-off.
void Ascend();
/// A throw leaves no move.
void Pass();
void YourTurn();
void Ready();
void Sit();
void MatchStart();
void Win();
void Lose();
void Coin();
/// A chime together with `Coin`.
void GuessWin();
/// The title of the login intro appears.
void TitlePop();

// The die

/// A throw starts: the rattle loops for at most 2.6 s, or a recorded throw plays once, whole.
void BeginDiceRattle();
/// Every frame of a throw.
void TickDiceRattle();
/// The die settles.
void DiceLand();
/// The die is halted. A recorded throw plays on.
void StopDiceRattle();

// Music

/// The tune of the login intro, once, in place of any music.
void Splash();
/// Starts the music of the current setting, unless that is playing already.
void StartBoardMusic();
/// Moves the setting on from intense to soft to off, and starts that music afresh. The setting is not stored.
void ToggleBoardMusic();
/// Also ends the splash.
void StopBoardMusic();
bool BoardMusicIntense();
/// Only the music is off: cues go on.
bool BoardMusicMuted();

// Making room for voices

/// While the talk key is held the game is silent.
void SetHoldSilent(bool on);
/// While a voice message plays the game is at 0.3 of its level.
void SetVoiceDuck(bool down);

// The server's catalogs of sounds and of board music

/// Call both every frame. They poll every 4 s and download what has changed, in tasks that run on `host`.
void PumpSfx(Component& host);
void PumpMusic(Component& host);
/// Both take a whole message or reply. A text that is no such catalog changes nothing.
void PushSfxJson(std::string_view text);
void PushMusicJson(std::string_view text);

}  // namespace LudoSfx

}  // namespace ludo
