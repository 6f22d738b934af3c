#pragma once

#include <map>
#include <mutex>
#include <string_view>
#include <utility>

#include "server/api/call.h"
#include "server/api/workers.h"

namespace ludo::server {

/// The world behind its one lock, and the way from a request or a socket to it.
class GameService final : public Service {
public:
    explicit GameService(const LocalServer::Options& options);

    /// Runs `action(world)` while no other thread has the world.
    auto With(auto action) {
        const std::scoped_lock lock(mutex);
        return action(world);
    }

    /// Returns once no slow work is left that could still respond.
    void StopWork() {
        hashing.Stop();
        files.Stop();
    }

    std::size_t BodyLimit(std::string_view path) const override;
    void Serve(Request request, Responder respond) override;
    std::variant<Admission, Response> Admit(const Request& request, std::weak_ptr<Socket> socket) override;
    Time Tick() override;

private:
    Answer Handle(const Request& request, bool mayQueue);
    Admission Subscribe(const Request& request, std::weak_ptr<Socket> socket);

    std::map<std::pair<Request::Method, std::string_view>, const Route*> routes;
    std::mutex mutex;
    World world;
    Workers hashing;
    Workers files;
};

}  // namespace ludo::server
