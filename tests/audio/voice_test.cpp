#include <functional>
#include <memory>
#include <mutex>

#include "audio/audio_fixture.h"
#include "audio/ludo_sfx.h"
#include "audio/ludo_voice.h"
#include "engine/net/network.h"
#include "engine/platform/desktop_bridge.h"
#include "engine/platform/input.h"
#include "engine/platform/user_profile.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"
#include "session/sign_in.h"

namespace ludo {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr SoundFormat VoiceFormat{.rate = 16000};
constexpr float MusicHz = 300;
constexpr float MusicLevel = 0.46f * 0.5f;

std::string Spoken(char seat, float hz, float seconds) {
    return std::string{seat, 0, 0, 0} + VoiceWav::Wav(Tone(hz, seconds, 0.5f, VoiceFormat)->Samples(), 16000);
}

TEST(VoiceWavTest, WritesAFileThatAnyDecoderReads) {
    const std::string wav = VoiceWav::Wav(std::vector{1.f, -1.f, -1.5f}, 16000);
    EXPECT_EQ(wav.substr(44), "\xFF\x7F\x01\x80\x00\x80"s);
    EXPECT_EQ(wav.substr(0, 44),
              EncodeSound(SoundClip::FromSamples("", {0, 0, 0}, VoiceFormat), SoundFileKind::Wav).substr(0, 44));
    EXPECT_THAT(VoiceWav::Resample({0, 1}, 8000, 16000), ElementsAre(0, 0.5f, 1, 1));
}

TEST(VoiceWavTest, ReadsWhatIsThereAndNothingBeyond) {
    const std::string stereo = EncodeSound(Tone(440, 0.5f, 0.5f, {.channels = 2}), SoundFileKind::Wav);
    const Clip clip = VoiceWav::WavClip(stereo);
    EXPECT_EQ(clip->Format().channels, 1);
    EXPECT_NEAR(Signal(clip).Amplitude(440), 0.5, 0.001);

    const auto patched = [&](std::size_t at, const std::string& bytes) {
        return VoiceWav::WavClip(std::string(stereo).replace(at, bytes.size(), bytes));
    };
    EXPECT_EQ(patched(12, "junk")->Format().rate, 16000);
    EXPECT_FALSE(patched(22, "\0\0"s)) << "no channels";
    EXPECT_FALSE(patched(24, "\x70\x17")) << "6,000 Hz";
    EXPECT_FALSE(patched(40, "\xFF\xFF\xFF\xFF")) << "endless data";
    EXPECT_FALSE(VoiceWav::WavClip(stereo.substr(0, stereo.size() - 1)));
    EXPECT_FALSE(VoiceWav::ReadMessage(Spoken(0, 440, 0)).clip);
    EXPECT_FALSE(VoiceWav::ReadMessage("abc").clip);
}

struct Sheet : Component, VoiceView {
    void PaintKey(bool down) override { keyDown = down; }
    void ShowTalkHold() override { shown = "holding"; }
    void ShowTalkResult(const TalkResult& result) override { shown = result.body; }
    void HideTalk() override { shown = {}; }
    void ShowRow(int seat) override { rows.push_back(seat); }

    bool keyDown = false;
    std::string_view shown;
    std::vector<int> rows;
};

/// A room with steady board music, in which the player's microphone hears 1 kHz.
class VoiceTest : public AudioFixture {
protected:
    void SetUp() override {
        UserProfile::OpenTemporary();
        Input::Reset();
        SignIn::token = "a b";
        ServerAddress::SetBase(server.Origin());
        UseMicrophone(Tone(1000, 1, 0.5f, VoiceFormat));
        AddResource("bgm", Tone(MusicHz, 1));
        LudoSfx::StartBoardMusic();
    }

    /// Says the `greeting`, then keeps the first thing it is sent and hangs up.
    void Serve(Peer& peer) {
        Keep(requests, peer.AcceptSocket());
        for (const std::string& message : greeting) peer.WriteFrame(Peer::Opcode::Binary, message);
        peer.WriteFrame(Peer::Opcode::Text, R"({"type":"ping"})");
        for (Peer::Frame frame = peer.ReadMessage(); frame.opcode != Peer::Opcode::Close; frame = peer.ReadMessage()) {
            if (frame.opcode == Peer::Opcode::Binary) return Keep(takes, frame.payload);
            Keep(pongs, frame.payload);
        }
    }
    void Keep(std::vector<std::string>& list, std::string item) {
        const std::scoped_lock lock(mutex);
        list.push_back(std::move(item));
    }
    /// Waits for the list's item of that index.
    std::string Await(const std::vector<std::string>& list, std::size_t index = 0) {
        StepUntil([&] {
            const std::scoped_lock lock(mutex);
            return index < list.size();
        });
        const std::scoped_lock lock(mutex);
        return list.at(index);
    }

