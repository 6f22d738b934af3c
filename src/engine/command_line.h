#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/window.h"

namespace ludo {

/// A program's flags. Each is bound to a value, which keeps what it had unless the flag is given.
class CommandLine {
public:
    explicit CommandLine(const std::string& description);
    ~CommandLine();

    /// `name` is a flag such as "--server", or without dashes a positional argument.
    void Text(const std::string& name, std::string& value, const std::string& kind, const std::string& help);
    /// "--size WxH".
    void WindowSize(WindowOptions& window);

    /// Also tells `failed` of an exception from `program`, once its line is printed.
    void OnFailure(std::function<void(const std::exception&)> failed);

    /// The body of main(): reads the flags, then runs `program`. Returns the exit code. A bad flag prints the usage,
    /// and an exception from `program` one line.
    int Run(int argc, char** argv, const std::function<void()>& program);

private:
    struct Parser;
    std::unique_ptr<Parser> parser;
    std::function<void(const std::exception&)> onFailure;
};

}  // namespace ludo
