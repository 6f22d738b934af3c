#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/command_line.h"
#include "engine/engine.h"
#include "engine/platform/resources.h"
#include "server/local_server.h"
#include "server/store/folder_lock.h"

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

/// Another game runs with the same profile, and has its server. `what()` is the line for standard error.
class AlreadyRunning : public std::runtime_error {
public:
    /// `profile` is the profile's folder.
    explicit AlreadyRunning(const std::filesystem::path& profile);

    /// The same, in the player's language, for a message box.
    std::string ForPlayer() const;
    /// The message box's key, in the player's language.
    static std::string Understood();

private:
    std::filesystem::path profile;
};

/// The whole game, ready for its first frame: the profile, a server to play against, the engine and the first scene.
/// The constructor throws `std::runtime_error`, with a line for the player, when one of these cannot be had, and
/// `AlreadyRunning` when a game is already running with the same profile, whichever server either plays on: the two
/// would write over each other's settings, and with them each server's remembered login.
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
    std::optional<server::FolderLock> profileLock;
    std::unique_ptr<server::LocalServer> localServer;
    Engine engine;
};

}  // namespace ludo
