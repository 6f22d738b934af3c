#pragma once

namespace CLI {
class App;
}

/// Each adds a subcommand to `ludo-bench` that runs one benchmark and prints its figures.
namespace ludo {

void AddGameBenchmark(CLI::App& app);
void AddServerBenchmark(CLI::App& app);
void AddHashingBenchmark(CLI::App& app);
void AddCatalogBenchmark(CLI::App& app);
void AddMemoryBenchmark(CLI::App& app);

}  // namespace ludo
