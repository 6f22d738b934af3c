/*
 * Turns fuzz input into a visit to a game service that runs inside the process. Each input gets
 * its own service, on a manual clock and in a temporary folder, where four guests sign in and may
 * start a match. Steps then use up the rest of the input: each lets time pass, sends a request and
 * waits for its answer, or asks for a channel. Replies matter only in the setup, for the guests'
 * names and tokens and for the week that later forms carry.
 */
#include <future>

#include "engine/net/url.h"
#include "engine/platform/files.h"
#include "fuzz/targets.h"
#include "scripted_player/json_view.h"
#include "server/api/game_service.h"
#include "server/store/secrets.h"
#include "server/texts.h"

namespace ludo {
namespace {

using namespace server;
using enum Request::Method;

/// "#" stands for the number of a room or a match.
constexpr const char* Paths[] = {"/api/guest",
                                 "/api/register",
                                 "/api/login",
                                 "/api/logout",
                                 "/api/me",
                                 "/api/me/bind",
                                 "/api/me/delete",
                                 "/api/me/avatar",
                                 "/api/me/guess",
                                 "/api/feedback",
                                 "/api/feedback/read",
                                 "/api/sfx",
                                 "/api/board-music",
                                 "/api/board-bg",
                                 "/api/rooms",
                                 "/api/rooms/#",
                                 "/api/rooms/#/enter",
                                 "/api/rooms/#/sit",
                                 "/api/rooms/#/ready",
                                 "/api/rooms/#/stake",
                                 "/api/rooms/#/kick",
                                 "/api/rooms/#/dismiss",
                                 "/api/rooms/#/leave",
                                 "/api/rooms/#/resume",
                                 "/api/matches/#",
                                 "/api/matches/#/roll",
                                 "/api/matches/#/pick",
                                 "/api/matches/#/guess",
                                 "/api/matches/#/skill",
                                 "/api/matches/#/pack",
                                 "/api/league/current",
                                 "/api/league/enroll",
                                 "/api/league/queue",
                                 "/api/league/accept",
                                 "/api/league/cancel",
                                 "/api/league/quit",
                                 "/api/league/claim",
                                 "/ws/presence",
                                 "/ws/lobby",
                                 "/ws/match",
                                 "/ws/voice"};
// Fields that a change in AnyForm may hit. Some, such as "email" and "text", are not among its
// defaults, so a change adds them to the form.
constexpr const char* Keys[] = {"email", "game", "group",  "id",       "keep",    "kind", "match", "password",
                                "phone", "pick", "plane",  "player",   "q",       "seat", "shot",  "stake",
                                "take",  "text", "ticket", "username", "version", "week"};
// Values with a meaning somewhere, next to an empty one and both ends of a 32-bit int.
constexpr const char* Words[] = {"飞行棋",      "印度棋", "india",      "sum",         "1234",    "amy", "a@b.cd",
                                 "13800138000", "",       "2147483647", "-2147483648", "1000000", "100"};

// Takes the place of a player's connection and drops whatever is sent to it. One instance serves
// all the channels of a visit.
struct DeafSocket final : Socket {
    void Send(Message, Format) override {}
    void Close() override {}
};

/// A new server with four guests, who have got as far as the input says.
class Visit {
public:
    explicit Visit(FuzzedDataProvider& fuzz) : input(fuzz) {
        // The chance is seeded before the first request, so the input decides it too.
        service.With([&](World& world) { world.chance.Seed(input.ConsumeIntegral<std::uint8_t>()); });
        for (Guest& guest : guests) {
            const JsonView profile(Send({.method = Post, .path = "/api/guest"}));
            guest = {profile["id"].Text(), profile["token"].Text()};
        }
        week = JsonView(Send({.path = "/api/league/current", .token = guests[0].token}))["Week"].Text();
        // Three of the four values start a match. An input that has run out gives the lowest
        // value, 0, and so no match.
        if (input.ConsumeIntegralInRange(0, 3) > 0) StartMatch();
    }
    // Runs before any member is destroyed, so the work stops while the socket and the folder still
    // exist.
    ~Visit() { service.StopWork(); }

    void Step() {
        // One value in eight passes time in place of a request.
        if (input.ConsumeIntegralInRange(0, 7) == 7) return Pass(input.ConsumeIntegralInRange(1, 60));
        const Guest& guest = guests[input.ConsumeIntegralInRange(0, SeatCount - 1)];
        Request request{.method = input.ConsumeBool() ? Get : Post, .path = AnyPath(), .token = guest.token};
        // The same text goes into the body and the query, so a route can find its fields in
        // either.
        request.body = request.query = EncodeForm(AnyForm(guest));
        // One request in eight gives up the form for raw bytes under a short random boundary,
        // which tries the multipart parsing.
        if (input.ConsumeIntegralInRange(0, 7) == 7) {
            request.contentType = "multipart/form-data; boundary=" + input.ConsumeRandomLengthString(4);
            request.body = request.query = input.ConsumeRandomLengthString();
        }
        // Channels are opened through Admit, the other paths go through Serve. Send fills in the
        // host itself, so only the channel branch has to.
        if (!request.path.starts_with("/ws/")) return void(Send(std::move(request)));

        request.host = Host;
        request.query += "&token=" + guest.token;
        const auto admitted = service.Admit(request, socket);
        const auto* admission = std::get_if<Admission>(&admitted);
        // The handler can be empty, and calling an empty one would throw. The prefix makes the
        // bytes start as a WAV file does.
        if (admission && admission->onBinary) admission->onBinary("RIFF" + input.ConsumeRandomLengthString());
    }

private:
    static constexpr const char* Host = "fuzz";
    struct Guest {
        std::string name, token;
    };

