/*
 * Checks how the scene runs components, objects and coroutine tasks through a frame. Probes and
 * tasks write to a shared trace, whose order shows the phases; Ticking counts how often it was
 * resumed. A task runs up to its first wait inside Run, so the counts are one ahead of the frames
 * stepped. Each test starts from a fresh object and host, and TearDown clears the scene.
 */
#include "engine/core/scene.h"

#include <gmock/gmock.h>

#include "engine/core/scope_exit.h"

namespace ludo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Trace = std::vector<std::string>;

/// Writes down its callbacks, and runs `onUpdate` in its updates.
class Probe : public Component {
public:
    Probe(Trace& into, std::string prefix, LateStage late = LateStage::Normal)
        : trace(into), tag(std::move(prefix)), stage(late) {}

    std::function<void()> onUpdate;

private:
    void Wake() override { trace.push_back(tag + " wake"); }
    void Start() override { trace.push_back(tag + " start"); }
    void Update() override {
        // Written before the callback, so that an update which throws is still on record.
        trace.push_back(tag + " update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { trace.push_back(tag + " late"); }
    LateStage Stage() const override { return stage; }
    void OnDestroy() override { trace.push_back(tag + " destroy"); }

    Trace& trace;
    std::string tag;
    LateStage stage;
};

class SceneTest : public testing::Test {
protected:
    void TearDown() override { Scene::Clear(); }

    /// Counts frames for ever, running `each` before every wait.
    Task Ticking(std::function<void()> each = [] {}) {
        // The loop never ends by itself, so "ended" appears only when the task is stopped or
        // throws and its locals are destroyed.
        const ScopeExit farewell{[this] { trace.push_back("ended"); }};
        for (;;) {
            ++ticks;
            each();
            co_await NextFrame();
        }
    }

    Task NoteAfterAFrame() {
        co_await NextFrame();
        trace.push_back("task");
        co_await EndOfFrame();
        trace.push_back("end of frame");
    }

    Trace trace;
    int ticks = 0;
    Object& object = Object::Create("object");
    Component& host = object.Add<Component>();
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrder) {
    // Added first but late in its stage: updates follow the order of adding, late updates the
    // order of stages.
    object.Add<Probe>(trace, "pinned", LateStage::PinnedToCamera);
    object.Add<Probe>(trace, "orbit", LateStage::OrbitCamera);
    host.Run(NoteAfterAFrame());
    Scene::Step();
    EXPECT_THAT(trace, ElementsAre("pinned wake", "orbit wake", "pinned start", "orbit start", "pinned update",
                                   "orbit update", "task", "orbit late", "pinned late", "end of frame"));
}

TEST_F(SceneTest, DestroyIsDeferredTakesChildrenAndHidesFromSearches) {
    Object& page = object.AddChild("page");
    const Ref<Object> rescued = page.AddChild("rescued");
    const Ref<Probe> key = page.AddChild("key").Add<Probe>(trace, "key");
    key->onUpdate = [&] {
        page.Destroy();
        // Still alive until the frame ends, although searches no longer find it.
        EXPECT_TRUE(key);
        EXPECT_FALSE(Scene::Find("key"));
        EXPECT_FALSE(object.Find("page/key"));
        // Moved out before the frame ends, so it escapes the destruction of its former parent.
        rescued->SetParent(&object);
    };
    Scene::Step();

    EXPECT_FALSE(key);
    EXPECT_THROW(key->Enabled(), std::logic_error);
    EXPECT_EQ(trace.back(), "key destroy");
    EXPECT_EQ(object.Find("rescued"), rescued.Get());
    // The object and the rescued one.
    EXPECT_EQ(Scene::ObjectCount(), 2u);
}

TEST_F(SceneTest, OnlySearchesUnderAParentSeeInactiveObjects) {
    Object& leaf = object.AddChild("branch").AddChild("leaf");
    // The leaf itself is not switched off; an inactive parent is enough to hide it from the
    // scene's search.
    leaf.Parent()->SetActive(false);
    EXPECT_FALSE(Scene::Find("leaf"));
    EXPECT_EQ(object.Find("branch/leaf"), &leaf);
    EXPECT_EQ(object.FindDeep("leaf"), &leaf);
}

TEST_F(SceneTest, ReparentingKeepsTheChosenPose) {
    object.SetLocalPosition({1, 0, 0}).SetLocalRotation(Euler(0, 90, 0)).SetLocalScale(2);
    Object& stays = Object::Create("stays").SetLocalPosition({0, 0, 3});
    Object& follows = Object::Create("follows").SetLocalPosition({0, 0, 3});
    stays.SetParent(&object, Keep::WorldPose);
    follows.SetParent(&object, Keep::LocalPose);

    EXPECT_LT(Length(stays.Position() - Vec3{0, 0, 3}), 1e-5);
    EXPECT_LT(Length(stays.WorldScale() - Vec3{1}), 1e-5);
    // Local (0, 0, 3) doubles to 6, turns from z to x and is added to the parent's 1, which makes
    // 7.
    EXPECT_LT(Length(follows.Position() - Vec3{7, 0, 0}), 1e-5);
    object.SetLocalPosition({2, 0, 0});
    EXPECT_LT(Length(follows.Position() - Vec3{8, 0, 0}), 1e-5);
}

TEST_F(SceneTest, ATaskEndsWithItsDestructorsHoweverItIsStopped) {
    // Each way is used from inside the running task: by its handle, its owner, an ancestor or an
    // exception, which need not derive from std::exception.
    const std::vector<std::function<void(Component&, TaskHandle)>> ways = {
        [](Component&, const TaskHandle& task) { task.Stop(); },
        [](Component& owner, auto) { owner.StopAllTasks(); },
        [](Component& owner, auto) { owner.Remove(); },
        [](Component& owner, auto) { owner.Owner().Parent()->SetActive(false); },
        [](Component& owner, auto) { owner.Owner().Parent()->Destroy(); },
        [](Component&, auto) { throw std::runtime_error("on purpose"); },
        [](Component&, auto) { throw 1; },
        [](Component&, TaskHandle task) {
            // Runs after the stop and goes through an empty Ref, which must not keep the task from
            // ending properly.
            const ScopeExit careless{[] { Ref<Object>()->Destroy(); }};
            task.Stop();
        },
    };
    for (const auto& stop : ways) {
        trace.clear();
        ticks = 0;
        Component& owner = Object::Create("parent").AddChild("owner").Add<Component>();
        // Filled in only after the first tick, which runs inside Run. The stop waits for the
        // second, when the handle is valid.
        TaskHandle task;
        task = owner.Run(Ticking([&] {
            if (ticks == 2) stop(owner, task);
        }));
        EXPECT_EQ(ticks, 1);
        // More frames than needed, so that a task which survived would tick past 2.
        for (int i = 0; i < 3; ++i) Scene::Step();
        EXPECT_EQ(ticks, 2);
        // Exactly once, so the locals are neither leaked nor destroyed twice.
        EXPECT_THAT(trace, ElementsAre("ended"));
        EXPECT_FALSE(task.Running());
    }
}

TEST_F(SceneTest, ADisabledComponentKeepsItsTasksAndOneFailureSparesTheRest) {
    object.Add<Probe>(trace, "broken").onUpdate = [] { throw std::runtime_error("on purpose"); };
    Probe& sleeper = object.Add<Probe>(trace, "sleeper");
    sleeper.Run(Ticking());
    sleeper.SetEnabled(false);
    Scene::Step();
    // One tick from Run and one from the frame: disabling stops updates but not tasks, and the
    // other probe's exception does not end the frame.
    EXPECT_EQ(ticks, 2);
    EXPECT_THAT(trace, testing::Not(testing::Contains("sleeper update")));
}

TaskOf<int> Twice(int value, double seconds) {
    // With no time to wait the task finishes without suspending, so its caller goes straight on.
    if (seconds > 0) co_await Seconds(seconds);
    co_return 2 * value;
}

Task Collect(std::vector<int>* results) {
    // The pointer is kept across waits, so the vector must outlive the task.
    results->push_back(co_await Twice(1, 0));
    results->push_back(co_await Twice(2, 0.5));
}

TEST_F(SceneTest, ATaskAwaitsAnotherWithoutLosingAFrame) {
    std::vector<int> results;
    host.Run(Collect(&results));
    // Already there before any frame, since the first call did not wait.
    EXPECT_THAT(results, ElementsAre(2));
    Scene::Step(0.3);
    EXPECT_THAT(results, ElementsAre(2));
    Scene::Step(0.3);
    // 0.6 s have passed of the 0.5, and the awaiting task goes on in the same frame as the one it
    // awaited.
    EXPECT_THAT(results, ElementsAre(2, 4));
    EXPECT_THAT(trace, IsEmpty());
}

}  // namespace
}  // namespace ludo