    /// Returns once the whole greeting has been taken in.
    void Join() {
        voice = LudoVoice::Mount(&Object::Create("canvas"), 7, 0);
        sheet = voice->Owner().Add<Sheet>();
        Await(pongs, joins++);
    }
    void UseMicrophone(Clip heard) { sound.UseMicrophone(MicrophoneHearing(std::move(heard))); }
    void Hold(double seconds) {
        voice->Press();
        Listen(seconds);
        voice->Release();
    }
    float Music() { return Listen(0.2).Between(0.1, 0.2).Amplitude(MusicHz) / MusicLevel; }

    Ref<LudoVoice> voice;
    Ref<Sheet> sheet;
    std::size_t joins = 0;
    std::vector<std::string> greeting;
    std::mutex mutex;
    std::vector<std::string> requests, pongs, takes;
    ScriptedServer server{[this](Peer& peer) { Serve(peer); }};
};

TEST_F(VoiceTest, AHoldSilencesTheGameAndSendsWhatWasSaid) {
    Join();
    EXPECT_THAT(Await(requests), testing::HasSubstr("/ws/voice?match=7&token=a+b "));

    voice->Press();
    LudoSfx::Win();
    EXPECT_EQ(Listen(1).Between(0.01, 1).Peak(), 0);
    const VoiceMeter meter = voice->Meter();
    EXPECT_NEAR(meter.level, 0.5, 0.001);
    EXPECT_EQ(meter.bands[3], 1);
    EXPECT_LT(meter.bands[4], 0.01);

    voice->Release();
    const Clip sent = VoiceWav::WavClip(Await(takes));
    EXPECT_EQ(sent->Frames(), 16000);
    EXPECT_NEAR(Signal(sent).Amplitude(1000), 0.5, 0.001);
    EXPECT_EQ(sheet->shown, TalkResults::Sent.body);
    EXPECT_NEAR(Music(), 1, 0.01);
}

TEST_F(VoiceTest, ALongHoldAtAnyRateSendsEightSecondsOfMono) {
    UseMicrophone(Tone(1000, 1, 0.5f, {.rate = 48000, .channels = 2}));
    Join();
    voice->Press();
    Listen(10);
    EXPECT_FALSE(sheet->keyDown);
    const std::string wav = Await(takes);
    EXPECT_EQ(wav.size(), 256'044);
    EXPECT_NEAR(Signal(VoiceWav::WavClip(wav)).Amplitude(1000), 0.5, 0.001);
}

TEST_F(VoiceTest, ATakeThatIsNotSentSaysWhyAndGivesTheSoundBack) {
    /// Is there, and does not start, as when another program holds it.
    struct Busy final : Microphone {
        bool Connected() const override { return true; }
        RateRange Rates() const override { return {}; }
        std::unique_ptr<Recording> Record(int) override { return nullptr; }
    };
    struct Case {
        std::function<std::unique_ptr<Microphone>()> microphone;
        double seconds;
        TalkResult result;
    };
    const auto hearing = [](Clip heard) { return [heard] { return MicrophoneHearing(heard); }; };
    Join();
    for (const Case& each : {Case{hearing(Tone(1000, 1)), 0.29, TalkResults::NotRecorded},
                             Case{hearing(Tone(1000, 1, 0.001f)), 1, TalkResults::NotRecorded},
                             Case{hearing(nullptr), 1, TalkResults::NoMicrophone},
                             Case{[] { return std::make_unique<Busy>(); }, 1, TalkResults::NoMicrophone},
                             Case{[] { return nullptr; }, 1, TalkResults::NoMicrophone}}) {
        sound.UseMicrophone(each.microphone());
        Hold(each.seconds);
        EXPECT_EQ(sheet->shown, each.result.body);
        EXPECT_FALSE(sheet->keyDown);
        EXPECT_NEAR(Music(), 1, 0.01);
    }
}

TEST_F(VoiceTest, LosingTheFocusOrTheDockDiscardsTheTake) {
    Join();
    voice->Press();
    Listen(1);
    Input::Post(FocusEvent{.focused = false});
    Input::BeginFrame();
    voice->Release();
    EXPECT_EQ(sheet->shown, "");

    Input::BeginFrame();
    voice->Press();
    LudoVoice::Close();
    EXPECT_NEAR(Music(), 1, 0.01);
    EXPECT_FALSE(voice);
}

TEST_F(VoiceTest, ThePermissionIsAskedForAndARefusalOpensTheSettings) {
    struct Phone : DesktopBridge {
        bool HasPermission(std::string_view) override { return false; }
        void RequestPermission(std::string_view, std::function<void(PermissionAnswer)> reply) override {
            answer = reply;
        }
        void OpenPermissionSettings() override { ++settingsOpened; }

        std::function<void(PermissionAnswer)> answer;
        int settingsOpened = 0;
    } phone;
    const BridgeOverride onPhone(phone);
    Join();

    Hold(0.5);
    EXPECT_EQ(sheet->shown, TalkResults::ReleasedEarly.body);
    phone.answer(PermissionAnswer::DeniedForGood);
    Scene::Step();
    EXPECT_EQ(sheet->shown, TalkResults::NeedsMicrophone.body);

    voice->Press();
    Scene::Step(61);
    EXPECT_FALSE(voice->Holding());
    EXPECT_EQ(phone.settingsOpened, 2);
    phone.answer(PermissionAnswer::Granted);

    voice->Press();
    phone.answer(PermissionAnswer::Granted);
    Listen(0.5);
    voice->Release();
    EXPECT_TRUE(VoiceWav::WavClip(Await(takes)));
}

TEST_F(VoiceTest, TakesPlayInOrderOverDuckedMusic) {
    greeting = {Spoken(2, 1000, 0.5f), Spoken(3, 500, 10), Spoken(7, 1500, 0.5f), "junk", Spoken(1, 2000, 0.5f)};
    Join();
    const Signal heard = Listen(2);
    EXPECT_NEAR(heard.Between(0, 0.5).Amplitude(1000), 0.5, 0.03);
    EXPECT_NEAR(heard.Between(0.5, 1).Amplitude(1500), 0.5, 0.04);
    EXPECT_NEAR(heard.Between(1, 1.5).Amplitude(2000), 0.5, 0.05);
    EXPECT_NEAR(heard.Between(0.1, 1.5).Amplitude(MusicHz), 0.3 * MusicLevel, 0.002);
    EXPECT_NEAR(heard.Between(1.6, 2).Amplitude(MusicHz), MusicLevel, 0.002);
    EXPECT_THAT(sheet->rows, ElementsAre(2, -1, 1));
}

TEST_F(VoiceTest, SwitchingOffKeepsWaitingTakesAndMutingDropsThem) {
    greeting = {Spoken(1, 1000, 1), Spoken(2, 1500, 1), Spoken(3, 2000, 1)};
    Join();
    LudoVoice::SetLive(false);
    EXPECT_NEAR(Music(), 1, 0.01);
    LudoVoice::SetLive(true);
    EXPECT_GT(Listen(0.2).Amplitude(1500), 0.4);

    voice->ToggleMute();
    voice->ToggleMute();
    EXPECT_NEAR(Listen(0.2).Between(0.1, 0.2).Peak(), MusicLevel, 0.002);

    voice->ToggleMute();
    Join();
    EXPECT_TRUE(voice->Muted());
    EXPECT_NEAR(Listen(0.2).Peak(), MusicLevel, 0.002);
}

TEST_F(VoiceTest, ComesBackAfterALossAndFollowsARematch) {
    Join();
    Hold(0.5);
    Await(takes);
    ASSERT_TRUE(StepUntil([&] {
        Scene::Step(0.05);
        return server.Connections() == 2;
    }));
    Await(pongs, 1);

    LudoVoice::Rebind(8, 1);
    EXPECT_THAT(Await(requests, 2), testing::HasSubstr("match=8&"));
    Await(pongs, 2);
    Hold(0.5);
    EXPECT_TRUE(VoiceWav::WavClip(Await(takes, 1)));

    ServerAddress::SetBase("http://127.0.0.1:1");
    LudoVoice::Rebind(9, 1);
    WaitForNetwork();
    Hold(0.5);
    EXPECT_TRUE(StepUntil([&] { return sheet->shown == TalkResults::NotSent.body; }));
}

}  // namespace
}  // namespace ludo
