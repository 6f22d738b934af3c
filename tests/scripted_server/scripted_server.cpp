/*
 * Plays a server's end of HTTP and WebSocket connections on loopback, over plain TCP or TLS. One
 * thread accepts connections, and each connection gets a thread that wraps its socket in an
 * OpenSSL BIO and hands the script a Peer, whose calls block on that BIO. The accepting thread and
 * the script threads share their bookkeeping under `gate`. Teardown depends on its order: stop
 * accepting, cut what still runs, join the scripts, then close the listening socket. StepUntil
 * stands apart and drives the scene while such threads work.
 */
#include "scripted_server/scripted_server.h"

#include <array>
#include <atomic>
#include <csignal>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include <fmt/format.h>
#include <netinet/in.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/core/scene.h"
#include "engine/platform/files.h"

namespace ludo {
namespace {

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>;

// Matches the name in its exact case. The 4 skips the line break before the name and the ": "
// after it; an absent header gives an empty string.
std::string HeaderValue(const std::string& request, const std::string& name) {
    const std::size_t line = request.find("\r\n" + name + ": ");
    if (line == std::string::npos) return {};
    const std::size_t start = line + name.size() + 4;
    return request.substr(start, request.find('\r', start) - start);
}

void Certify(SSL_CTX& tls, const std::string& name, const std::filesystem::path& file) {
    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    X509_NAME* subject = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(subject, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(name.c_str()), -1,
                               -1, 0);
    X509_set_issuer_name(certificate.get(), subject);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    // The context takes references of its own, so both handles may be freed when this function
    // returns.
    SSL_CTX_use_certificate(&tls, certificate.get());
    SSL_CTX_use_PrivateKey(&tls, key.get());
    const Owned<BIO, BIO_free> pem(BIO_new_file(file.c_str(), "w"));
    PEM_write_bio_X509(pem.get(), certificate.get());
}

}  // namespace

// All or nothing: a connection that ends after part of `size` drops that part and gives an empty
// string.
std::string Peer::Read(std::size_t size) {
    std::string bytes(size, '\0');
    for (std::size_t have = 0, got = 0; have < size; have += got) {
        if (BIO_read_ex(&stream, bytes.data() + have, size - have, &got) != 1) return {};
    }
    return bytes;
}

void Peer::Write(std::string_view bytes) {
    std::size_t written = 0;
    while (!bytes.empty() && BIO_write_ex(&stream, bytes.data(), bytes.size(), &written)) bytes.remove_prefix(written);
}

void Peer::AwaitHangUp() {
    while (!Read(1).empty()) {
    }
}

std::string Peer::ReadRequest() {
    std::string request;
    // Read byte by byte, so that nothing past the blank line is taken from the body.
    while (!request.ends_with("\r\n\r\n")) {
        const std::string byte = Read(1);
        if (byte.empty()) return {};
        request += byte;
    }
    // The leading '0' turns a missing Content-Length into 0 and leaves "12" as 12, since stoul
    // reads decimal here.
    return request + Read(std::stoul('0' + HeaderValue(request, "Content-Length")));
}

void Peer::Respond(int status, std::string_view body, std::string_view headers) {
    Write(fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                      body.size(), headers, body));
}

std::string Peer::AcceptSocket(std::string request) {
    const std::string challenge = HeaderValue(request, "Sec-WebSocket-Key") + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    EVP_Digest(challenge.data(), challenge.size(), digest.data(), nullptr, EVP_sha1(), nullptr);
    // The 20 digest bytes encode to 28 characters, and EVP_EncodeBlock ends them with a NUL, so
    // `data()` can be printed as a string.
    std::array<char, 2 * SHA_DIGEST_LENGTH> answer{};
    EVP_EncodeBlock(reinterpret_cast<unsigned char*>(answer.data()), digest.data(), SHA_DIGEST_LENGTH);
    Write(
        fmt::format("HTTP/1.1 101 OK\r\nConnection: Upgrade\r\nUpgrade: websocket\r\nSec-WebSocket-Accept: {}\r\n\r\n",
                    answer.data()));
    return request;
}

void Peer::WriteFrame(Opcode opcode, std::string_view payload, bool last) {
    // A payload of 300 bytes needs 2 size bytes: the header holds 126, then 0x01 and 0x2C follow,
    // highest byte first.
    const int sizeBytes = payload.size() < 126 ? 0 : payload.size() < 65536 ? 2 : 8;
    std::string frame{static_cast<char>((last ? 0x80 : 0) | static_cast<int>(opcode)),
                      static_cast<char>(sizeBytes == 0   ? payload.size()
                                        : sizeBytes == 2 ? 126
                                                         : 127)};
    for (int i = sizeBytes - 1; i >= 0; --i) frame += static_cast<char>(payload.size() >> 8 * i);
    Write(frame.append(payload));
}

