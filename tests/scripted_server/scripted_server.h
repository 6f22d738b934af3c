#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct bio_st;

namespace ludo {

/// The server's end of one connection, byte by byte. Every call blocks; on a closed connection reads give nothing.
class Peer {
public:
    enum class Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8 };
    struct Frame {
        Opcode opcode = Opcode::Close;
        std::string payload;
    };

    explicit Peer(bio_st& connection) : stream(connection) {}

    void Write(std::string_view bytes);
    /// Reads and discards until the client has gone.
    void AwaitHangUp();

    /// One HTTP request with its headers and body, as it came.
    std::string ReadRequest();
    /// `headers` are whole lines.
    void Respond(int status, std::string_view body, std::string_view headers = {});

    /// Answers the WebSocket handshake and gives its request.
    std::string AcceptSocket() { return AcceptSocket(ReadRequest()); }
    /// Likewise for a request that has been read.
    std::string AcceptSocket(std::string request);
    void WriteFrame(Opcode opcode, std::string_view payload, bool last = true);
    /// The next message, joined from its frames.
    Frame ReadMessage();

private:
    std::string Read(std::size_t size);

    bio_st& stream;
};

/// A loopback server that runs a script for each connection, on a thread of its own. It is for what the real server
/// never does: stalling, hanging up, cutting messages into pieces.
class ScriptedServer {
public:
    using Script = std::function<void(Peer&)>;

    /// With `certifiedName` it speaks TLS, with a self-signed certificate for that host name.
    explicit ScriptedServer(Script script, const std::string& certifiedName = {});
    /// Cuts the connections and waits for their scripts.
    ~ScriptedServer();

    /// Such as "http://localhost:40123".
    std::string Origin(std::string_view scheme = "http") const;
    int Connections() const;
    std::filesystem::path CertificateFile() const;

private:
    struct Listener;
    std::unique_ptr<Listener> listener;
};

/// Steps the scene, without moving its clock, until `done` holds. False when it still does not after 20 s.
bool StepUntil(const std::function<bool()>& done);

}  // namespace ludo
