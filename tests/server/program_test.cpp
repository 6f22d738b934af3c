#include <algorithm>
#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/api/catalogs.h"
#include "server/fixture.h"

namespace ludo::server {
namespace {

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool CheckingBuild = true;
#else
constexpr bool CheckingBuild = false;
#endif
#else
constexpr bool CheckingBuild = false;
#endif
constexpr std::string_view CheckingBuildRunsOut =
    "A checking build needs descriptors for its own checks, and ends the program when they run out";

/// Answered at once, and counted by no limit.
constexpr std::string_view Unsigned = "GET /api/me HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";

/// `ludo-server` as a process of its own.
class Program {
public:
    /// Its log goes to `log` when there is one.
    Program(const TemporaryFolder& data, std::vector<std::string> arguments, const std::filesystem::path& log = {}) {
        arguments.insert(arguments.begin(), {SERVER_PROGRAM, "--data", data.Path().string()});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        if (!log.empty())
            posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        EXPECT_EQ(posix_spawn(&id, SERVER_PROGRAM, &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        output = ends[0];
    }

    ~Program() {
        if (id > 0) End(SIGKILL);
        close(output);
    }

    std::string ReadLine() const {
        std::string line;
        for (char c = 0; read(output, &c, 1) == 1 && c != '\n';) line += c;
        return line;
    }

    int ReadPort() const {
        const std::string greeting = ReadLine();
        return std::stoi(greeting.substr(greeting.rfind(':') + 1));
    }

    /// Lets it have no more than `count` files open from now on.
    void LimitFiles(rlim_t count) const {
        const rlimit limit{.rlim_cur = count, .rlim_max = count};
        EXPECT_EQ(prlimit(id, RLIMIT_NOFILE, &limit, nullptr), 0);
    }

    /// Sends the signal, unless it is 0, and returns the wait status.
    int End(int signal = 0) {
        kill(id, signal);
        int status = 0;
        waitpid(std::exchange(id, 0), &status, 0);
        return status;
    }

private:
    pid_t id = 0;
    int output = -1;
};

TEST(ServerProgram, LosesNoPointWhenItIsKilled) {
    for (const int betsBeforeTheKill : {1, 17, 60}) {
        const TemporaryFolder data;
        Program program(data, {"--port", "0"});
        Guests players = StartMatch(program.ReadPort(), Texts::Classic, 4, 100);

        // Each plays and bets as fast as they can, so that the kill falls among the writes.
        std::atomic<int> accepted = 0;
        std::vector<std::future<void>> playing;
        for (ScriptedPlayer& player : players) {
            playing.push_back(std::async(std::launch::async, [&] {
                for (;; player.Play()) accepted += PlaceBet(player, "猜单双", 1, 5).Ok();
            }));
        }
        while (accepted < betsBeforeTheKill && playing[0].wait_for(100us) != std::future_status::ready) continue;
        program.End(SIGKILL);
        for (std::future<void>& play : playing) EXPECT_THROW(play.get(), std::system_error);

        // Twice: nothing may go back a second time.
        for (int start = 0; start < 2; ++start) {
            const LocalServer server({.dataFolder = data.Path(), .quickStorage = true});
            int recorded = 0;
            for (const ScriptedPlayer& earlier : players) {
                ScriptedPlayer player(server.Port(), earlier.name, earlier.password);
                EXPECT_EQ(player.Balance(), 1000 + BetBalance(player));
                for (const JsonView& row : History(player)) {
                    EXPECT_NE(row["status"].Text(), "待开");
                    ++recorded;
                }
            }
            EXPECT_GE(recorded, accepted);
        }
    }
}

TEST(ServerProgram, NearTheDescriptorLimitANewcomerTakesThePlaceOfTheLongestIdleConnectionOfTheAddressHoldingMost) {
    if (CheckingBuild) GTEST_SKIP() << CheckingBuildRunsOut;
    const TemporaryFolder data;
    Program program(data, {"--port", "0"});
    const int port = program.ReadPort();
    program.LimitFiles(128);

    // One address keeps far more connections alive than the rest, more than the descriptors allow, while its oldest
    // one has a request coming in, which the 100 Continue shows the server has begun.
    const RawConnection uploading(port, "127.8.0.1");
    EXPECT_TRUE(uploading.Answers(
        "POST /api/feedback HTTP/1.1\r\nHost: 127.0.0.1\r\nExpect: 100-continue\r\nContent-Length: 7\r\n\r\n"));
    std::vector<std::unique_ptr<RawConnection>> hog, players;
    for (int i = 0; i < 120; ++i) {
        hog.push_back(std::make_unique<RawConnection>(port, "127.8.0.1"));
        EXPECT_TRUE(hog.back()->Answers(Unsigned)) << i;
    }
    for (int i = 0; i < 24; ++i) {
        players.push_back(std::make_unique<RawConnection>(port, fmt::format("127.8.1.{}", 1 + i / 3)));
        EXPECT_TRUE(players.back()->Answers(Unsigned)) << i;
    }
    int served = 0;
    std::vector<ScriptedPlayer> newcomers;
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(served += newcomers.emplace_back(port).Balance() == 1000);
    EXPECT_EQ(served, 5);

    // The hog's connections gave way longest idle first, and the others kept theirs.
    std::vector<bool> hogOpen;
    for (const auto& connection : hog) hogOpen.push_back(!connection->HungUp(0ms));
    EXPECT_FALSE(hogOpen.front());
    EXPECT_TRUE(hogOpen.back());
    EXPECT_TRUE(std::is_sorted(hogOpen.begin(), hogOpen.end()));
    for (const auto& connection : players) EXPECT_TRUE(connection->Answers(Unsigned));
    EXPECT_TRUE(hog.back()->Answers(Unsigned));
    EXPECT_TRUE(uploading.Answers("text=hi"));
}

TEST(ServerProgram, NearTheDescriptorLimitAnAnswerThatItsClientDoesNotTakeGivesWay) {
    if (CheckingBuild) GTEST_SKIP() << CheckingBuildRunsOut;
    const TemporaryFolder data;
    std::filesystem::create_directories(data.Path() / "background");
    // More than the sockets between the two hold, so that the answer waits for its client.
    std::ofstream(data.Path() / "background" / "sea.png", std::ios::binary) << "\x89PNG\r\n\x1a\n"
                                                                            << std::string(8 << 20, '\0');
    Program program(data, {"--port", "0"});
    const int port = program.ReadPort();
    const std::string reader = "127.8.2.1";
    const std::string catalog = Connection(port, reader).Send("GET", "/api/board-bg?t=1", "").body;
    const std::size_t at = catalog.find(Catalogs::FilesPath);
    ASSERT_NE(at, std::string::npos) << catalog;
    const std::string download =
        fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", catalog.substr(at, catalog.find('"', at) - at));
    // Room for 16 connections.
    program.LimitFiles(48);

    // One address takes every place with downloads whose first bytes it reads, and no more.
    std::vector<std::unique_ptr<RawConnection>> downloads;
    for (int i = 0; i < 16; ++i) {
        downloads.push_back(std::make_unique<RawConnection>(port, reader));
        EXPECT_TRUE(downloads.back()->Answers(download)) << i;
    }
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(RawConnection(port, ScriptedPlayer::NewAddress()).Answers(Unsigned)) << i;
}

TEST(ServerProgram, NearTheDescriptorLimitAConnectionWhoseClientLeavesItsAnswerUnreadGivesWay) {
    if (CheckingBuild) GTEST_SKIP() << CheckingBuildRunsOut;
    const TemporaryFolder data;
    // Music far larger than what the kernel keeps for a connection that does not read.
    std::filesystem::create_directory(data.Path() / "music");
    constexpr std::uint32_t Bytes = 8 << 20;
    std::string wave = "RIFF";
    // Little-endian: the sizes and rates, and the pairs of 16-bit fields (PCM and one channel, two bytes of 16 bits).
    for (const std::uint32_t field :
         {Bytes + 36, 0x45564157u, 0x20746d66u, 16u, 0x10001u, 22050u, 44100u, 0x100002u, 0x61746164u, Bytes})
        wave.append(reinterpret_cast<const char*>(&field), sizeof field);
    wave += std::string(Bytes, '\0');
    std::ofstream(data.Path() / "music" / "tense.wav", std::ios::binary) << wave;

    Program program(data, {"--port", "0"});
    const int port = program.ReadPort();
    const std::string catalog = Connection(port).Send("GET", "/api/board-music?t=0", "").body;
    const std::size_t at = catalog.find("/files/");
    ASSERT_NE(at, std::string::npos) << catalog;
    const std::string file = catalog.substr(at, catalog.find('"', at) - at);
    program.LimitFiles(128);

    // A few addresses ask for it on more connections than there are places, and read none of it.
    std::vector<std::unique_ptr<RawConnection>> unread;
    for (int i = 0; i < 120; ++i) {
        unread.push_back(std::make_unique<RawConnection>(port, fmt::format("127.10.0.{}", 1 + i % 4), 4096));
        unread.back()->Send(fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", file));
    }
    std::this_thread::sleep_for(1s);
    int served = 0;
    std::vector<ScriptedPlayer> newcomers;
    for (int i = 0; i < 5; ++i) EXPECT_NO_THROW(served += newcomers.emplace_back(port).Balance() == 1000);
    EXPECT_EQ(served, 5);
}

TEST(ServerProgram, OutOfDescriptorsANewcomerTakesThePlaceOfOneThatWaitsAndTheShortageIsLoggedOnceAMinute) {
    if (CheckingBuild) GTEST_SKIP() << CheckingBuildRunsOut;
    const auto started = std::chrono::steady_clock::now();
    const TemporaryFolder data, logs;
    Program program(data, {"--port", "0"}, logs.Path() / "log");
    const int port = program.ReadPort();

    // Several addresses, none at its cap, hold connections that wait for their first request, and then the
    // descriptors run out below what they hold.
    std::vector<std::unique_ptr<RawConnection>> idle;
    for (int i = 0; i < 100; ++i)
        idle.push_back(std::make_unique<RawConnection>(port, fmt::format("127.9.0.{}", 1 + i % 5)));
    EXPECT_TRUE(idle.back()->Answers(Unsigned));
    program.LimitFiles(64);
    const RawConnection latecomer(port, ScriptedPlayer::NewAddress());
    EXPECT_TRUE(latecomer.Answers(Unsigned));
    EXPECT_TRUE(idle.front()->HungUp());

    idle.clear();
    bool served = false;
    for (int attempt = 0; attempt < 200 && !served; ++attempt) {
        try {
            served = ScriptedPlayer(port).Balance() == 1000;
        } catch (const std::runtime_error&) {
            std::this_thread::sleep_for(50ms);
        }
    }
    EXPECT_TRUE(served);
    EXPECT_EQ(program.End(SIGTERM), 0);

    std::ifstream log(logs.Path() / "log");
    int warnings = 0;
    for (std::string line; std::getline(log, line);) warnings += line.find("Cannot accept") != std::string::npos;
    EXPECT_GE(warnings, 1);
    EXPECT_LE(warnings, 1 + (std::chrono::steady_clock::now() - started) / 1min);
}

TEST(ServerProgram, PassesOnAReplyFromTheCommandLineAndStopsCleanly) {
    const TemporaryFolder data;
    Program server(data, {"--port", "0"});
    ScriptedPlayer player(server.ReadPort());
    ScriptedChannel presence = player.Listen("/ws/presence?");
    EXPECT_EQ(Program(data, {"feedback"}).ReadLine(), "No player has written yet.");
    player.Post("/api/feedback", {{"text", "好玩"}}).Json();

    EXPECT_THAT(Program(data, {"feedback"}).ReadLine(), testing::EndsWith("from " + player.name + ": 好玩"));
    EXPECT_NE(Program(data, {"reply", "nobody", "谢谢"}).End(), 0);
    EXPECT_EQ(Program(data, {"reply", player.name, "谢谢"}).End(), 0);
    EXPECT_EQ(JsonView(presence.Await("feedback"))["text"].Text(), "谢谢");
    EXPECT_EQ(server.End(SIGTERM), 0);
}

}  // namespace
}  // namespace ludo::server
