/*
 * Parses the flags into the options, builds the driver, calls Frames once and only then starts
 * answering commands.
 */
#include <iostream>

#include "drive/commands.h"

int main(int argc, char** argv) {
    ludo::GameOptions options;
    ludo::CommandLine flags{"The game with no display, driven by one command a line on standard input."};
    options.AddTo(flags);
    return flags.Run(argc, argv, [&] {
        ludo::Driver driver{options};
        driver.Frames();
        ludo::RunCommands(driver, std::cin, std::cout);
    });
}
