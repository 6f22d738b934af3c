#include "app/game.h"

int main(int argc, char** argv) {
    ludo::GameOptions options;
    ludo::CommandLine flags{"Aeroplane chess (飞行棋) and its India variant."};
    options.AddTo(flags);
    return flags.Run(argc, argv, [&] { ludo::Game{options}.GetEngine().Run(); });
}
