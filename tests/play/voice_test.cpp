/*
 * Tests talking at the table from both ends: the held key records an artificial microphone and the
 * take reaches a rival's channel, while a rival's clip plays in the game and marks the speaker's
 * row. Speech is a pure tone of SpokenHz, so its amplitude in a capture tells it from the game's
 * own sound. A capture lasts as long as Listen lets the game run, so whatever is to be heard must
 * start before it.
 */
#include "audio/ludo_voice.h"
#include "audio/voice/voice_wav.h"
#include "engine/canvas/label.h"
#include "play/table_play.h"
#include "scripted_server/scripted_server.h"
#include "sound_probe/sound_probe.h"

namespace ludo {
namespace {

/// Well clear of the notes of the music.
constexpr float SpokenHz = 1000;

class VoicePlayTest : public TablePlay {
protected:
    SoundSystem& Sound() { return game->GetEngine().Sound(); }
    void UseMicrophone(float amplitude) {
        // Twelve seconds of tone outlast the longest hold below, which is 10.
        Sound().UseMicrophone(MicrophoneHearing(Tone(SpokenHz, 12, amplitude, {.rate = 16000})));
    }
    ScriptedChannel Channel(int seat) {
        // The target ends in an ampersand because the player's Listen appends token= to it.
        return Rival(seat).Listen(fmt::format("/ws/voice?match={}&", Rival(seat).match));
    }

    Signal Listen(double seconds) {
        Sound().StartCapture();
        game->Wait(seconds);
        return Signal{Sound().StopCapture()};
    }
    /// Holds the talk key, and gives what the game sounded like meanwhile.
    Signal Hold(double seconds) {
        const Vec2 key = game->Aim("语音键");
        game->Touch(PointerEvent::Action::Down, 1, key);
        Signal heard = Listen(seconds);
        Snap("voice-hold");
        game->Touch(PointerEvent::Action::Up, 1, key);
        game->Frames(2);
        return heard;
    }
    static Signal NextTake(ScriptedChannel& channel) {
        // A WAV header holds the letters WAVE, so Await passes over messages without them.
        return Signal{VoiceWav::ReadMessage(channel.Await("WAVE")).clip};
    }

