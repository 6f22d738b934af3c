#include "server/api/game_service.h"

#include <algorithm>

#include "engine/core/log.h"
#include "server/api/records.h"
#include "server/api/voice_relay.h"
#include "server/store/secrets.h"
#include "server/texts.h"

namespace ludo::server {
namespace {

constexpr std::size_t MaxForm = 16 << 10;
/// The client's largest picture, and the form around it.
constexpr std::size_t MaxAvatarForm = 1'500'000 + (4 << 10);

/// Each password hash takes 19 MB while it runs. A table of eight behind one router may all sign in at once, and
/// wait while others' hashes run.
constexpr Workers::Size HashingWorkers{.threads = 2, .clientShare = 8, .maxWaiting = 512};
/// A table behind one router fetches a changed catalog all at once, and a file is read in moments.
constexpr Workers::Size FileWorkers{.threads = 2, .clientShare = 32, .maxWaiting = 512};

/// What `action` returns, or the response to what it throws.
template <class Result>
Result OrRefusal(auto action) {
    try {
        return action();
    } catch (const Refusal& refusal) {
        return Response::Refuse(refusal);
    } catch (const std::exception& error) {
        Log::Error("[Server] A request failed: {}", error.what());
        return Response::Refuse(Refusals::Failed);
    }
}

/// The path as the routes spell it, and the number that its "#" stands for.
std::pair<std::string, int> Pattern(std::string path) {
    if (path.starts_with(Catalogs::FilesPath)) return {std::string(Catalogs::FilesPath), 0};
    const std::size_t start = path.find_first_of("0123456789");
    if (start == std::string::npos) return {std::move(path), 0};
    const std::size_t length = path.find('/', start) - start;
    const int id = ParseInt(path.substr(start, length)).value_or(0);
    return {path.replace(start, length, "#"), id};
}

/// What host names, addresses and ports are made of. The host's name goes back into the catalogs' addresses and into
/// the invite page's command line, so a request whose host holds anything else is no request of a game or a link.
bool IsHostCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
           std::string_view(".-_:[]").find(c) != std::string_view::npos;
}

/// Whether the host is a name or an IPv4 address, or an IPv6 one in brackets, with a port of digits or none after a
/// colon.
bool IsHost(std::string_view host) {
    if (host.empty() || !std::ranges::all_of(host, IsHostCharacter)) return false;
    std::string_view name = host;
    std::string_view port;
    if (host.front() == '[') {
        const std::size_t close = host.find(']');
        if (close == std::string_view::npos) return false;
        name = host.substr(1, close - 1);
        port = host.substr(close + 1);
        if (name.empty()) return false;
    } else {
        const std::size_t colon = std::min(host.find(':'), host.size());
        name = host.substr(0, colon);
        port = host.substr(colon);
    }
    if (name.find_first_of("[]") != std::string_view::npos) return false;
    return port.empty() || (port.front() == ':' && port.find_first_not_of("0123456789", 1) == std::string_view::npos);
}

void CheckHost(const Request& request) {
    Require(IsHost(request.host), Refusals::Malformed);
}

}  // namespace

Account& Call::Player() const {
    if (!player) player = world.accounts.Authenticate(request.token);
    Require(player, Refusals::SignedOut);
    return *player;
}

GameService::GameService(const LocalServer::Options& options)
    : world(options), hashing(HashingWorkers), files(FileWorkers) {
    for (const auto area :
         {AccountRoutes, FeedbackRoutes, RoomRoutes, MatchRoutes, LeagueRoutes, CatalogRoutes, PageRoutes}) {
        for (const Route& route : area()) routes[{route.method, route.path}] = &route;
    }
}

std::size_t GameService::BodyLimit(std::string_view path) const {
    return path == AvatarPath ? MaxAvatarForm : MaxForm;
}

Answer GameService::Handle(const Request& request, bool mayQueue) {
    CheckHost(request);
    const auto [pattern, id] = Pattern(request.path);
    const auto route = routes.find({request.method, pattern});
    Require(route != routes.end(), Refusals::NotFound);

    const bool hasForm = request.method == Request::Method::Post && request.path != AvatarPath;
    const Call call{world, request, Fields(hasForm ? request.body : request.query), id, mayQueue};
    const std::scoped_lock lock(mutex);
    Answer answer = route->second->handle(call);
    if (auto* slow = std::get_if<SlowWork>(&answer); slow && slow->queue == SlowWork::Queue::Hashing)
        slow->owed = world.limits.HashingOwed(request.client, world.clock.Now()).count();
    return answer;
}

void GameService::Serve(Request request, Responder respond) {
    // Only this thread posts work, so what `HasRoom` says still holds once the route has run.
    Answer answer = OrRefusal<Answer>([&] { return Handle(request, hashing.HasRoom(request.client)); });
    if (auto* response = std::get_if<Response>(&answer)) return respond(std::move(*response));

    SlowWork& slow = std::get<SlowWork>(answer);
    Workers::Job job{
        .run = [this, respond,
                work = std::move(slow.work)] { respond(OrRefusal<Response>([&] { return With(work()); })); },
        .drop =
            [this, respond, undo = std::move(slow.undo)] {
                if (undo) With(undo);
                respond(Response::Refuse(Refusals::Busy));
            },
        .owed = slow.owed,
    };
    Workers& queue = slow.queue == SlowWork::Queue::Hashing ? hashing : files;
    if (!queue.Post(request.client, std::move(job))) respond(Response::Refuse(Refusals::Busy));
}

std::variant<Admission, Response> GameService::Admit(const Request& request, std::weak_ptr<Socket> socket) {
    const std::scoped_lock lock(mutex);
    return OrRefusal<std::variant<Admission, Response>>([&] { return Subscribe(request, std::move(socket)); });
}

Admission GameService::Subscribe(const Request& request, std::weak_ptr<Socket> socket) {
    CheckHost(request);
    const Fields query(request.query);
    const std::string digest = Secrets::Digest(query.Text("token"));
    const Account* account = world.accounts.FindByDigest(digest);
    Require(account, Refusals::SignedOut);
    Subscriber subscriber{std::move(socket), account, digest, request.host};

    if (request.path == "/ws/presence") {
        world.channels.Subscribe(Channel::Presence, account->key, std::move(subscriber));
        return {};
    }
    if (request.path == "/ws/lobby") {
        world.channels.Subscribe(Channel::Lobby, static_cast<int>(ParseKind(query.Text("kind"))),
                                 std::move(subscriber));
        world.Announce();
        return {};
    }

    const bool isVoice = request.path == "/ws/voice";
    Require(isVoice || request.path == "/ws/match", Refusals::NotFound);
    const Room* room = world.rooms.OfMatch(query.Number("match"));
    Require(room, Refusals::NoSuchRoom);
    Require(room->Find(*account), Refusals::NotMember);
    world.channels.Subscribe(isVoice ? Channel::Voice : Channel::Match, room->Id(), std::move(subscriber));
    if (!isVoice) return {};
    return {MaxVoiceTake, [this, account, roomId = room->Id()](std::string_view take) {
                With([&](World& held) { RelayVoice(held, roomId, *account, take); });
            }};
}

Time GameService::Tick() {
    const std::scoped_lock lock(mutex);
    if (!world.clock.IsManual()) world.Update();
    return world.clock.Now();
}

}  // namespace ludo::server
