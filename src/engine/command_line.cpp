/*
 * Binds flags to the caller's variables through CLI11 and turns the outcome of a program into an
 * exit code. Parsing writes through the references given to Text and WindowSize, so register flags
 * before Run and keep those variables alive until it has parsed.
 */
#include "engine/command_line.h"

#include <sstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace ludo {
namespace {

constexpr int SmallestSide = 200;
constexpr int LargestSide = 8192;

void ReadSize(const std::string& text, WindowOptions& window) {
    std::istringstream in{text};
    char between = 0;
    in >> window.width >> between >> window.height;
    const auto [least, most] = std::minmax(window.width, window.height);
    // Reading the last number up to the end of the text sets eof, so "800x600" passes while
    // "800x600px" stops at the p and fails. Checking the smaller and larger side covers both:
    // 1280x100 fails because 100 is below 200.
    if (!in || !in.eof() || between != 'x' || least < SmallestSide || most > LargestSide) {
        throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", SmallestSide, LargestSide));
    }
}

}  // namespace

struct CommandLine::Parser : CLI::App {
    using CLI::App::App;
};

CommandLine::CommandLine(const std::string& description) : parser(std::make_unique<Parser>(description)) {
    parser->failure_message(CLI::FailureMessage::help);
}

// Defined here, where Parser is complete, because the unique_ptr must be able to delete it.
CommandLine::~CommandLine() = default;

void CommandLine::Text(const std::string& name, std::string& value, const std::string& kind, const std::string& help) {
    parser->add_option(name, value, help)->type_name(kind);
}

void CommandLine::WindowSize(WindowOptions& window) {
    parser
        ->add_option_function<std::string>(
            "--size", [&window](const std::string& text) { ReadSize(text, window); },
            fmt::format("The window's size ({}x{})", window.width, window.height))
        ->type_name("WxH");
}

void CommandLine::OnFailure(std::function<void(const std::exception&)> failed) {
    onFailure = std::move(failed);
}

int CommandLine::Run(int argc, char** argv, const std::function<void()>& program) {
    try {
        parser->parse(argc, argv);
        program();
        return 0;
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError, with exit code 0. Other parse errors
        // become 2, distinct from the 1 of a failing program. This handler must stay above the one
        // for std::exception, its base class.
        return parser->exit(error) == 0 ? 0 : 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        if (onFailure) onFailure(error);
        return 1;
    }
}

}  // namespace ludo
