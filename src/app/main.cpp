#include "app/game.h"

int main(int argc, char** argv) {
    ludo::GameOptions options;
    ludo::CommandLine flags{"Aeroplane chess (飞行棋) and its India variant."};
    options.AddTo(flags);
    flags.OnFailure([&](const std::exception& error) {
        // Started from a launcher, the game has no terminal to say it in.
        if (const auto* failure = dynamic_cast<const ludo::StartFailure*>(&error)) {
            ludo::ShowErrorBox(options.window.title, failure->ForPlayer(), ludo::StartFailure::Understood());
        }
    });
    return flags.Run(argc, argv, [&] { ludo::Game{options}.GetEngine().Run(); });
}
