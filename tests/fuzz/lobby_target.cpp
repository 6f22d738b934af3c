#include <map>
#include <mutex>
#include <regex>

#include "audio/voice/voice_wav.h"
#include "drive/driver.h"
#include "engine/core/scene.h"
#include "engine/core/utf.h"
#include "engine/platform/files.h"
#include "engine/platform/image_codec.h"
#include "fuzz/spoiled.h"
#include "fuzz/targets.h"
#include "lobby/ludo_lobby.h"
#include "look/ludo_lang.h"
#include "match/rules/seat.h"
#include "scripted_player/scripted_player.h"
#include "scripted_server/scripted_server.h"
#include "server/texts.h"
#include "session/server_address.h"

namespace ludo {
namespace {

/// The method and the path of a request, with each number as "#" and any file as "/files/".
std::string RouteOf(std::string_view method, std::string_view target) {
    std::string path{target.substr(0, target.find('?'))};
    if (path.starts_with("/files/")) path = "/files/";
    return std::string(method) + ' ' + std::regex_replace(path, std::regex("[0-9]+"), "#");
}

/// What the real server said to one player in the hall, the waiting room, the league and their account, while others
/// came and went: every reply by its route, and the pushes of the channels.
struct Recording {
    explicit Recording(server::LocalServer& server);

    std::string viewer, password;
    std::map<std::string, std::vector<std::string>> replies;
    /// By the channel's path, such as "/ws/lobby".
    std::map<std::string, std::vector<std::string>> pushes;
};

/// A sound, music and a background in the server's catalogs, so that their replies name files.
void FillCatalogs(const std::filesystem::path& dataFolder) {
    const std::string sound = VoiceWav::Wav(std::vector(800, 0.25f), VoiceWav::Rate);
    WriteFile(dataFolder / "sfx" / "hop.wav", sound);
    WriteFile(dataFolder / "music" / "tense.wav", sound);
    WriteFile(dataFolder / "background" / "sky.png", EncodePng(Bitmap{16, 9, {40, 90, 160, 255}}));
}

Recording::Recording(server::LocalServer& server) {
    std::vector<ScriptedPlayer> players;
    players.reserve(SeatCount);
    for (int seat = 0; seat < SeatCount; ++seat) players.emplace_back(server.Port());
    ScriptedPlayer& me = players[0];
    viewer = me.name;
    password = me.password;
    const auto keep = [&](std::string_view method, const std::string& path, const ServerReply& reply) {
        if (!reply.body.empty()) replies[RouteOf(method, path)].push_back(reply.body);
    };
    const auto get = [&](const std::string& path) { keep("GET", path, me.Get(path)); };
    const auto post = [&](const std::string& path, const Form& form = {}) { keep("POST", path, me.Post(path, form)); };

    ScriptedChannel hall = me.Listen("/ws/lobby?kind=" + UrlEscape(KindLudo) + "&");
    ScriptedChannel presence = me.Listen("/ws/presence?");
    post("/api/login", {{"username", me.name}, {"password", me.password}});
    get("/api/me");
    get("/api/me/guess");
    for (const std::string_view kind : {KindLudo, KindIndia}) get("/api/rooms?kind=" + UrlEscape(kind));
    for (const std::string catalog : {"/api/sfx", "/api/board-music", "/api/board-bg"}) {
        const ServerReply reply = me.Get(catalog);
        keep("GET", catalog, reply);
        pushes["/ws/presence"].push_back(reply.body);
        const std::regex url(R"re("url":"[^"]*(/files/[^"]+)")re");
        for (auto file = std::sregex_iterator(reply.body.begin(), reply.body.end(), url);
             file != std::sregex_iterator(); ++file) {
            get((*file)[1]);
        }
    }
    const auto announce = [&](ScriptedChannel& channel, const std::string& path, std::string_view part) {
        server.Advance(std::chrono::seconds(1));
        pushes[path].push_back(channel.Await(part));
    };

    // A room of the player's, which the others fill.
    post("/api/rooms", {{"name", ""}, {"kind", KindLudo}, {"password", ""}});
    me.room = JsonView(replies.at("POST /api/rooms").back())["id"].Int();
    post(me.RoomPath("/stake"), {{"stake", 100}});
    post(me.RoomPath("/sit"), {{"seat", 0}});
    announce(hall, "/ws/lobby", R"("rooms")");
    for (int seat = 1; seat < SeatCount; ++seat) {
        players[seat].Join(me.room, seat);
        get(me.RoomPath());
    }
    announce(hall, "/ws/lobby", R"("rooms")");
    players[1].Host(KindIndia, 0, 0, "1234");
    get("/api/rooms?kind=" + UrlEscape(KindIndia));
    post(me.RoomPath("/ready"));
    post(me.RoomPath("/kick"), {{"seat", 3}});
    post(me.RoomPath("/leave"));
    post(me.RoomPath("/enter"), {{"password", ""}});
    post("/api/rooms/1000000/enter", {{"password", "9"}});
    get("/api/rooms?kind=" + UrlEscape(KindLudo));
    post(me.RoomPath("/dismiss"));

