#include <atomic>
#include <csignal>
#include <future>
#include <utility>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/fixture.h"

namespace ludo::server {
namespace {

/// `ludo-server` as a process of its own.
class Program {
public:
    Program(const TemporaryFolder& data, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {SERVER_PROGRAM, "--data", data.Path().string()});
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);

        int ends[2];
        EXPECT_EQ(pipe2(ends, O_CLOEXEC), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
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
