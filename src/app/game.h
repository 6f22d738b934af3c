#pragma once

#include <memory>
#include <string>

#include "engine/command_line.h"
#include "engine/engine.h"
#include "engine/platform/resources.h"
#include "server/local_server.h"

namespace ludo {

struct GameOptions {
    /// Binds the flags of `ludo` to these options.
    void AddTo(CommandLine& flags);

    /// An invite link, or a link to the league.
    std::string launchAddress;
    /// Empty: run the local server inside the game.
    std::string server;
    /// Where invite links point. Empty: at the server.
    std::string web;
    /// Empty: the user's XDG folders.
    std::string profile;
    WindowOptions window{.title = "飞行棋"};
    /// For the server inside the game. Its data folder is in the profile unless one is given.
    server::LocalServer::Options localServer;
};

/// The whole game, ready for its first frame: the profile, a server to play against, the engine and the first scene.
/// The constructor throws `std::runtime_error`, with a line for the player, when one of these cannot be had.
class Game {
public:
    explicit Game(const GameOptions& options);

    Engine& GetEngine() { return engine; }
    /// None when the game plays against another server.
    server::LocalServer* Server() { return localServer.get(); }

    /// Stops the server inside the game, or starts it again on the same port.
    void StopServer() { localServer.reset(); }
    void StartServer();

private:
    PictureReadAhead pagePictures;
    server::LocalServer::Options serverOptions;
    std::unique_ptr<server::LocalServer> localServer;
    Engine engine;
};

}  // namespace ludo
