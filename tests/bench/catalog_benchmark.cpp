#include <chrono>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "audio/names/sound_names.h"
#include "audio/sound_library.h"
#include "bench/benchmarks.h"
#include "engine/net/json.h"

namespace ludo {
namespace {

/// A sound catalog of `rows` names that the game does not play, with every name that it does among them.
std::string Catalog(int rows) {
    std::string items;
    for (int i = 0; i < rows; ++i) items += fmt::format(R"({{"id":"n{:06}","url":""}},)", i);
    for (const std::string_view name : SoundNames::Sounds) items += fmt::format(R"({{"id":"{}","url":""}},)", name);
    items.pop_back();
    return fmt::format(R"({{"type":"sfx","items":[{}]}})", items);
}

template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void Run(int rows) {
    fmt::print("{:>9} {:>9} {:>12} {:>12} {:>16}\n", "rows", "KB", "first ms", "again ms", "of which JSON ms");
    for (const int count : {rows / 100, rows / 10, rows}) {
        const std::string text = Catalog(count);
        SoundLibrary library;
        const double first = Milliseconds([&] { library.sounds.Push(text); });
        const double again = Milliseconds([&] { library.sounds.Push(text); });
        const double json = Milliseconds([&] { std::ignore = JsonNode::Parse(text); });
        fmt::print("{:>9} {:>9} {:>12.1f} {:>12.1f} {:>16.1f}\n", count, text.size() / 1024, first, again, json);
    }
}

}  // namespace

void AddCatalogBenchmark(CLI::App& app) {
    static int rows = 100'000;
    CLI::App* command =
        app.add_subcommand("catalog", "Taking a long sound catalog, as a poll does on the frame thread, and again");
    command->add_option("--rows", rows, "Of the longest catalog; a tenth and a hundredth of it come first")
        ->capture_default_str()
        ->check(CLI::Range(100, 1'000'000));
    command->callback([] { Run(rows); });
}

}  // namespace ludo
