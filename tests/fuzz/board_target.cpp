/*
 * Drives a whole running game with fuzzer input. One Bench holds the game and two recorded matches
 * for the life of the process, while each call builds a FalseServer that plays the online side.
 * FuzzBoard opens a room from a spoiled snapshot, then moves through the recording for up to eight
 * turns, serving spoiled texts, sometimes tapping, and running frames. It ends at the game pick,
 * from where the next input starts.
 */
#include <mutex>

#include "audio/voice/voice_wav.h"
#include "board/effects/ludo_orbit_guide.h"
#include "drive/driver.h"
#include "engine/core/collider.h"
#include "engine/core/utf.h"
#include "engine/platform/files.h"
#include "fuzz/recorded_match.h"
#include "fuzz/spoiled.h"
#include "fuzz/targets.h"
#include "lobby/ludo_lobby.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"

namespace ludo {
namespace {

using Step = RecordedMatch::Step;

// Whole messages that can stand in for a recorded one, since spoiling a text would hardly turn one
// type into another.
constexpr const char* Messages[] = {R"({"type":"voice","seq":1,"seat":2,"player":"a"})",
                                    R"({"type":"kicked","seat":1})",
                                    R"({"type":"guess"})",
                                    R"({"type":"started"})",
                                    R"({"type":"ping"})",
                                    R"({"type":"board-bg","kind":"image","url":"http://127.0.0.1:1/files/sky"})",
                                    R"({"type":"board-bg","kind":"html","url":"x"})",
                                    R"({"type":"sfx","items":[{"id":"hop","url":""},{"id":"","url":"x"}]})",
                                    R"({"type":"board-music","tense":{"url":""},"soft":{"url":"/files/y"}})"};
constexpr const char* Keys[] = {"掷骰按钮", "自动", "背包", "关闭", "准备", "摸一张技能", "指定", "第1架"};

/// Answers every request from one step of a recording, and says what the input likes on the match channel.
class FalseServer {
public:
    // The server member is already running here, so its origin is known.
    FalseServer() { ServerAddress::SetBase(server.Origin()); }

    /// `voice` is a take for the voice channel, or empty.
    void Serve(Step next, std::string_view voice = {}) {
        // The step is replaced before its message goes out, so a request prompted by the message
        // is answered from the same step.
        const std::scoped_lock lock{gate};
        step = std::move(next);
        if (channel) channel->WriteFrame(Peer::Opcode::Text, step.message);
        if (voiceChannel && !voice.empty()) voiceChannel->WriteFrame(Peer::Opcode::Binary, voice);
    }

private:
    void Talk(Peer& peer) {
        for (std::string request; !(request = peer.ReadRequest()).empty();) {
            // From here on the connection is a channel, and no further plain requests are read
            // from it.
            if (request.starts_with("GET /ws/")) return Listen(peer, request);
            // Held until the answer is written, because body refers into step, which Serve may
            // replace from another thread.
            const std::scoped_lock lock{gate};
            const std::string& body = Contains(request, "/guess")                                 ? step.bets
                                      : Contains(request, "/skill") || Contains(request, "/pack") ? step.cards
                                      : Contains(request, "/roll") || Contains(request, "/pick")  ? step.reply
                                                                                                  : step.snapshot;
            peer.Write(fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body.size(), body));
        }
    }

    void Listen(Peer& peer, const std::string& request) {
        // Held across the handshake, so Serve cannot write a frame to a channel that is not open
        // yet.
        std::unique_lock lock{gate};
        peer.AcceptSocket(request);
        Peer*& kept = Contains(request, "/ws/voice") ? voiceChannel : channel;
        // Other sockets are accepted and read, but nothing is sent on them.
        if (Contains(request, "/ws/match") || Contains(request, "/ws/voice")) kept = &peer;
        // Reading blocks until the game closes the channel; with the lock held, Serve would wait
        // just as long.
        lock.unlock();
        // The game sends its pongs and its takes; only the close ends the channel.
        while (peer.ReadMessage().opcode != Peer::Opcode::Close) {
        }
        lock.lock();
        // The game may have connected anew in the meantime, and that newer channel must stay.
        if (kept == &peer) kept = nullptr;
    }

    // Guards the step and both channel pointers.
    std::mutex gate;
    Step step;
    Peer* channel = nullptr;
    Peer* voiceChannel = nullptr;
    // Last, so the fields its handler uses are built before it and destroyed after it.
    ScriptedServer server{[this](Peer& peer) { Talk(peer); }};
};

/// The game at its home page, which serves every input.
struct Bench {
    Bench() {
        game.WaitFor("3D飞行棋");
        // At this setting the 3 to 12 frames of a turn come to 0.75 to 3 seconds.
        game.frameSeconds = 0.25;
    }

    TemporaryFolder profile;
    Driver game{{.profile = profile.Path(), .localServer = {.quickStorage = true}}};
    RecordedMatch matches[2] = {{*game.Server(), KindLudo}, {*game.Server(), KindIndia}};
};

/// A seat, then a voice take of which the input changes a part.
std::string Take(FuzzedDataProvider& input) {
    static const std::string wav = VoiceWav::Wav(std::vector(1600, 0.3f), VoiceWav::Rate);
    std::string take = input.ConsumeIntegralInRange<char>(-1, 4) + wav;
    const std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, take.size());
    // The limit keeps the change inside the take. At the very end nothing is replaced and the
    // bytes are appended.
    take.replace(at, std::min<std::size_t>(take.size() - at, 16), input.ConsumeBytesAsString(16));
    return take;
}

void TapSomething(Robot& robot, FuzzedDataProvider& input) {
    LudoOrbitGuide::Dismiss();
    try {
        robot.Tap(input.PickValueInArray(Keys));
    } catch (const RobotError&) {
        // Without the chosen key, taps the first active collider, from a chosen index on, that can
        // be aimed at; if there is none, nothing happens.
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
    // A snapshot too spoiled to parse opens no room, yet the turns below still run.
    if (const auto room = ParseJson<RoomDetail>(Spoiled(match.steps[at].snapshot, input))) {
        // Served before the room is shown, so its first request already finds an answer.
        server.Serve(pollsFail ? Step{} : match.steps[at]);
        LudoLobby::Current()->ShowRoom(*room);
        bench.game.Frames(3);
    }
    for (int turn = 0; turn < 8 && input.remaining_bytes() > 0; ++turn) {
        // Repeated entries act as weights: 5 of 11 choices go one step on. The others stay, skip,
        // go back or jump far, and the clamp turns 40 into the last step of a shorter match.
        at = std::clamp(at + input.PickValueInArray({1, 1, 1, 1, 1, 0, 2, 3, -1, 40, last}), 0, last);
        Step step = match.steps[at];
        if (input.ConsumeIntegralInRange(0, 7) == 7) step.message = input.PickValueInArray(Messages);
        if (pollsFail) step.snapshot.clear();
        // Comes after the message may have been swapped, so the ready-made ones are spoiled too.
        for (std::string* text : {&step.snapshot, &step.message, &step.reply, &step.bets, &step.cards}) {
            *text = Spoiled(*text, input);
        }
        server.Serve(std::move(step), input.ConsumeIntegralInRange(0, 7) == 7 ? Take(input) : "");
        if (input.ConsumeBool()) TapSomething(bench.game, input);
        bench.game.Frames(input.ConsumeIntegralInRange(3, 12));
    }
    // Leaves the room while the false server still exists, then runs the game so that it can act
    // on that.
    LudoLobby::Current()->ShowGamePick();
    bench.game.Frames();
}

}  // namespace ludo
