#include <iostream>

#include <CLI/CLI.hpp>

#include "bench/benchmarks.h"

int main(int argc, char** argv) try {
    CLI::App app("The game's benchmarks.", "ludo-bench");
    app.require_subcommand(1);
    ludo::AddGameBenchmark(app);
    ludo::AddServerBenchmark(app);
    ludo::AddHashingBenchmark(app);
    ludo::AddCatalogBenchmark(app);
    ludo::AddMemoryBenchmark(app);
    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    std::cerr << "ludo-bench: " << error.what() << '\n';
    return 1;
}
