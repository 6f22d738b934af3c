/*
 * Starts a program with its standard output on a pipe, and collects that output once `Poll` sees
 * the end. Nothing is read earlier, so the output must fit in the pipe's buffer.
 */
#include "engine/platform/child_process.h"

#include <array>
#include <csignal>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ludo {

ChildProcess::ChildProcess(ProgramCall command, std::optional<Environment> environment) {
    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) return;
    output = ends[0];

    std::vector<char*> arguments;
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    std::vector<char*> variables;
    if (environment) {
        for (std::string& variable : *environment) variables.push_back(variable.data());
        variables.push_back(nullptr);
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Must precede the closing of descriptors below, which takes the pipe's original end with it.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // Our sockets must close when we close them, not when the child ends.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    char** const runIn = environment ? variables.data() : environ;
    // A failed start leaves `id` unspecified, so it is set to 0, which `Running` reports as false.
    if (posix_spawnp(&id, arguments[0], &actions, nullptr, arguments.data(), runIn) != 0) id = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
}

ChildProcess::~ChildProcess() {
    if (Running()) {
        kill(id, SIGKILL);
        // Reaps the killed child, which would otherwise remain as a zombie.
        waitpid(id, nullptr, 0);
    }
    if (output >= 0) close(output);
}

std::optional<std::string> ChildProcess::Poll() {
    int status = 0;
    if (!Running() || waitpid(id, &status, WNOHANG) == 0) return std::nullopt;
    // Cleared so that the end is reported once and the destructor cannot kill a reused process id.
    id = 0;
    if (WIFEXITED(status)) exitCode = WEXITSTATUS(status);

    std::string printed;
    std::array<char, 4096> buffer;
    // The pipe is non-blocking, so this stops even if a grandchild still holds the writing end.
    for (ssize_t count; (count = read(output, buffer.data(), buffer.size())) > 0;) printed.append(buffer.data(), count);
    return exitCode == 0 ? printed : "";
}

}  // namespace ludo
