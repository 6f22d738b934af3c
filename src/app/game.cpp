/*
 * Brings the game up in a fixed order: profile, address checks, profile lock, the login of an
 * earlier version, server, addresses, sign-in and first scene. The server inside the game starts
 * only when no other one is given, and its address then becomes the built-in one. Failures that
 * the player can mend leave as a StartFailure, which carries an English line for the terminal and
 * builds a translated text for the message box on request.
 */
#include "app/game.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "account/online_services.h"
#include "account/remembered_login.h"
#include "app/first_scene.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/user_profile.h"
#include "look/ludo_lang.h"
#include "server/store/accounts.h"
#include "session/server_address.h"

namespace ludo {
namespace {

/// What the pages and boards need in the frame that opens them, in the order in which a player meets them.
constexpr std::initializer_list<std::string_view> PagePictures{"DuviduZazud/Riziviraz/Deck",
                                                               "DuviduZazud/Riziviraz/Arrival",
                                                               "DuviduZazud/Riziviraz/Pick",
                                                               "DuviduZazud/Riziviraz/Trim",
                                                               "DuviduZazud/Riziviraz/Hall",
                                                               "DuviduZazud/login-hamster",
                                                               "DuviduZazud/login-rabbit",
                                                               "DuviduZazud/login-fox",
                                                               "DuviduZazud/login-frog",
                                                               "DuviduZazud/Riziviraz/Tools",
                                                               "DuviduZazud/icon-mic",
                                                               "DuviduZazud/icon-horn",
                                                               "India/RoyalTerrace",
                                                               "India/Seat0",
                                                               "India/Seat1",
                                                               "India/Seat2",
                                                               "India/Seat3"};

/// What an address has to look like, for the player.
constexpr std::string_view AddressForm = "地址要以 http:// 或 https:// 开头，端口在 1 到 65535 之间，例如：";
constexpr std::string_view AddressExample = "http://127.0.0.1:8093";

/// How to start a second player, as it is typed.
constexpr std::string_view SecondPlayer = "ludo --profile DIR";

/// Whether the store of the server inside the game has an account that `user` signs in to; none when it cannot be read.
std::optional<bool> BuiltInHas(const std::filesystem::path& dataFolder, const std::string& user) {
    // An exception becomes none rather than false: false would make SortEarlier move the login
    // away from the server inside the game, while none leaves the keys for the next start.
    try {
        return server::HasAccount(dataFolder, user);
    } catch (const std::exception& error) {
        Log::Warn("The store of the server inside the game cannot be read: {}", error.what());
        return std::nullopt;
    }
}

void RequireWebAddress(const std::string& flag, const std::string& address) {
    if (const std::string issue = ServerAddress::Issue(address); !issue.empty()) throw BadAddress(flag, address, issue);
}

}  // namespace

AlreadyRunning::AlreadyRunning(const std::filesystem::path& profile)
    : StartFailure(fmt::format("The game is already running with the profile in {}. To start another player, "
                               "give it a profile of its own: {}",
                               profile.string(), SecondPlayer)),
      profile(profile) {}

std::string StartFailure::Understood() {
    return LudoLang::Written("知道了");
}

// The folder and the command are not translated, since the player has to recognise the one and
// type the other.
std::string AlreadyRunning::ForPlayer() const {
    return fmt::format("{}\n{}\n\n{}\n{}", LudoLang::Written("游戏已经在用这个档案运行了："), profile.string(),
                       LudoLang::Written("要在这台电脑上再开一个玩家，请给他一个自己的档案："), SecondPlayer);
}

// The base class is initialised before the members, so the message is put together while flag
// still holds its text; only then is it moved from.
BadAddress::BadAddress(std::string flag, std::string address, const std::string& issue)
    : StartFailure(flag + " " + issue), flag(std::move(flag)), address(std::move(address)) {}

std::string BadAddress::ForPlayer() const {
    return fmt::format("{}\n{} {}\n\n{}\n{}", LudoLang::Written("这个地址用不了，游戏没有打开："), flag, address,
                       LudoLang::Written(AddressForm), AddressExample);
}

void GameOptions::AddTo(CommandLine& flags) {
    flags.Text("address", launchAddress, "ADDRESS", "An invite link to follow");
    flags.Text("--server", server, "URL", "Play on this server instead of the one inside the game");
    flags.Text("--web", web, "URL", "Where invite links point (the server)");
    flags.Text("--profile", profile, "DIR", "The player's settings, key and cache (the XDG folders)");
    flags.WindowSize(window);
}

// Members are built in the order of their declaration, so the engine exists before the first check
// below, and a throw from the body takes it down again. They are destroyed in reverse: engine,
// server, then the profile lock, which keeps the profile taken until the server has gone.
Game::Game(const GameOptions& options)
    : pagePictures(PagePictures), serverOptions(options.localServer), engine(options.window) {
    // First, so that a bad address is told in the language that the player chose.
    UserProfile::Open(options.profile);
    // An empty option means that the flag was not given, so it is not checked.
    if (!options.server.empty()) RequireWebAddress("--server", options.server);
    if (!options.web.empty()) RequireWebAddress("--web", options.web);

    try {
        // The lock comes before SortEarlier, which rewrites settings that a second game with this
        // profile would be using. It is an optional because its folder is known only once the
        // profile is open.
        profileLock.emplace(UserProfile::ConfigFolder());
    } catch (const server::FolderTaken&) {
        throw AlreadyRunning(UserProfile::ConfigFolder());
    }
    // This has to be settled before SortEarlier, whose callback looks for accounts in this folder,
    // and before StartServer, which passes it on.
    if (serverOptions.dataFolder.empty()) serverOptions.dataFolder = UserProfile::DataFolder() / "server";
    // Before the server inside the game has its store open, and whichever server this run plays on.
    RememberedLogin::SortEarlier([&](const std::string& user) { return BuiltInHas(serverOptions.dataFolder, user); });
    if (options.server.empty()) StartServer();
    if (localServer) {
        ServerAddress::SetBuiltIn(localServer->BaseUrl());
    } else {
        ServerAddress::SetBase(options.server);
    }
    ServerAddress::SetWeb(options.web);
    Device::SetLaunchAddress(options.launchAddress);
    LocalOnlineServices onlineServices;
    PlayerAuthentication::SignInAtStartup(onlineServices);
    // The account opened here signs the player in, so the server's address has to be set by now.
    BuildFirstScene();
}

void Game::StartServer() {
    try {
        // The new server is built before the old pointer is replaced, so a running one would still
        // hold its folder at that time. StopServer has to come first.
        localServer = std::make_unique<server::LocalServer>(serverOptions);
    } catch (const server::FolderTaken&) {
        throw AlreadyRunning(UserProfile::ConfigFolder());
    }
    // Keeps the port that the server really got. If it came up on 8093, a start after StopServer
    // asks for 8093 again, and the address handed to ServerAddress stays right.
    serverOptions.port = localServer->Port();
}

}  // namespace ludo
