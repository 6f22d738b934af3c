#pragma once

#include <atomic>
#include <chrono>
#include <memory>

#include "engine/net/http.h"
#include "engine/net/network.h"

namespace ludo {

/// One request on its way. The main thread makes it and uses `Done`, `TakeResponse` and `Drop`; the rest is for the
/// network thread.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest toSend);
    ~HttpTransfer();

    bool Done() const { return done; }
    HttpResponse TakeResponse() { return std::move(response); }
    void Drop() { dropped = true; }

    /// Sets libcurl's handle up. False when the request is unusable, which has ended it.
    bool Prepare();
    /// The easy handle, from `Prepare` until the transfer has ended.
    void* Handle() const;
    bool Dropped() const { return dropped; }
    bool Stalled() const;
    /// End it, once the handle has been taken off the multi handle: with libcurl's result, or for another reason.
    void Complete(int curlResult);
    void Fail(std::string reason);

private:
    struct Curl;

    void SetCallbacks();
    void SetBody();
    void Publish();

    HttpRequest request;
    HttpResponse response;
    std::unique_ptr<Curl> curl;
    std::chrono::steady_clock::time_point lastProgress;
    std::int64_t bytesMoved = 0;
    bool posted = false;
    InFlight inFlight;
    std::atomic<bool> done = false;
    std::atomic<bool> dropped = false;
};

}  // namespace ludo
