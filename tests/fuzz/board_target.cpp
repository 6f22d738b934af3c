#include <mutex>

#include "board/effects/ludo_orbit_guide.h"
#include "drive/driver.h"
#include "engine/core/collider.h"
#include "engine/core/utf.h"
#include "engine/platform/files.h"
#include "fuzz/recorded_match.h"
#include "fuzz/targets.h"
#include "lobby/ludo_lobby.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"

namespace ludo {
namespace {

using Step = RecordedMatch::Step;

constexpr const char* Values[] = {"2147483647",
                                  "-2147483648",
                                  "9223372036854775807",
                                  "-9223372036854775808",
                                  "1000000",
                                  "null",
                                  "[]",
                                  "[-1,99,0,0]",
                                  "{}",
                                  "true",
                                  R"("")",
                                  R"("进行中")",
                                  R"("已结束")",
                                  R"("待选棋")",
                                  R"("印度棋")",
                                  R"("再跳")",
                                  R"("<color=#f00>{}")"};
constexpr const char* Messages[] = {R"({"type":"voice","seq":1,"seat":2,"player":"a"})",
                                    R"({"type":"kicked","seat":1})", R"({"type":"guess"})", R"({"type":"started"})",
                                    R"({"type":"ping"})"};
constexpr const char* Keys[] = {"掷骰按钮", "自动", "背包", "关闭", "准备", "摸一张技能", "指定", "第1架"};

/// Changes some values. Random bytes would seldom leave it JSON, and get no further than the parser.
std::string Spoiled(std::string json, FuzzedDataProvider& input) {
    for (int changes = input.ConsumeIntegralInRange(0, 3); changes > 0; --changes) {
        const std::size_t colon = json.find(':', input.ConsumeIntegralInRange<std::size_t>(0, json.size()));
        if (colon == std::string::npos) continue;
        std::size_t end = colon + 1;
        for (int depth = 0; end < json.size(); ++end) {
            if (depth == 0 && Contains(",]}", {&json[end], 1})) break;
            depth += Contains("[{", {&json[end], 1}) - Contains("]}", {&json[end], 1});
        }
        const int kind = input.ConsumeIntegralInRange(0, 7);
        json.replace(colon + 1, end - colon - 1,
                     kind < 3   ? std::to_string(input.ConsumeIntegralInRange(-2, 7))
                     : kind < 4 ? std::to_string(input.ConsumeIntegralInRange(0, 110))
                     : kind < 7 ? input.PickValueInArray(Values)
                                : input.ConsumeRandomLengthString(40));
    }
    return json;
}

/// Answers every request from one step of a recording, and says what the input likes on the match channel.
class FalseServer {
public:
    FalseServer() { ServerAddress::SetBase(server.Origin()); }

    void Serve(Step next) {
        const std::scoped_lock lock{gate};
        step = std::move(next);
        if (channel) channel->WriteFrame(Peer::Opcode::Text, step.message);
    }

private:
    void Talk(Peer& peer) {
        for (std::string request; !(request = peer.ReadRequest()).empty();) {
            if (request.starts_with("GET /ws/")) return Listen(peer, request);
            const std::scoped_lock lock{gate};
            const std::string& body = Contains(request, "/guess")                                 ? step.bets
                                      : Contains(request, "/skill") || Contains(request, "/pack") ? step.cards
                                      : Contains(request, "/roll") || Contains(request, "/pick")  ? step.reply
                                                                                                  : step.snapshot;
            peer.Write(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
        }
    }

    void Listen(Peer& peer, const std::string& request) {
        std::unique_lock lock{gate};
        peer.AcceptSocket(request);
        if (Contains(request, "/ws/match")) channel = &peer;
        lock.unlock();
        peer.ReadMessage();
        lock.lock();
        if (channel == &peer) channel = nullptr;
    }

    std::mutex gate;
    Step step;
    Peer* channel = nullptr;
    ScriptedServer server{[this](Peer& peer) { Talk(peer); }};
};

/// The game at its home page, which serves every input.
struct Bench {
    Bench() {
        game.WaitFor("3D飞行棋");
        game.frameSeconds = 0.25;
    }

    TemporaryFolder profile;
    Driver game{{.profile = profile.Path(), .localServer = {.quickStorage = true}}};
    RecordedMatch matches[2] = {{*game.Server(), KindLudo}, {*game.Server(), KindIndia}};
};

void TapSomething(Robot& robot, FuzzedDataProvider& input) {
    LudoOrbitGuide::Dismiss();
    try {
        robot.Tap(input.PickValueInArray(Keys));
    } catch (const RobotError&) {
        const int first = input.ConsumeIntegralInRange(0, PieceCount - 1);
        for (Collider* piece :
             Collider::All() | std::views::filter(&Collider::ActiveAndEnabled) | std::views::drop(first)) {
            if (const std::optional<Vec2> point = Robot::Aim(piece->Owner())) return robot.TapAt(*point);
        }
    }
}

}  // namespace

void FuzzBoard(FuzzedDataProvider& input) {
    // Never destroyed: libFuzzer ends the process with the game still running.
    static Bench& bench = *new Bench;
    const RecordedMatch& match = bench.matches[input.ConsumeBool()];
    const int last = std::ssize(match.steps) - 1;
    int at = input.ConsumeIntegralInRange(0, last);
    // While no poll is answered, the classic board goes by its channel.
    const bool pollsFail = input.ConsumeIntegralInRange(0, 3) == 3;

    FalseServer server;
    SignIn::userId = match.viewer;
    if (const auto room = ParseJson<RoomDetail>(Spoiled(match.steps[at].snapshot, input))) {
        server.Serve(pollsFail ? Step{} : match.steps[at]);
        LudoLobby::Current()->ShowRoom(*room);
        bench.game.Frames(3);
    }
    for (int turn = 0; turn < 8 && input.remaining_bytes() > 0; ++turn) {
        at = std::clamp(at + input.PickValueInArray({1, 1, 1, 1, 1, 0, 2, 3, -1, 40, last}), 0, last);
        Step step = match.steps[at];
        if (input.ConsumeIntegralInRange(0, 7) == 7) step.message = input.PickValueInArray(Messages);
        if (pollsFail) step.snapshot.clear();
        for (std::string* text : {&step.snapshot, &step.message, &step.reply, &step.bets, &step.cards}) {
            *text = Spoiled(*text, input);
        }
        server.Serve(std::move(step));
        if (input.ConsumeBool()) TapSomething(bench.game, input);
        bench.game.Frames(input.ConsumeIntegralInRange(3, 12));
    }
    LudoLobby::Current()->ShowGamePick();
    bench.game.Frames();
}

}  // namespace ludo
