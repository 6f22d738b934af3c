#pragma once

#include <memory>
#include <string>

#include "server/transport/http.h"

namespace ludo::server {

/// Speaks HTTP/1.1 and WebSocket for a service, on one thread of its own.
class Listener {
public:
    /// Listens at once, and throws `std::runtime_error` when it cannot listen there, but answers nobody before
    /// `Start`: a caller can learn that the port is taken before it makes anything that the service needs. With
    /// `trustLocalProxy`, a request from loopback (also as IPv4 mapped into IPv6) comes from the last entry of the last
    /// line of its "X-Forwarded-For" header, when it has one (see `ForwardedFor`).
    ///
    /// Connections share the descriptors as `ConnectionBudget` says, and leave some for the server's files: 32, and
    /// one in 64 of the limit. A new connection is closed unless its first request's header has come within 5 s of
    /// the service's clock.
    Listener(const std::string& host, int port, bool trustLocalProxy = false);
    /// Drops every connection. No `Responder` and no `Socket` may be in use any more.
    ~Listener();

    /// Begins to serve, on the listener's own thread. Once only.
    void Start(Service& service);

    /// Returns once the service has been called for the last time.
    void Stop();
    int Port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace ludo::server
