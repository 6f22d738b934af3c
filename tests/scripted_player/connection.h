#pragma once

#include <string>
#include <string_view>

#include "scripted_player/json_view.h"

namespace ludo {

struct ServerReply {
    bool Ok() const { return status == 200; }
    /// The body of a successful reply. A refusal throws, with its text.
    JsonView Json() const;

    int status = 0;
    std::string body;
};

/// A blocking HTTP connection to a port on loopback. It sends whatever it is given, well-formed or not.
/// A lost connection, or half a minute of silence, throws `std::runtime_error`.
class Connection {
public:
    /// `from` is the loopback address that it connects from, such as "127.0.0.1": any of 127.0.0.0/8 will do.
    explicit Connection(int serverPort, std::string from = "127.0.0.1") : port(serverPort), source(std::move(from)) {}
    ~Connection() { Close(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    /// Connects anew when the server has closed the last connection.
    ServerReply Exchange(std::string_view request);
    /// A well-formed request. `headers` are whole lines.
    ServerReply Send(std::string_view method, std::string_view target, std::string_view headers,
                     std::string_view body = {});
    /// Only the handshake of a WebSocket; 101 is success.
    ServerReply Upgrade(std::string_view target);

private:
    void Open();
    void Close();
    bool IsOpen() const;
    void Receive(std::string& bytes) const;

    int port;
    std::string source;
    int descriptor = -1;
};

}  // namespace ludo
