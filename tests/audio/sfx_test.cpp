#include <atomic>

#include "audio/audio_fixture.h"
#include "audio/ludo_sfx.h"
#include "audio/synth/synth.h"
#include "engine/core/utf.h"
#include "engine/net/network.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"

namespace ludo {
namespace {

using SfxTest = AudioFixture;

float PeakOf(std::string_view key) {
    return Signal(Synth::Make(key)).Peak();
}

TEST_F(SfxTest, ACueIsSynthesizedAtItsOwnVolumeUnlessItIsRecorded) {
    LudoSfx::MatchStart();
    EXPECT_NEAR(Listen(1).Peak(), 0.55 * PeakOf("start"), 0.001);

    AddResource("match", Tone(1000, 0.2f));
    LudoSfx::MatchStart();
    EXPECT_NEAR(Listen(0.2).Amplitude(1000), 0.5, 0.005);

    Scene::Find("飞行棋音效")->SetActive(false);
    LudoSfx::GuessWin();
    const Signal won = Listen(0.1);
    EXPECT_GT(won.Amplitude(880), 0.1);
    EXPECT_GT(won.Amplitude(1860), 0.05);
}

TEST_F(SfxTest, AThrowRattlesUntilItLandsOrTimeRunsOut) {
    LudoSfx::BeginDiceRattle();
    EXPECT_NEAR(Listen(2).Between(1.3, 2).Peak(), 0.42 * PeakOf("rattle"), 0.001);
    LudoSfx::DiceLand();
    const Signal landing = Listen(1);
    EXPECT_GT(landing.Between(0, 0.07).Amplitude(110), 0.2);
    EXPECT_NEAR(landing.End(), 0.22, 0.001);

    LudoSfx::BeginDiceRattle();
    Listen(2.5);
    LudoSfx::TickDiceRattle();
    EXPECT_GT(Listen(0.2).Peak(), 0);
    LudoSfx::TickDiceRattle();
    EXPECT_EQ(Listen(0.2).Peak(), 0);
}

TEST_F(SfxTest, ARecordedThrowIsNeverCutAndLeavesNothingBehind) {
    AddResource("dice", Tone(1000, 1));
    LudoSfx::BeginDiceRattle();
    LudoSfx::StopDiceRattle();
    LudoSfx::DiceLand();
    const Signal whole = Listen(1);
    EXPECT_NEAR(whole.Amplitude(1000), 0.5, 0.005);
    EXPECT_NEAR(whole.Peak(), 0.5, 0.005);

    // A halted throw never lands; the rattle after it must still end at its own landing.
    LudoSfx::BeginDiceRattle();
    std::filesystem::remove_all(assets.Path() / "DuviduZazud");
    LudoSfx::BeginDiceRattle();
    LudoSfx::DiceLand();
    EXPECT_NEAR(Listen(1).End(), 0.22, 0.001);
}

TEST_F(SfxTest, TheMusicKeyCyclesIntenseSoftAndSilentWhileCuesGoOn) {
    const Signal tune(Synth::Make("bgm"));
    LudoSfx::StartBoardMusic();
    EXPECT_NEAR(Listen(0.5).Peak(), 0.46 * tune.Between(0, 0.5).Peak(), 0.001);
    LudoSfx::StartBoardMusic();
    EXPECT_NEAR(Listen(0.5).Peak(), 0.46 * tune.Between(0.5, 1).Peak(), 0.001);

    LudoSfx::ToggleBoardMusic();
    EXPECT_NEAR(Listen(0.5).Peak(), 0.34 * tune.Between(0, 0.5).Peak(), 0.001);

    LudoSfx::ToggleBoardMusic();
    EXPECT_TRUE(LudoSfx::BoardMusicMuted());
    LudoSfx::StartBoardMusic();
    LudoSfx::YourTurn();
    EXPECT_NEAR(Listen(0.5).End(), 0.18, 0.001);

    AddResource("bgm2", Tone(600, 0.1f));
    LudoSfx::ToggleBoardMusic();
    EXPECT_TRUE(LudoSfx::BoardMusicIntense());
    EXPECT_NEAR(Listen(0.5).Amplitude(600), 0.46 * 0.5, 0.005);
}

/// Serves a 1 kHz WAV file, a 600 Hz MPEG file and the two catalogs.
class CatalogTest : public AudioFixture {
protected:
    void SetUp() override { ServerAddress::SetBase(server.Origin()); }

    void Serve(Peer& peer) {
        const std::string request = peer.ReadRequest();
        const auto answer = [&](std::string_view body) { peer.Respond(200, body, "Connection: close\r\n"); };
        if (Contains(request, "/api/sfx?t=")) return answer(published ? Sounds("/a.WAV?v=2") : "{}");
        if (Contains(request, "/api/board-music?t=")) return answer(published ? Music() : "broken");
        ++downloads;
        answer(Contains(request, "/a.WAV") ? wav : Contains(request, "/b.mp3") ? mpeg : "no sound");
    }

    std::string Sounds(std::string_view path) const {
        return fmt::format(R"({{"items":[null,{{"id":"turn","url":"{}{}"}}]}})", server.Origin(), path);
    }
    std::string Music() const { return fmt::format(R"({{"soft":{{"url":"{}/b.mp3","v":5}}}})", server.Origin()); }

