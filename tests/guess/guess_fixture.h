#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>

#include "engine/net/network.h"
#include "guess/ludo_guess_ui.h"
#include "look/kit.h"
#include "look/ludo_lang.h"
#include "scripted_server/scripted_server.h"
#include "session/server_address.h"
#include "session/sign_in.h"
#include "support/engine_test.h"

namespace ludo {

/// A server that says what the test tells it to. A route is a method and a path: "GET /api/me/guess".
class CannedServer {
public:
    ~CannedServer() {
        const std::scoped_lock lock{gate};
        stalled = false;
        held.clear();
        resumed.notify_all();
    }

    void Answer(const std::string& route, std::string body, int status = 200) {
        const std::scoped_lock lock{gate};
        answers[route] = {status, std::move(body)};
    }
    /// The bodies of the requests that came by that route.
    std::vector<std::string> Asked(const std::string& route) {
        const std::scoped_lock lock{gate};
        return asked[route];
    }
    /// While it stalls, answers are chosen but not sent.
    void Stall(bool on) {
        const std::scoped_lock lock{gate};
        stalled = on;
        resumed.notify_all();
    }
    /// While a route is held, its requests wait, and then take the answer that stands when it is let go.
    void Hold(const std::string& route, bool on) {
        const std::scoped_lock lock{gate};
        if (on) {
            held.insert(route);
        } else {
            held.erase(route);
        }
        resumed.notify_all();
    }
    bool Stalled() const { return stalled || !held.empty(); }
    std::string Origin() const { return server.Origin(); }

private:
    struct Canned {
        int status = 404;
        std::string body;
    };

    void Serve(Peer& peer) {
        const std::string request = peer.ReadRequest();
        if (request.empty()) return;
        const std::string route = request.substr(0, request.find(" HTTP/"));
        std::unique_lock lock{gate};
        asked[route].push_back(request.substr(request.find("\r\n\r\n") + 4));
        const bool wasHeld = held.contains(route);
        Canned answer = answers[route];
        resumed.wait(lock, [&] { return !stalled && !held.contains(route); });
        if (wasHeld) answer = answers[route];
        peer.Respond(answer.status, answer.body);
    }

    std::mutex gate;
    std::condition_variable resumed;
    bool stalled = false;
    std::set<std::string> held;
    std::map<std::string, Canned> answers;
    std::map<std::string, std::vector<std::string>> asked;
    ScriptedServer server{[this](Peer& peer) { Serve(peer); }};
};

/// The guess panel of yellow in match 7, alone on the screen.
class GuessFixture : public EngineTest {
protected:
    static constexpr const char* Poll = "GET /api/matches/7/guess";
    static constexpr const char* Bet = "POST /api/matches/7/guess";
    static constexpr const char* Draw = "POST /api/matches/7/skill";
    static constexpr const char* Bind = "POST /api/matches/7/pack";

    GuessFixture() {
        LudoLang::Choose(LudoLang::SourceCode);
        SignIn::Clear();
        ServerAddress::SetBase(server.Origin());
        robot.beforeFrame = [this](double seconds) {
            if (!server.Stalled()) WaitForNetwork();
            return seconds;
        };
        Kit::Plate(canvas, "底", Place::Fill(), Color{0.1f, 0.2f, 0.4f});
        server.Answer(Poll, R"({"data":{"balance":1000,"lastRollSeat":2}})");
        guess = LudoGuessUI::Attach(canvas.Owner(), 7, 0, 100);
        robot.Frames(2);
    }

    /// Lets a poll bring the news of one won bet.
    void Win(int id, std::string_view kind) {
        server.Answer(
            Poll,
            fmt::format(R"({{"recent":[{{"id":{},"kind":"{}","pick":11,"result":3,"status":"已中"}}]}})", id, kind));
        robot.Wait(0.6);
    }
    void AwaitRequest(const std::string& route) {
        ASSERT_TRUE(StepUntil([&] { return !server.Asked(route).empty(); }));
    }

    CannedServer server;
    Canvas& canvas = Kit::Screen(nullptr, "画布", 0);
    Ref<LudoGuessUI> guess;
};

}  // namespace ludo