    // The league, from enrolling to a table of four.
    const auto league = [&](std::string_view action, Form form = {}) {
        keep("POST", fmt::format("/api/league/{}", action), me.LeagueAction(action, std::move(form)));
    };
    get("/api/league/current");
    league("enroll");
    get("/api/league/current");
    league("queue", {{"game", "ludo"}});
    get("/api/league/current");
    for (int seat = 1; seat < SeatCount; ++seat) {
        players[seat].LeagueAction("enroll");
        players[seat].LeagueAction("queue", {{"game", "ludo"}});
    }
    server.Advance(std::chrono::seconds(2));
    get("/api/league/current");
    if (const JsonView now = JsonView(replies["GET /api/league/current"].back()); now.Has("Queue")) {
        const JsonView ticket = now["Queue"];
        if (ticket.Has("ID") && ticket.Has("Group")) {
            league("accept", {{"ticket", ticket["ID"].Text()}, {"group", ticket["Group"].Text()}});
            get("/api/league/current");
        }
    }
    league("cancel");
    league("claim");
    league("quit");
    get("/api/league/current");

    // Feedback and its answer.
    post("/api/feedback", {{"text", "棋子飞得太快"}});
    server.Reply(me.name, "收到，下个版本改");
    announce(presence, "/ws/presence", "feedback");
    get("/api/feedback");
    post("/api/feedback/read");
    post("/api/me/bind", {{"email", "a@b.cd"}, {"password", "bananas"}, {"password2", "bananas"}});
    get("/api/me");
}

/// Answers each request with a reply of its route, and writes what the input says to the channels.
class FalseServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        /// Hangs up in place of answering.
        bool cut = false;
    };

    FalseServer() { ServerAddress::SetBase(server.Origin()); }
    std::string Origin() const { return server.Origin(); }

    void Serve(std::map<std::string, Answer> next) {
        const std::scoped_lock lock{gate};
        answers = std::move(next);
    }

    /// To the channel of that path, when the game has it open.
    void Push(const std::string& path, std::string_view message) {
        const std::scoped_lock lock{gate};
        if (const auto open = channels.find(path); open != channels.end()) {
            open->second->WriteFrame(Peer::Opcode::Text, message);
        }
    }

private:
    void Talk(Peer& peer) {
        for (std::string request; !(request = peer.ReadRequest()).empty();) {
            const std::size_t space = request.find(' ');
            const std::string_view target{request.data() + space + 1, request.find(' ', space + 1) - space - 1};
            if (target.starts_with("/ws/"))
                return Listen(peer, request, std::string(target.substr(0, target.find('?'))));
            std::unique_lock lock{gate};
            const auto found = answers.find(RouteOf(std::string_view(request).substr(0, space), target));
            const Answer answer =
                found == answers.end() ? Answer{.status = 404, .body = "没有这个地址"} : found->second;
            lock.unlock();
            if (answer.cut) return;
            peer.Write(fmt::format("HTTP/1.1 {} X\r\nContent-Length: {}\r\n\r\n{}", answer.status, answer.body.size(),
                                   answer.body));
        }
    }

    void Listen(Peer& peer, const std::string& request, const std::string& path) {
        std::unique_lock lock{gate};
        peer.AcceptSocket(request);
        channels[path] = &peer;
        lock.unlock();
        while (peer.ReadMessage().opcode != Peer::Opcode::Close) {
        }
        lock.lock();
        // A newer connection of the same channel may have taken its place, and lost it too.
        if (const auto open = channels.find(path); open != channels.end() && open->second == &peer)
            channels.erase(open);
    }

    std::mutex gate;
    std::map<std::string, Answer> answers;
    std::map<std::string, Peer*> channels;
    ScriptedServer server{[this](Peer& peer) { Talk(peer); }};
};

/// The game at its home page, with what its server said in a first visit.
struct Bench {
    Bench() {
        game.WaitFor("3D飞行棋");
        game.frameSeconds = 0.25;
        // Catalogs name their files under the address that the request was sent to.
        const std::regex files("http://[^/\"]+/files/");
        for (std::vector<std::string>* texts :
             {&recording.replies["GET /api/sfx"], &recording.replies["GET /api/board-music"],
              &recording.replies["GET /api/board-bg"], &recording.pushes["/ws/presence"]}) {
            for (std::string& text : *texts) text = std::regex_replace(text, files, fake.Origin() + "/files/");
        }
        SignIn::userId = recording.viewer;
        // The channels that are open reconnect, to the false server.
        game.StopServer();
        LudoLobby::Current()->ShowGamePick();
        game.Wait(3);
    }

    TemporaryFolder profile;
    bool filled = (FillCatalogs(profile.Path() / "server"), true);
    Driver game{
        {.profile = profile.Path(), .localServer = {.dataFolder = profile.Path() / "server", .quickStorage = true}}};
    Recording recording{*game.Server()};
    FalseServer fake;
};