    // Waits for the answer, so requests run one after another. The callback shares the promise,
    // since it may still be inside set_value when the wait here ends.
    std::string Send(Request request) {
        request.host = Host;
        const auto answer = std::make_shared<std::promise<Response>>();
        service.Serve(std::move(request), [answer](Response response) { answer->set_value(std::move(response)); });
        return answer->get_future().get().body;
    }

    // Relies on the server being new, so that the room just made is number 1. A lone player stakes
    // 0, four stake 100. The actions form the outer loop: with four players, all enter before the
    // first sits, and all sit before the first is ready.
    void StartMatch() {
        const auto post = [&](int seat, std::string path, const Form& form = {}) {
            Send({.method = Post, .path = std::move(path), .token = guests[seat].token, .body = EncodeForm(form)});
        };
        const int players = input.ConsumeBool() ? 1 : SeatCount;
        post(0, "/api/rooms", {{"kind", input.ConsumeBool() ? "印度棋" : "飞行棋"}});
        post(0, "/api/rooms/1/stake", {{"stake", players == 1 ? 0 : 100}});
        for (const char* action : {"enter", "sit", "ready"}) {
            for (int seat = 0; seat < players; ++seat)
                post(seat, fmt::format("/api/rooms/1/{}", action), {{"seat", seat}});
        }
    }

    // Updates the world after each second, not once after a jump, so 60 seconds make 60 updates
    // and what falls due in between is handled in its order.
    void Pass(int seconds) {
        service.With([&](World& world) {
            for (int i = 0; i < seconds; ++i) {
                world.clock.Advance(std::chrono::seconds(1));
                world.Update();
            }
        });
    }

    std::string AnyPath() {
        std::string path = input.PickValueInArray(Paths);
        if (const std::size_t id = path.find('#'); id != std::string::npos) {
            // Half of the choices are 1, the number of the room that StartMatch makes, so
            // "/api/rooms/#/sit" mostly leads somewhere.
            path.replace(id, 1,
                         input.PickValueInArray({"1", "1", "1", "1", "2", "1000000001", "1000000002", "9999999999"}));
        }
        // One path in sixteen gets up to 40 random characters at its end, either itself or the
        // files' path in its place.
        if (input.ConsumeIntegralInRange(0, 15) < 15) return path;
        return (input.ConsumeBool() ? path : std::string(Catalogs::FilesPath)) + input.ConsumeRandomLengthString(40);
    }

    /// A form that most routes accept, with some of its fields changed.
    Form AnyForm(const Guest& guest) {
        // One number fills all the numeric fields, which costs little input. With 7, the seat,
        // plane, pick and the rest are "7", and the bet is kind 7 % 3 = 1.
        const int number = input.ConsumeIntegralInRange(0, 18);
        std::map<std::string, std::string> fields{
            {"player", guest.name}, {"week", week},
            {"version", "1"},       {"game", "ludo"},
            {"match", "1"},         {"shot", "-1"},
            {"stake", "10"},        {"take", "skill"},
            {"keep", "0"},          {"kind", std::string(Texts::BetKinds[number % 3])}};
        for (const char* key : {"seat", "plane", "pick", "id", "ticket", "group"}) fields[key] = std::to_string(number);
        for (int changes = input.ConsumeIntegralInRange(0, 4); changes > 0; --changes) {
            std::string& value = fields[input.PickValueInArray(Keys)];
            // Half of the changes take a known word, a quarter a number just around the valid
            // ones, and a quarter random text.
            value = input.ConsumeBool()   ? input.PickValueInArray(Words)
                    : input.ConsumeBool() ? std::to_string(input.ConsumeIntegralInRange(-2, 20))
                                          : input.ConsumeRandomLengthString(600);
        }
        Form form;
        for (const auto& [key, value] : fields) form.emplace_back(key, value);
        return form;
    }

    FuzzedDataProvider& input;
    // Declared before the service, which is built on its path and must be destroyed before the
    // folder is.
    TemporaryFolder folder;
    std::shared_ptr<Socket> socket = std::make_shared<DeafSocket>();
    GameService service{{.dataFolder = folder.Path(), .manualClock = true, .quickStorage = true}};
    PerSeat<Guest> guests;
    std::string week;
};

}  // namespace

// The secrets are set up before a service exists. The visit is made once, in the loop's head, and
// may already use up the input, in which case no step follows. Each step draws at least one value,
// so the loop ends.
void FuzzServer(FuzzedDataProvider& input) {
    Secrets::Initialise();
    for (Visit visit(input); input.remaining_bytes() > 0;) visit.Step();
}

}  // namespace ludo
