#pragma once

#include <memory>
#include <string>

#include "server/transport/http.h"

namespace ludo::server {

/// Speaks HTTP/1.1 and WebSocket for a service, on one thread of its own.
class Listener {
public:
    /// Throws `std::runtime_error` when it cannot listen there. With `trustLocalProxy`, a request from loopback comes
    /// from the last address of its "X-Forwarded-For" header, when it has one.
    Listener(Service& service, const std::string& host, int port, bool trustLocalProxy = false);
    /// Drops every connection. No `Responder` and no `Socket` may be in use any more.
    ~Listener();

    /// Returns once the service has been called for the last time.
    void Stop();
    int Port() const;

private:
    struct Loop;
    std::unique_ptr<Loop> loop;
};

}  // namespace ludo::server
