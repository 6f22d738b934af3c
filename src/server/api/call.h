#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include "server/api/fields.h"
#include "server/api/json_writer.h"
#include "server/api/world.h"
#include "server/transport/http.h"

namespace ludo::server {

/// One request, as a handler sees it.
struct Call {
    /// The account that the token stands for. Refuses a request without one.
    Account& Player() const;

    World& world;
    const Request& request;
    /// The form of a post, else the query.
    Fields fields;
    /// The number in the path.
    int id = 0;
    /// Whether hashing for this client would be taken now: each client has only its share of that queue.
    bool mayQueue = true;
    /// What `Player` found.
    mutable Account* player = nullptr;
};

/// Slow work, such as hashing a password. It runs on another thread and must not touch the world; the function that it
/// returns may, and gives the response.
using Finish = std::function<Response(World&)>;
struct SlowWork {
    /// Hashing waits in a queue of its own, in which each client has a small share: a route asks `Call::mayQueue`
    /// before it counts anything against the client. Reading a file takes no place there.
    enum class Queue { Hashing, Files };

    Queue queue;
    std::function<Finish()> work;
    /// Gives back what the request counted against the client, when the queue drops the work before it runs.
    std::function<void(World&)> undo;
    /// How much hashing the client has had of late: a full queue drops the work of the client that had the most.
    std::int64_t owed = 0;
};
using Answer = std::variant<Response, SlowWork>;

struct Route {
    Request::Method method;
    /// "#" stands for a number.
    std::string_view path;
    Answer (*handle)(const Call&);
};

inline Response Json(JsonWriter& json, int status = 200) {
    return {.status = status, .body = json.Take()};
}

inline Response Done() {
    return Json(JsonWriter().Field("ok", true));
}

constexpr std::string_view AvatarPath = "/api/me/avatar";
/// Invite links lead here, followed by "?room=" and the room's number: to a page for the browser that opens one.
constexpr std::string_view InvitePath = "/";

std::span<const Route> AccountRoutes();
std::span<const Route> FeedbackRoutes();
std::span<const Route> RoomRoutes();
std::span<const Route> MatchRoutes();
std::span<const Route> LeagueRoutes();
std::span<const Route> CatalogRoutes();
std::span<const Route> PageRoutes();

}  // namespace ludo::server
