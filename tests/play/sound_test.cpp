/*
 * Captures what the game plays and measures it by pitch and time, to check the dice, the hops, the
 * turn chime and sound files served from a folder. Listen gives a recording of a stretch of game
 * time, and Onsets turns it into the moments at which a pitch begins. The music is silenced first
 * where it could blur those moments.
 */
#include <thread>

#include "match/ludo_match.h"
#include "play/room_play.h"
#include "session/sign_in.h"
#include "sound_probe/sound_probe.h"

namespace ludo {
namespace {

class GameSound : public RoomPlay {
protected:
    Signal Listen(double seconds) {
        game->GetEngine().Sound().StartCapture();
        game->Wait(seconds);
        return Signal{game->GetEngine().Sound().StopCapture()};
    }

    /// Downloads are decoded on another thread, so this gives that real time as well as game time.
    bool ComesToSound(const std::function<bool()>& heard) {
        // Up to 200 attempts with 10 ms between them allow at least two real seconds; each attempt
        // moves the game on as well, through what `heard` does.
        for (int attempt = 0; attempt < 200; ++attempt) {
            if (heard()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // Expects the music at its first setting, from which two taps reach silence. The tap beside
    // the sheet closes it, and the wait lets the sound die away.
    void SilenceMusic() {
        for (const char* key : {"设置", "紧张", "轻柔"}) game->Tap(key);
        game->TapAt({100, 300});
        game->Wait(1);
    }

    /// When each burst of that pitch begins.
    static std::vector<double> Onsets(const Signal& sound, float hz, float level) {
        constexpr double Slice = 0.02;
        std::vector<double> onsets;
        for (double time = 0; time + 2 * Slice < sound.End(); time += Slice) {
            // A pitch that holds is counted once if it falls below `level` within 0.15 seconds:
            // after an onset at 1.00 the next can come only later than 1.15.
            const bool fresh = onsets.empty() || time > onsets.back() + 0.15;
            if (fresh && sound.Between(time, time + 2 * Slice).Amplitude(hz) > level) onsets.push_back(time);
        }
        return onsets;
    }
};

TEST_F(GameSound, AThrowRattlesAndLandsAndEachCellHops) {
    LaunchToHome();
    Server().SetOpening({.pieces = {{0, {Zone::Track, 1, 1, FullHp}}}, .turn = Seat::Yellow});
    StartStaked(10);
    SilenceMusic();

    Throw(5);
    const Signal thrown = Listen(2.2);
    const std::vector<double> landings = Onsets(thrown, 110, 0.2f);
    ASSERT_EQ(landings.size(), 1u);
    // With a landing at 1.2 seconds this listens from 0.5 to 1.1, which leaves the landing itself
    // out.
    EXPECT_GT(thrown.Between(landings[0] - 0.7, landings[0] - 0.1).Peak(), 0.05) << "the rattle before it";

    Pick(0);
    // A throw of 5 moves the plane five cells, with one hop for each.
    EXPECT_EQ(Onsets(Listen(4), 420, 0.02f).size(), 5u);
}

TEST_F(GameSound, TheTurnChimeWaitsForTheViewersTurnInAMatch) {
    constexpr float ChimeNote = 740;
    // Started by hand, to hear its very first frames.
    SignIn::Clear();
    game.emplace(options);
    Server().Seed(1);
    EXPECT_THAT(Onsets(Listen(3), ChimeNote, 0.05f), testing::IsEmpty()) << "no turn is the player's on the home page";
    ASSERT_TRUE(SignIn::signedIn);

    StartPractice();
    SilenceMusic();
    // All planes are still in the hangar, so a 5 moves none and the turn passes to the bots
    // without a Pick.
    Throw(5);
    game->GetEngine().Sound().StartCapture();
    // Taken as the capture starts, so that `ready` and the onsets count from the same zero.
    const double from = Clock::Now();
    ASSERT_TRUE(game->WaitUntil(90, [] { return LudoMatch::FirstActive()->MyRollReady(); }));
    const double ready = Clock::Now() - from;
    game->Wait(0.5);
    const std::vector<double> chimes = Onsets(Signal{game->GetEngine().Sound().StopCapture()}, ChimeNote, 0.05f);
    ASSERT_THAT(chimes, testing::SizeIs(1)) << "only when the three bots have played";
    EXPECT_NEAR(chimes[0], ready, 0.05);
}

TEST_F(GameSound, TheServersFilesReplaceACueAndTheTuneUntilTheyAreRemoved) {
    // Must be set before StartPractice, which launches the server with these options.
    options.localServer.dataFolder = profile.Path() / "server";
    const auto cue = options.localServer.dataFolder / "sfx/ui.wav";
    const auto tune = options.localServer.dataFolder / "music/tense.mp3";
    StartPractice();
    // Folding or unfolding the panel sounds the key cue. The result counts the replaced sounds
    // heard: 0, 1, or 2 when both the cue and the tune come from the files.
    const auto published = [&] {
        game->Tap(Robot::Shows("收") ? "收" : "开");
        const Signal sound = Listen(0.4);
        return (sound.Amplitude(3000) > 0.2) + (sound.Amplitude(2200) > 0.1);
    };
    EXPECT_EQ(published(), 0);

    ASSERT_TRUE(WriteFile(cue, EncodeSound(Tone(3000, 0.4f), SoundFileKind::Wav)));
    ASSERT_TRUE(WriteFile(tune, EncodeSound(Tone(2200, 5), SoundFileKind::Mpeg)));
    EXPECT_TRUE(ComesToSound([&] { return published() == 2; }));

    std::filesystem::remove(cue);
    std::filesystem::remove(tune);
    EXPECT_TRUE(ComesToSound([&] { return published() == 0; }));
    // A count of 0 would also fit silence, so this makes sure that something plays.
    EXPECT_GT(Listen(2).Peak(), 0.05) << "the game's own tune is back";
}

}  // namespace
}  // namespace ludo
