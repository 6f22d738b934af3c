#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace ludo {

/// Carries out one command for each line of `in`, until "quit" or its end, and answers each with a line of JSON.
/// ARCHITECTURE.md lists the commands.
void RunCommands(Driver& driver, std::istream& in, std::ostream& out);

/// The memory that this process has resident.
double ResidentMegabytes();

}  // namespace ludo
