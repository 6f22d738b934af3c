#pragma once

#include <optional>
#include <string>
#include <vector>

namespace ludo {

/// A program, found on the PATH, and its arguments. No shell ever sees them.
using ProgramCall = std::vector<std::string>;
/// An environment, a "NAME=value" each.
using Environment = std::vector<std::string>;

/// Another program, run for the little that it prints. It is killed if it is still running when this goes.
class ChildProcess {
public:
    /// The program runs in `environment`, or where there is none in this process's own.
    explicit ChildProcess(ProgramCall command, std::optional<Environment> environment = std::nullopt);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// False when the program is not installed, and once `Poll` has seen its end.
    bool Running() const { return id > 0; }
    /// Never waits. When the program has just ended: what it printed, or an empty text when it failed.
    std::optional<std::string> Poll();
    /// Once `Poll` has seen the end: the program's exit code; -1 before, when a signal ended it, or when it never ran.
    int ExitCode() const { return exitCode; }

private:
    int id = 0;
    int exitCode = -1;
    int output = -1;
};

}  // namespace ludo
