#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/url.h"
#include "engine/net/web_socket.h"
#include "scripted_player/connection.h"

namespace ludo {

/// A channel as a test listens to it.
class ScriptedChannel {
public:
    /// Waits until it is open, and throws when it is refused.
    explicit ScriptedChannel(const std::string& url);

    void Send(SocketMessage message) { socket->Send(std::move(message)); }
    /// Waits for the next message that contains `part`, dropping the others. Throws when none comes.
    std::string Await(std::string_view part = "");
    /// Waits for the server to close it. False when it does not.
    bool AwaitClose();

private:
    std::unique_ptr<WebSocket> socket;
};

/// Another player at a real server on loopback, with no screen: every call is one blocking request. It needs no scene
/// and no frames. The server counts it as away, and plays for it, after 20 s of its clock without a request.
///
///     ScriptedPlayer rival(server.Port());
///     rival.Join(roomId, Seat::Blue);
///     rival.Ready();
///     while (...) rival.Play();
///
/// `Get`, `Post` and the turn requests return refusals; the other calls throw on one.
///
/// Each player sends its requests from a loopback address of its own, as from a device of its own, unless it is given
/// one: players given the same address are friends behind one router, as far as the server's limits can tell.
class ScriptedPlayer {
public:
    /// A loopback address that no player of this process has had yet.
    static std::string NewAddress();

    /// Signs in as a new guest.
    explicit ScriptedPlayer(int serverPort, const std::string& from = NewAddress());
    ScriptedPlayer(int serverPort, const std::string& login, const std::string& secret,
                   const std::string& from = NewAddress());

    ServerReply Get(std::string_view path);
    ServerReply Post(std::string_view path, const Form& form = {});
    ServerReply Upload(std::string_view path, std::string_view file);
    /// Such as "/ws/presence?" or "/ws/voice?match=3&": the token is appended.
    ScriptedChannel Listen(std::string_view target) const;

    /// The paths of its room and of that room's match, as of the last snapshot.
    std::string RoomPath(std::string_view action = "") const;
    std::string MatchPath(std::string_view action = "") const;

    /// Creates a room of "飞行棋" or "印度棋", sits down and returns the room's id.
    int Host(std::string_view kind, int onSeat, int stake = 0, std::string_view code = "");
    void Join(int roomId, int onSeat, std::string_view code = "");
    /// Each returns the room's snapshot.
    JsonView Ready();
    JsonView Room();

    ServerReply Roll();
    ServerReply Pick(int piece, int shot = -1);
    /// Polls, and when it is its turn throws, or picks its first piece that can move. False when it was not.
    bool Play();
    int Balance();

    /// Enrolls and queues for "ludo" or "india".
    void QueueForLeague(std::string_view game);
    /// Accepts the proposed table.
    void AcceptLeagueTable();
    /// Goes to the league room once all four have accepted.
    JsonView ResumeLeagueRoom();
    ServerReply LeagueAction(std::string_view action, Form form = {});

    /// Where its requests come from.
    std::string address;
    std::string name;
    std::string password;
    std::string token;
    int room = 0;
    int match = 0;
    int seat = -1;

private:
    void TakeProfile(const ServerReply& reply);
    JsonView TakeSnapshot(const ServerReply& reply);
    std::string TokenHeader() const;

    int port;
    std::unique_ptr<Connection> connection;
};

/// The pieces that the seat to move may pick in a snapshot of its own, on either board.
std::vector<int> MovablePieces(const JsonView& snapshot);

}  // namespace ludo