Peer::Frame Peer::ReadMessage() {
    Frame message;
    for (;;) {
        const std::string head = Read(2);
        if (head.empty()) return {};
        if (head[0] & 0x0F) message.opcode = static_cast<Opcode>(head[0] & 0x0F);
        std::size_t size = head[1] & 0x7F;
        if (size >= 126) {
            // `exchange` tests the size code and clears it before the real size gathers there:
            // after 126, the bytes 0x01 and 0x2C give 1 << 8 | 44 = 300.
            for (const unsigned char byte : Read(std::exchange(size, 0) == 126 ? 2 : 8)) size = size << 8 | byte;
        }
        const std::string mask = Read(4);
        const std::string masked = Read(size);
        for (std::size_t i = 0; i < masked.size(); ++i) message.payload += static_cast<char>(masked[i] ^ mask[i % 4]);
        if (head[0] & 0x80) return message;
    }
}

struct ScriptedServer::Listener {
    void Accept() {
        for (int connection; (connection = accept(socket, nullptr, nullptr)) >= 0;) {
            ++accepted;
            // A server that lives long keeps nothing of the connections that have ended.
            std::vector<std::jthread> ended;
            // Declared after `ended`, the lock is released first, so the ended threads are joined
            // with `gate` free.
            const std::scoped_lock lock{gate};
            for (const std::thread::id id : std::exchange(finished, {}))
                ended.push_back(std::move(scripts.extract(id).mapped()));
            connections.insert(connection);
            // Started with `gate` held: Serve needs it to file its id as finished, so the id
            // cannot get there before its entry in `scripts`.
            std::jthread running([this, connection] { Serve(connection); });
            const std::thread::id id = running.get_id();
            scripts.emplace(id, std::move(running));
        }
    }

    void Serve(int connection) {
        {
            // BIO_NOCLOSE leaves the descriptor open when the BIO goes, because it is closed below
            // under `gate`.
            Owned<BIO, BIO_free_all> stream(BIO_new_socket(connection, BIO_NOCLOSE));
            if (tls) stream.reset(BIO_push(BIO_new_ssl(tls.get(), 0), stream.release()));
            Peer peer(*stream);
            script(peer);
        }
        const std::scoped_lock lock{gate};
        // Closing and erasing under one lock keeps CutAll from shutting down a descriptor number
        // that the system has already given to something else.
        shutdown(connection, SHUT_RDWR);
        close(connection);
        connections.erase(connection);
        finished.push_back(std::this_thread::get_id());
    }

    /// Cuts the connections whose scripts are still running, and waits for every script.
    void CutAll() {
        // Outlives the lock below, so its threads are joined once `gate` is free; joined under it,
        // a Serve waiting for `gate` would never end.
        std::map<std::thread::id, std::jthread> running;
        {
            const std::scoped_lock lock{gate};
            for (const int connection : connections) shutdown(connection, SHUT_RDWR);
            running.swap(scripts);
        }
    }

    Script script;
    TemporaryFolder folder;
    Owned<SSL_CTX, SSL_CTX_free> tls;
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::atomic<int> accepted = 0;
    std::mutex gate;
    /// Those whose scripts have not ended.
    std::set<int> connections;
    std::map<std::thread::id, std::jthread> scripts;
    /// Scripts that have ended, and are yet to be joined.
    std::vector<std::thread::id> finished;
    std::thread accepting;
};

ScriptedServer::ScriptedServer(Script script, const std::string& certifiedName)
    : listener(std::make_unique<Listener>()) {
    // A script may well write to a client that has gone.
    std::signal(SIGPIPE, SIG_IGN);
    listener->script = std::move(script);
    if (!certifiedName.empty()) {
        listener->tls.reset(SSL_CTX_new(TLS_server_method()));
        Certify(*listener->tls, certifiedName, CertificateFile());
    }

    // The port is left 0, so the system picks a free one, which getsockname then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener->socket, generic, size) != 0 || listen(listener->socket, SOMAXCONN) != 0 ||
        getsockname(listener->socket, generic, &size) != 0) {
        throw std::system_error(errno, std::generic_category(), "Cannot listen");
    }
    listener->port = ntohs(address.sin_port);
    // Started last, as it reads the script and the TLS context without a lock.
    listener->accepting = std::thread(&Listener::Accept, listener.get());
}

ScriptedServer::~ScriptedServer() {
    // Makes the blocked accept fail, which ends the accepting loop, so no connection can be added
    // once CutAll begins.
    shutdown(listener->socket, SHUT_RDWR);
    listener->accepting.join();
    listener->CutAll();
    close(listener->socket);
}

std::string ScriptedServer::Origin(std::string_view scheme) const {
    return fmt::format("{}://localhost:{}", scheme, listener->port);
}

int ScriptedServer::Connections() const {
    return listener->accepted;
}

std::filesystem::path ScriptedServer::CertificateFile() const {
    return listener->folder.Path() / "certificate.pem";
}

bool StepUntil(const std::function<bool()>& done) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    // Checked before the deadline, so a condition met during the last step still counts as
    // success.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(1ms);
        Scene::Step(0);
    }
    return true;
}

}  // namespace ludo
