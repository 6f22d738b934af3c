/*
 * Runs the voice dock against a scripted socket server that sends two takes of a second each, one
 * from red and one from a speaker without a seat. The first three tests follow the horn on red's
 * row, the pulse of the horn key, muting, and a held voice key. The last uses the guess panel's
 * fixture to check that a dock's keys in the settings sheet leave with it.
 */
#include "guess/voice_dock.h"

#include "audio/voice/voice_wav.h"
#include "guess/guess_fixture.h"
#include "sound_probe/sound_probe.h"

namespace ludo {
namespace {

/// A waiting room in which red, and then somebody without a seat, speak for a second each.
class VoiceDockTest : public EngineTest {
protected:
    VoiceDockTest() {
        LudoLang::Choose(LudoLang::SourceCode);
        ServerAddress::SetBase(server.Origin());
        VoiceDock::BindRow(2, row.Area());
        VoiceDock::OpenRoom(canvas.Owner(), 7, 0);
    }

    static void Serve(Peer& peer) {
        peer.AcceptSocket();
        const std::string wav = VoiceWav::Wav(Tone(440, 1, 0.5f, {.rate = 16000})->Samples(), 16000);
        // Four bytes go before the sound, the first being the speaker's seat: 2 has its row bound
        // by the constructor, 7 has none.
        for (const char seat : {2, 7}) peer.WriteFrame(Peer::Opcode::Binary, std::string{seat, 0, 0, 0} + wav);
        peer.AwaitHangUp();
    }

    Image& DockKey(const std::string& name) { return *canvas.Owner().Find("喊话层/语音条/" + name)->Get<Image>(); }
    bool RowHasHorn() { return row.Owner().Find("喇叭"); }

    ScriptedServer server{Serve};
    Canvas& canvas = Kit::Screen(nullptr, "画布", 0);
    Image& row = Kit::Plate(canvas, "座位", Place::At(100, 100, 400, 100), Color{0.2f, 0.3f, 0.5f});
};

TEST_F(VoiceDockTest, TheSpeakersRowShowsAHornOrElseTheHornKeyPulses) {
    ASSERT_TRUE(StepUntil([&] { return RowHasHorn(); }));
    robot.Wait(0.3);
    Snapshot(robot, "voice-row-horn");
    const Object& hornKey = DockKey("喇叭").Owner();
    EXPECT_EQ(hornKey.LocalScale().x, 1);

    // Once red's take ends the horn leaves the row, and the speaker from seat 7 makes the key
    // pulse instead. That take is over 1.1 s later, and the scale is back at 1.
    ASSERT_TRUE(robot.WaitUntil(2, [&] { return !RowHasHorn(); }));
    ASSERT_TRUE(StepUntil([] { return LudoVoice::Current()->Talking(); }));
    EXPECT_TRUE(robot.WaitUntil(1, [&] { return hornKey.LocalScale().x > 1.1f; }));
    robot.Wait(1.1);
    EXPECT_EQ(hornKey.LocalScale().x, 1);
}

TEST_F(VoiceDockTest, ATapOnTheRowsHornMutesTheNextDockToo) {
    ASSERT_TRUE(StepUntil([&] { return RowHasHorn(); }));
    robot.Tap(*row.Owner().Find("喇叭"));
    EXPECT_FALSE(RowHasHorn());

    // This opens a new dock, so the mute has to outlive the one that was tapped.
    VoiceDock::OpenRoom(canvas.Owner(), 7, 0);
    robot.Frames();
    EXPECT_TRUE(DockKey("喇叭").Owner().Find("静音线")->ActiveInHierarchy());
    Snapshot(robot, "voice-muted");
}

TEST_F(VoiceDockTest, AHoldLastsUntilTheFingerLiftsAndKeepsTheKeysArt) {
    engine.Sound().UseMicrophone(MicrophoneHearing(Tone(1000, 2, 0.5f, {.rate = 16000})));
    const SpritePtr art = DockKey("语音键").GetSprite();
    robot.Touch(PointerEvent::Action::Down, 1, robot.Aim("语音键"));
    // The finger slides away from where it went down, and the recording must go on until it lifts.
    robot.Touch(PointerEvent::Action::Move, 1, {50, 300});
    robot.Wait(1);
    EXPECT_TRUE(Robot::Shows("格子在跳，话筒已经听到了"));
    Snapshot(robot, "voice-holding");

    robot.Touch(PointerEvent::Action::Up, 1, {50, 300});
    EXPECT_TRUE(Robot::Shows("已发送"));
    Snapshot(robot, "voice-sent");
    EXPECT_EQ(DockKey("语音键").GetSprite(), art);
    EXPECT_EQ(DockKey("语音键").GetColor(), Color::White);
    robot.Wait(1.4);
    EXPECT_THAT(Robot::Texts(), testing::IsEmpty());
}

TEST_F(GuessFixture, SeatedVoiceKeysGoWithTheirDock) {
    UiRect& sheet = Kit::Node(canvas, "设置", Place::At(100, 100, 450, 800));
    guess->SetExtras(sheet, sheet.Owner());
    // The second Open must take the first dock's keys out of the sheet, or 语音 would be counted
    // twice.
    for (int opened = 0; opened < 2; ++opened) VoiceDock::Open(canvas.Owner(), 7, 0);
    robot.Frames();
    EXPECT_EQ(std::ranges::count(Robot::Texts(), "语音"), 1);
    EXPECT_TRUE(sheet.Owner().Find("喇叭"));

    VoiceDock::Open(canvas.Owner(), 0, 0);
    robot.Frames();
    EXPECT_FALSE(Robot::Shows("语音"));
    EXPECT_FALSE(sheet.Owner().Find("喇叭"));
}

}  // namespace
}  // namespace ludo
