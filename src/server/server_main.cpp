/*
 * Runs the server from the command line, or lists and answers players' feedback directly in the
 * database of a data folder. Without a subcommand it serves until SIGINT or SIGTERM arrives;
 * "feedback" and "reply" do their work and end. Failures are thrown as exceptions up to `main`,
 * which prints them and returns a failure status.
 */
#include <csignal>
#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "server/local_server.h"
#include "server/names.h"
#include "server/store/database.h"
#include "server/store/feedback.h"

namespace {

using namespace ludo::server;

std::filesystem::path DefaultDataFolder() {
    // An empty XDG_DATA_HOME counts as unset. Without HOME as well, the folder lies below the
    // working directory.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "ludo-server";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/ludo-server";
}

void Serve(const LocalServer::Options& options) {
    // Blocked before the server's threads start, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // New threads inherit this mask. A thread started earlier would still have the signals open,
    // and their default action would end the process without running destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    AllowManyConnections();
    const LocalServer server(options);
    fmt::print("Serving {} at {}\n", options.dataFolder.string(), server.BaseUrl());
    // Output to a pipe or file is buffered, so the address could otherwise stay unseen for as long
    // as the server waits below.
    std::fflush(stdout);
    int received = 0;
    // Returning from here destroys `server`, which is the orderly shutdown. Which signal came
    // makes no difference.
    sigwait(&stopSignals, &received);
}

Database OpenExisting(const std::filesystem::path& folder) {
    // A mistyped `--data` ends here with an error, before a `Database` is opened on it.
    if (!std::filesystem::is_directory(folder)) throw std::runtime_error("There is no data folder " + folder.string());
    return Database(folder);
}

void ListFeedback(const std::filesystem::path& folder) {
    Database database = OpenExisting(folder);
    const std::vector<std::string> lines = Feedback(database).Lines();
    // A name or a message may hold a character that would hide or reverse the rest of its line in a terminal.
    for (const std::string& line : lines) fmt::print("{}\n", SpellHidden(line));
    if (lines.empty()) fmt::print("No player has written yet.\n");
}

void Reply(const std::filesystem::path& folder, const std::string& account, const std::string& text) {
    Database database = OpenExisting(folder);
    // Taken from the system clock, since this process has no `World` whose clock it could ask.
    const Time now = std::chrono::floor<Millis>(std::chrono::system_clock::now());
    if (!Feedback(database).Reply(account, text, now)) throw std::runtime_error("There is no account " + account);
}

}  // namespace

// The handler covers the whole body, and locals such as an open database are already destroyed
// when it runs.
int main(int argc, char** argv) try {
    // The fixed port replaces the default of 0, so that the address stays the same from one start
    // to the next.
    LocalServer::Options options{.dataFolder = DefaultDataFolder(), .port = 8093};
    std::string account;
    std::string text;

    CLI::App app("The game server, for several players. Start the game with --server and its address.", "ludo-server");
    // Falling through lets the shared options follow a subcommand too, as in "ludo-server feedback
    // --data folder".
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--host", options.host, "The address to listen on")->capture_default_str();
    app.add_option("--port", options.port, "0 takes any free port")->capture_default_str()->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataFolder, "The folder of the database and the catalogs")->capture_default_str();
    app.add_flag("--behind-proxy", options.behindProxy,
                 "A proxy on this machine passes the players on, and names each in X-Forwarded-For");
    const CLI::App* feedback = app.add_subcommand("feedback", "List the players' feedback");
    CLI::App* reply = app.add_subcommand("reply", "Answer a player's feedback; a running server passes it on");
    reply->add_option("ACCOUNT", account, "The player's account name, as the feedback list shows it")->required();
    reply->add_option("TEXT", text, "The answer, which the player reads in the game")->required();
    // On a parse error or `--help` this macro returns from `main` itself, with the exit code that
    // CLI11 chooses.
    CLI11_PARSE(app, argc, argv);

    if (feedback->parsed()) {
        ListFeedback(options.dataFolder);
    } else if (reply->parsed()) {
        Reply(options.dataFolder, account, text);
    } else {
        Serve(options);
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "ludo-server: {}\n", error.what());
    return EXIT_FAILURE;
}