    /// Pumps, with the clock standing still, until `done` holds.
    bool PumpUntil(const std::function<bool()>& done) {
        return StepUntil([&] {
            LudoSfx::PumpSfx(host);
            LudoSfx::PumpMusic(host);
            return done();
        });
    }
    /// What the next 0.1 s sound like; the clock stands still, so no poll falls due.
    Signal Sample() {
        sound.StartCapture();
        sound.Advance(0.1);
        return Signal(sound.StopCapture());
    }
    bool TurnIsTheDownloadedOne() {
        sound.Advance(1);
        LudoSfx::YourTurn();
        return Sample().Amplitude(1000) > 0.45;
    }

    const std::string wav = EncodeSound(Tone(1000, 0.2f), SoundFileKind::Wav);
    const std::string mpeg = EncodeSound(Tone(600, 1), SoundFileKind::Mpeg);
    std::atomic<bool> published = false;
    std::atomic<int> downloads = 0;
    Component& host = Object::Create("host").Add<Component>();
    ScriptedServer server{[this](Peer& peer) { Serve(peer); }};
};

TEST_F(CatalogTest, PolledSoundsReplaceTheSynthesizedOnesUntilTheyAreRemoved) {
    const auto musicIsTheDownloadedOne = [&] { return Sample().Amplitude(600) > 0.2; };
    published = true;
    LudoSfx::StartBoardMusic();
    ASSERT_TRUE(PumpUntil(musicIsTheDownloadedOne));
    ASSERT_TRUE(PumpUntil([&] { return TurnIsTheDownloadedOne(); }));

    LudoSfx::PushSfxJson(Sounds("/a.WAV?v=2"));
    LudoSfx::PushSfxJson(R"({"items":7})");
    LudoSfx::PushMusicJson("{");
    EXPECT_TRUE(PumpUntil([&] { return WaitForNetwork(); }));
    EXPECT_TRUE(TurnIsTheDownloadedOne());
    EXPECT_TRUE(PumpUntil(musicIsTheDownloadedOne));
    EXPECT_EQ(downloads, 2);

    LudoSfx::PushSfxJson(R"({"items":[]})");
    LudoSfx::PushMusicJson("{}");
    EXPECT_TRUE(PumpUntil([&] { return !TurnIsTheDownloadedOne(); }));
    EXPECT_GT(Sample().Amplitude(349.23f), 0.01);
    EXPECT_LT(Sample().Amplitude(600), 0.02);
}

TEST_F(CatalogTest, ABadFileOrAddressKeepsTheOldClip) {
    LudoSfx::PushSfxJson(Sounds("/a.WAV"));
    ASSERT_TRUE(PumpUntil([&] { return TurnIsTheDownloadedOne(); }));

    AddResource("secret", Tone(300, 1));
    LudoSfx::PushSfxJson(fmt::format(R"({{"items":[{{"id":"turn","url":"file://{}/DuviduZazud/secret.wav"}}]}})",
                                     assets.Path().string()));
    PumpUntil([&] { return WaitForNetwork(); });
    EXPECT_TRUE(TurnIsTheDownloadedOne());

    LudoSfx::PushSfxJson(Sounds("/broken.wav"));
    ASSERT_TRUE(PumpUntil([&] { return downloads == 2 && WaitForNetwork(); }));
    EXPECT_TRUE(TurnIsTheDownloadedOne());

    // It is fetched again with the next poll, not in every frame until then.
    for (int frame = 0; frame < 30; ++frame) {
        WaitForNetwork();
        Scene::Step(0);
        LudoSfx::PumpSfx(host);
    }
    EXPECT_EQ(downloads, 2);
    Scene::Step(4.1);
    EXPECT_TRUE(PumpUntil([&] { return downloads == 3 && WaitForNetwork(); }));
    EXPECT_TRUE(TurnIsTheDownloadedOne());
}

TEST_F(CatalogTest, ALongListCostsNoMoreThanTheSoundsThatTheGameUses) {
    // Each of the other names would otherwise be kept, looked through for every row, and downloaded.
    std::string rows;
    for (int i = 0; i < 3000; ++i) {
        rows += fmt::format(R"({{"id":"extra{}","url":"{}/a.WAV?{}"}},)", i, server.Origin(), i);
    }
    LudoSfx::PushSfxJson(fmt::format(R"({{"items":[{}{{"id":"turn","url":"{}/a.WAV"}}]}})", rows, server.Origin()));
    ASSERT_TRUE(PumpUntil([&] { return TurnIsTheDownloadedOne(); }));
    EXPECT_TRUE(PumpUntil([&] { return WaitForNetwork(); }));
    EXPECT_EQ(downloads, 1);
}

TEST_F(CatalogTest, ADownloadDoesNotCutTheSplash) {
    AddResource("splash", Tone(300, 1));
    LudoSfx::PushSfxJson(Sounds("/a.WAV"));
    ASSERT_TRUE(PumpUntil([&] { return TurnIsTheDownloadedOne(); }));

    LudoSfx::Splash();
    LudoSfx::PushSfxJson(R"({"items":[]})");
    PumpUntil([] { return true; });
    const Signal intro = Listen(2);
    EXPECT_NEAR(intro.Between(0.2, 1).Amplitude(300), 0.72 * 0.5, 0.005);
    EXPECT_NEAR(intro.End(), 1, 0.001);
}

}  // namespace
}  // namespace ludo
