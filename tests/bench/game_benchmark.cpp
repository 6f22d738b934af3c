#include <algorithm>
#include <ctime>
#include <fstream>

#include <CLI/CLI.hpp>
#include <unistd.h>

#include "bench/benchmarks.h"
#include "board/effects/ludo_orbit_guide.h"
#include "drive/commands.h"
#include "engine/core/scene.h"
#include "engine/platform/files.h"
#include "look/ludo_lang.h"

namespace ludo {
namespace {

constexpr std::string_view ClassicCard = "3D飞行棋";
constexpr std::string_view IndiaCard = "印度棋";

/// Including the time that the system took to load the program.
double SecondsSinceProcessStart() {
    constexpr int StartTimeField = 22;
    std::ifstream status{"/proc/self/stat"};
    std::string ticks;
    for (int field = 0; field < StartTimeField; ++field) status >> ticks;
    double uptime = 0;
    std::ifstream{"/proc/uptime"} >> uptime;
    return uptime - std::stod(ticks) / sysconf(_SC_CLK_TCK);
}

/// Processor time of the calling thread. A software rasteriser sets triangles up on the thread that draws, and only
/// fills them in on its others, so this is the part of a frame that more cores do not shorten.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values[RoundToInt(share * (values.size() - 1))];
}

/// The first seat wins with its next throw of 1, on either board.
server::Opening LastStep(bool india) {
    const PlaneState home{Zone::Home, 0, 50, FullHp};
    const PlaneState oneShort{Zone::Runway, india ? 4 : 5, 50, FullHp};
    return {.pieces = {{0, home}, {1, home}, {2, home}, {3, oneShort}}, .turn = Seat::Yellow};
}

class GameBenchmark {
public:
    GameBenchmark() : game({.profile = profile.Path()}) {
        game.Server()->Seed(1);
        game.WaitFor("进入大厅");
        engine.Draw();
        fmt::print("first start to the drawn home page  {:.2f} s\n", SecondsSinceProcessStart());

        // The frame that built the home page belongs to the start-up.
        game.Frames();
        game.beforeFrame = [this, step = game.beforeFrame](double seconds) {
            if (engine.LastCost().logicMs > worstLogic.first) worstLogic = {engine.LastCost().logicMs, activity};
            return step(seconds);
        };
    }

    void Run(int frames) {
        for (const std::string_view card : {ClassicCard, IndiaCard}) {
            OpenTable(card);
            MeasureFrames(card == IndiaCard ? "India" : "classic", frames);
            FinishAndLeave(card);
        }
        MeasureGrowth();
        fmt::print("most logic in one frame             {:.1f} ms ({})\n", worstLogic.first, worstLogic.second);
    }

private:
    void OpenTable(std::string_view card) {
        activity = "opening a table";
        for (const std::string_view key : {card, {"创建房间"}, {"创建"}}) Tap(key);
        game.Tap(*Scene::Find("座0")->Find("坐下"));
        game.Wait(0.5);
        Tap("准备");
        game.WaitFor("自动");
        if (LudoOrbitGuide::Blocking()) Tap("知道了");
        if (!Robot::Shows("自动中")) Tap("自动");
    }

    void FinishAndLeave(std::string_view card) {
        activity = "ending a match";
        game.Server()->Rearrange(game.Server()->LatestMatch(), LastStep(card == IndiaCard));
        game.Server()->QueueDice({1});
        game.Wait(15);
        engine.Draw();
        if (card == IndiaCard) {
            for (const std::string_view key : {"设置", "返回房间", "解散"}) Tap(key);
        } else {
            for (const std::string_view key : {"关闭", "离开"}) Tap(key);
        }
        Tap("返回选游戏");
    }

    void MeasureFrames(std::string_view board, int frames) {
        activity = "a match";
        game.Wait(300);
        engine.Draw();

        // A few frames in a row each second, so that throws, hops and close-ups all come into it.
        constexpr int Burst = 6;
        std::vector<double> logic, whole, litPass, ownThread;
        FrameStats most;
        for (int frame = 0; frame < frames; ++frame) {
            if (frame % Burst == 0) {
                game.Wait(1);
                engine.Draw();
            }
            game.Frames(2);
            const double before = ThreadMilliseconds();
            engine.Draw();
            ownThread.push_back(ThreadMilliseconds() - before);
            logic.push_back(engine.LastCost().logicMs);
            whole.push_back(engine.LastCost().frameMs);
            const FrameStats stats = engine.GetGraphics().Stats();
            most = {std::max(most.drawCalls, stats.drawCalls), std::max(most.triangles, stats.triangles)};

            const Stopwatch watch;
            engine.GetGraphics().DrawLitPass();
            litPass.push_back(watch.Milliseconds());
        }
        const double pass = Percentile(litPass, 0.5);
        fmt::print("{} board, mid-match, 1280x720\n", board);
        fmt::print("  at most                           {} draw calls, {} triangles\n", most.drawCalls, most.triangles);
        fmt::print("  one full-screen lit pass          {:.1f} ms\n", pass);
        fmt::print("  a frame, median                   {:.1f} ms = {:.1f} passes\n", Percentile(whole, 0.5),
                   Percentile(whole, 0.5) / pass);
        fmt::print("  of it on the drawing thread       {:.1f} ms\n", Percentile(ownThread, 0.5));
        fmt::print("  a frame, 95th percentile          {:.1f} ms = {:.1f} passes\n", Percentile(whole, 0.95),
                   Percentile(whole, 0.95) / pass);
        fmt::print("  logic and layout, median, at most {:.2f} ms, {:.2f} ms\n", Percentile(logic, 0.5),
                   Percentile(logic, 1));
    }

    /// Each round is two matches and ten page changes. The first fills the caches.
    void MeasureGrowth() {
        constexpr int Rounds = 5;
        for (int round = 0; round <= Rounds; ++round) {
            for (const std::string_view card : {ClassicCard, IndiaCard}) {
                OpenTable(card);
                game.Wait(20);
                engine.Draw();
                FinishAndLeave(card);
            }
            activity = "changing the page";
            for (const std::string_view key : {"规则", "关闭"}) Tap(key);
            activity = "changing the language";
            for (const std::string_view code : {"ar", "hi", "zh-Hans"}) {
                const Stopwatch watch;
                LudoLang::Choose(code);
                worstLogic = std::max(worstLogic, {watch.Milliseconds(), activity});
                game.Frames();
                engine.Draw();
            }
            if (round != 0 && round != Rounds) continue;
            fmt::print("{:36}{:.0f} MB, {} objects, {} GL objects\n",
                       round ? "ten matches and fifty pages later" : "on the home page", ResidentMegabytes(),
                       Scene::ObjectCount(), Graphics::LiveResources().Total());
        }
    }

    void Tap(std::string_view key) {
        game.Tap(key);
        game.Wait(0.5);
        engine.Draw();
    }

    TemporaryFolder profile;
    Driver game;
    Engine& engine = game.GetEngine();
    std::string_view activity;
    std::pair<double, std::string_view> worstLogic;
};

}  // namespace

void AddGameBenchmark(CLI::App& app) {
    static int frames = 180;
    CLI::App* command = app.add_subcommand("game", "Start-up, frames on both boards, hitches and growth");
    command->add_option("--frames", frames, "Frames to measure on each board")->check(CLI::PositiveNumber);
    command->callback([] {
        setenv("LANGUAGE", "zh_CN", true);
        GameBenchmark{}.Run(frames);
    });
}

}  // namespace ludo
