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

/// Why the game cannot start, told in a message box as well: a game started from a launcher has no terminal to say it
/// in. `what()` is the line for standard error.
class StartFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    /// The same, in the player's language, for the box.
    virtual std::string ForPlayer() const = 0;
    /// The box's key, in the player's language.
    static std::string Understood();
};

/// Another game runs with the same profile, and has its server.
class AlreadyRunning : public StartFailure {
public:
    /// `profile` is the profile's folder.
    explicit AlreadyRunning(const std::filesystem::path& profile);

    std::string ForPlayer() const override;

private:
    std::filesystem::path profile;
};

/// A flag gives an address that cannot be a server's.
class BadAddress : public StartFailure {
public:
    /// `issue` is what is wrong with it, worded to follow the flag's name.
    BadAddress(std::string flag, std::string address, const std::string& issue);

    std::string ForPlayer() const override;

private:
    std::string flag;
    std::string address;
};

/// The whole game, ready for its first frame: the profile, a server to play against, the engine and the first scene.
/// The constructor throws `std::runtime_error`, with a line for the player, when one of these cannot be had;
/// `BadAddress` for an address that no server can have; and `AlreadyRunning` when a game is already running with the
/// same profile, whichever server either plays on: the two would write over each other's settings, and with them each
/// server's remembered login.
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
