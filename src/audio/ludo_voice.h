#pragma once

#include <optional>
#include <string>
#include <vector>

#include "audio/voice/voice_notes.h"
#include "audio/voice/voice_playback.h"
#include "audio/voice/voice_take.h"
#include "audio/voice/voice_view.h"
#include "engine/core/object.h"
#include "session/channel.h"

namespace ludo {

/// Push-to-talk for one match: records the player's takes, sends them to the room, and plays those of the others.
/// It draws nothing. The dock adds a `VoiceView` component to its object, and calls it from the keys:
///
///     if (LudoVoice* voice = LudoVoice::Mount(&canvas, matchId, seat)) voice->Owner().Add<VoiceDock>(*voice);
class LudoVoice final : public Component {
public:
    using Note = VoiceNote;

    /// Replaces the current one with a new one, on a last child "喊话层" of `parent`, and joins the match's channel.
    /// Without a parent or a match there is none afterwards. `seat` is -1 for a viewer who is not seated.
    static LudoVoice* Mount(Object* parent, int matchId, int seat);
    static void Close();
    static LudoVoice* Current();

    // These do nothing while none is mounted.

    /// Allows or forbids talking and playback. Takes that arrive meanwhile wait.
    static void SetLive(bool live);
    /// Moves to the channel of a rematch. The same match again changes only the seat.
    static void Rebind(int matchId, int seat);

    /// An announcement of a take, from the match channel. It starts no playback.
    static void Hear(int seq, int seat, std::string player);

    /// The talk key goes down: the game falls silent and the microphone records, for at most 8 s.
    void Press();
    /// The talk key comes up: the take is sent, unless it came up because the window lost the focus.
    void Release();
    bool Holding() const { return holding; }
    /// The talk key is still down after a press whose take could not start. What stopped it stays said meanwhile.
    bool HeldInVain() const { return unstarted.has_value(); }
    /// For the talk sheet, every frame of a hold.
    VoiceMeter Meter() const { return take ? take->Meter() : VoiceMeter::Measure({}, 1); }

    /// Stops and drops the others' takes, or lets them play again. The choice is stored.
    void ToggleMute();
    bool Muted() const { return muted; }
    /// Somebody's take is playing.
    bool Talking() const { return playback.Talking(); }
    bool ButtonsOn() const { return buttonsOn; }

private:
    void Wake() override;
    void Update() override;
    void OnDisable() override;

    VoiceView& View() const;
    void OpenLive(int match);
    void TakeLive();
    Task BeginMic();
    void LetGo();
    void FinishHold(bool send);
    Task SendLive(std::string wav);

    int matchId = 0;
    int mySeat = -1;
    bool buttonsOn = true;
    bool muted = false;
    bool holding = false;

    /// Why the take of the press that still holds the key could not start; said again when the key comes up.
    std::optional<TalkResult> unstarted;
    TaskHandle micStart;
    std::optional<VoiceTake> take;
    Channel channel{{.reconnect = true, .pause = 0.4}};
    VoicePlayback playback;
    VoiceNotes notes;
};

}  // namespace ludo