    /// The rival speaks for a second.
    void ExpectHeard(int seat, const std::string& shot) {
        SCOPED_TRACE(shot);
        ScriptedChannel channel = Channel(seat);
        channel.Send(
            {.data = VoiceWav::Wav(Tone(SpokenHz, 1, 0.5f, {.rate = 16000})->Samples(), 16000), .binary = true});
        ASSERT_TRUE(StepUntil([] { return LudoVoice::Current()->Talking(); }));
        EXPECT_GT(Listen(0.5).Amplitude(SpokenHz), 0.4f);
        EXPECT_THAT(SpeakingRowWords(), testing::Contains(testing::HasSubstr(std::string{SeatWords[seat]})));
        Snap(shot);
        // Listen has used half of the one-second clip; another second carries the game past its
        // end, and the mark must be gone.
        game->Wait(1);
        EXPECT_THAT(SpeakingRowWords(), testing::IsEmpty());
    }
    /// The texts of the row that shows the speaker's horn.
    static std::vector<std::string> SpeakingRowWords() {
        std::vector<std::string> words;
        const Object* arc = Scene::Find("弧");
        for (const VisibleLabel& shown : Ui::VisibleLabels()) {
            // The row is the arc's grandparent, so a label belongs to it when its owner is
            // somewhere under that object. With no arc in the scene the list stays empty.
            if (arc && shown.label->Owner().IsUnder(*arc->Parent()->Parent())) words.push_back(shown.text);
        }
        return words;
    }
};

TEST_F(VoicePlayTest, AHeldKeySilencesTheGameAndTheOthersHearIt) {
    SitDown();
    Begin();
    UseMicrophone(0.5f);
    ScriptedChannel red = Channel(Seat::Red);
    EXPECT_GT(Listen(1).Peak(), 0.05f);

    // The first tenth of a second is left out, to let the game's sound stop; after that the
    // capture must be exactly silent.
    EXPECT_EQ(Hold(2).Between(0.1, 2).Peak(), 0);
    EXPECT_TRUE(Robot::Shows("已发送"));
    Snap("voice-sent");
    const Signal take = NextTake(red);
    EXPECT_NEAR(take.End(), 2, 0.1);
    EXPECT_GT(take.Amplitude(SpokenHz), 0.4f);
    EXPECT_LT(Listen(2).Amplitude(SpokenHz), 0.02f) << "an echo";

    Hold(10);
    // A hold of 10 seconds yields a take of about 8, the length at which a recording is cut.
    EXPECT_NEAR(NextTake(red).End(), 8, 0.05);
    UseMicrophone(0);
    Hold(1);
    EXPECT_TRUE(Robot::Shows("没录上"));
    Sound().UseMicrophone(nullptr);
    Hold(0.2);
    EXPECT_TRUE(Robot::Shows("没找到麦克风")) << "the desktop asks for no permission";
}

TEST_F(VoicePlayTest, WithoutAMicrophoneTheKeySaysSoForAsLongAsItIsHeldAndAfter) {
    constexpr std::string_view NoMicrophone = "没找到麦克风";
    StartPractice();
    const Vec2 key = game->Aim("语音键");
    game->Touch(PointerEvent::Action::Down, 1, key);
    EXPECT_TRUE(Robot::Shows(NoMicrophone)) << "pressed";
    game->Wait(1.5);
    EXPECT_TRUE(Robot::Shows(NoMicrophone)) << "held";
    Snap("voice-no-microphone");
    game->Touch(PointerEvent::Action::Up, 1, key);
    game->Wait(1);
    EXPECT_TRUE(Robot::Shows(NoMicrophone)) << "let go";
    // The words are still up 1 second after the release and must be gone at 1.5.
    game->Wait(0.5);
    EXPECT_FALSE(Robot::Shows(NoMicrophone));

    // A press that goes on past the card's time, then a quick one: each says it from its press to after it ends.
    game->Touch(PointerEvent::Action::Down, 1, key);
    game->Wait(3);
    EXPECT_TRUE(Robot::Shows(NoMicrophone));
    game->Touch(PointerEvent::Action::Up, 1, key);
    game->Wait(2);
    game->Tap("语音键");
    EXPECT_TRUE(Robot::Shows(NoMicrophone));
}

TEST_F(VoicePlayTest, ASpeakerIsHeardAndMarkedInTheRoomOnTheBoardAndAfterARematch) {
    SitDown();
    Begin();
    ExpectHeard(Seat::Red, "voice-board");
    TapSetting("返回房间");
    game->WaitFor("进入棋局");
    game->Frames(2);
    ExpectHeard(Seat::Green, "voice-room");
    game->Tap("进入棋局");
    AwaitBoard();
    Finish();
    Rematch();
    // Rematch has refreshed the rivals' match, so Channel names the new match and not the finished
    // one.
    ExpectHeard(Seat::Blue, "voice-rematch");

    TapSetting("喇叭");
    Snap("voice-muted");
    EXPECT_TRUE(LudoVoice::Current()->Muted());
}

TEST_F(VoicePlayTest, VoiceReturnsAfterTheServerHasRestarted) {
    SitDown();
    Begin();
    game->StopServer();
    game->Wait(1);
    game->StartServer();
    // The restart has called the match off.
    game->WaitFor("创建房间");
    // The rivals go on with the tokens they had before the restart, and their connections reopen
    // on the next request. A stake of 0 skips SetStake.
    SeatAll(0);
    Begin();
    ExpectHeard(Seat::Red, "voice-restarted");
}

}  // namespace
}  // namespace ludo