/// Keys that would sign the player out, or change the language under the next input.
const std::vector<std::string> Shunned{"退出", "注销", "切换账号", "注销账号", "确认注销", "语言", "设置"};

constexpr const char* Refusals[] = {"", "请先登录", "房间不存在", "这局还没结束，不能去别的房间", "积分不足", "{}"};

FalseServer::Answer Spoil(const std::string& route, const std::vector<std::string>& bodies, FuzzedDataProvider& input) {
    std::string body = bodies[input.ConsumeIntegralInRange<std::size_t>(0, bodies.size() - 1)];
    const int fault = input.ConsumeIntegralInRange(0, 15);
    if (fault == 15) return {.cut = true};
    if (fault == 14)
        return {.status = input.PickValueInArray({401, 403, 404, 500}), .body = input.PickValueInArray(Refusals)};
    if (route != "GET /files/") return {.body = Spoiled(std::move(body), input)};
    // A file that was cut short, or changed somewhere.
    if (fault < 4) body.resize(input.ConsumeIntegralInRange<std::size_t>(0, body.size()));
    if (fault >= 4 && fault < 8 && !body.empty()) {
        const std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, body.size() - 1);
        body.replace(at, std::min<std::size_t>(body.size() - at, 8), input.ConsumeBytesAsString(8));
    }
    return {.body = std::move(body)};
}

/// Taps it where a finger would reach it. False when nothing there can be reached.
bool Press(Robot& robot, Object* object) {
    const std::optional<Vec2> point = object ? Robot::Aim(*object) : std::nullopt;
    if (point) robot.TapAt(*point);
    return point.has_value();
}

/// The shown label that was given this text before translation.
Object* Shown(std::string_view key) {
    for (const VisibleLabel& each : Ui::VisibleLabels()) {
        if (LudoLang::Raw(*each.label) == key) return &each.label->Owner();
    }
    return nullptr;
}

/// A tap on one of the labels that are shown.
void TapSomething(Robot& robot, FuzzedDataProvider& input) {
    std::vector<Object*> keys;
    for (const VisibleLabel& each : Ui::VisibleLabels()) {
        if (std::ranges::find(Shunned, LudoLang::Raw(*each.label)) == Shunned.end())
            keys.push_back(&each.label->Owner());
    }
    if (!keys.empty()) Press(robot, keys[input.ConsumeIntegralInRange<std::size_t>(0, keys.size() - 1)]);
}

/// Back in from the login screen, where a reply may have led.
void SignInAgain(Bench& bench) {
    std::map<std::string, FalseServer::Answer> plain;
    for (const auto& [route, bodies] : bench.recording.replies) plain[route] = {.body = bodies.back()};
    bench.fake.Serve(std::move(plain));
    Press(bench.game, Scene::Find("跳过开场"));
    bench.game.Wait(1);
    Press(bench.game, Shown("知道了"));
    for (const auto& [field, text] :
         {std::pair{"邮箱或账号", bench.recording.viewer}, {"密码", bench.recording.password}}) {
        if (!Press(bench.game, Scene::Find(field))) return;
        bench.game.Press(Key::SelectAll);
        bench.game.Type(text);
    }
    Press(bench.game, Shown("进入大厅"));
    bench.game.Frames(3);
}

}  // namespace

void FuzzLobby(FuzzedDataProvider& input) {
    // Never destroyed: libFuzzer ends the process with the game still running.
    static Bench& bench = *new Bench;
    if (!LudoLobby::Current()) SignInAgain(bench);
    for (int round = 0; round < 8 && input.remaining_bytes() > 0; ++round) {
        LudoLobby* lobby = LudoLobby::Current();
        if (!lobby) return;
        std::map<std::string, FalseServer::Answer> answers;
        for (const auto& [route, bodies] : bench.recording.replies) answers[route] = Spoil(route, bodies, input);
        bench.fake.Serve(std::move(answers));

        switch (input.ConsumeIntegralInRange(0, 7)) {
            case 0:
                lobby->gameKind = input.ConsumeBool() ? KindLudo : KindIndia;
                lobby->LoadHall();
                break;
            case 1: lobby->OpenLeague(input.ConsumeBool() ? "" : input.ConsumeRandomLengthString(12)); break;
            case 2: lobby->ShowGamePick(); break;
            default: TapSomething(bench.game, input);
        }
        if (input.ConsumeBool()) {
            const auto& [path, messages] =
                *std::next(bench.recording.pushes.begin(), input.ConsumeIntegralInRange<std::size_t>(0, 1));
            const std::string& message = messages[input.ConsumeIntegralInRange<std::size_t>(0, messages.size() - 1)];
            bench.fake.Push(path, Spoiled(message, input));
        }
        bench.game.Frames(input.ConsumeIntegralInRange(2, 12));
    }
    if (LudoLobby* lobby = LudoLobby::Current()) lobby->ShowGamePick();
    bench.game.Frames();
}

}  // namespace ludo
