// Loading scenes at once and in the background, surviving objects and single instances.
#include <gtest/gtest.h>

#include <atomic>

#include "engine/core/Task.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// A single instance that outlives scene changes. The first copy to wake claims the static pointer
// and leaves its scene; later copies find the pointer set and destroy themselves.
struct Keeper : Component {
    static Keeper* instance;
    void Awake() override {
        if (instance) {  // a second copy removes itself at once
            engine().Destroy(&gameObject());
            // Returning here keeps the duplicate from taking over the pointer or being marked as a
            // survivor before its removal.
            return;
        }
        // Ties the static pointer to this component's life: it reads null again once the component
        // is gone, so a later engine can start with a new first copy.
        BindInstance(instance);
        engine().DontDestroyOnLoad(gameObject());
    }
    int updates = 0;
    void Update() override { ++updates; }
};
Keeper* Keeper::instance = nullptr;

// Binds in Start rather than Awake, so the pointer is set one frame after the load, when the
// previous room's controller is already gone.
struct RoomController : Component {
    static RoomController* instance;
    void Start() override { BindInstance(instance); }
};
RoomController* RoomController::instance = nullptr;

// Serves both rooms, so going from A to B always builds a second Keeper and puts the duplicate
// check to work.
void BuildRoom(Scene& s) {
    s.CreateObject("Keeper").AddComponent<Keeper>();
    s.CreateObject("Controller").AddComponent<RoomController>();
}

struct SceneFlow : ::testing::Test {
    test::TestEngine t;
    void SetUp() override {
        t->scenes().Register("A", BuildRoom);
        t->scenes().Register("B", BuildRoom);
        // The position in this list is the build index: A is 0 and B is 1.
        t->scenes().SetBuildList({"A", "B"});
    }
};

// LoadScene only accepts the request; the name stays empty until the frame runs. Unknown names and
// indices outside the list are refused with false.
TEST_F(SceneFlow, SyncLoadReplacesTheSceneAtTheEndOfTheFrame) {
    ASSERT_TRUE(t->scenes().LoadScene(0));
    EXPECT_EQ(t->scenes().activeSceneName(), "");
    t.Frames(1);
    EXPECT_EQ(t->scenes().activeSceneName(), "A");
    EXPECT_EQ(t->scenes().activeScene()->buildIndex(), 0);
    EXPECT_FALSE(t->scenes().LoadScene("Nowhere"));
    EXPECT_FALSE(t->scenes().LoadScene(7));
}

TEST_F(SceneFlow, SurvivorsStayAndDuplicatesRemoveThemselves) {
    t->scenes().LoadScene("A");
    // Two frames are needed: the first builds the scene at its end, the second runs Start and the
    // first Update.
    t.Frames(2);
    Keeper* first = Keeper::instance;
    ASSERT_NE(first, nullptr);
    t->scenes().LoadScene("B");
    t.Frames(2);
    EXPECT_EQ(Keeper::instance, first);
    EXPECT_EQ(t->FindAll("Keeper", true).size(), 1u);
    EXPECT_EQ(&first->gameObject().scene(), &t->scenes().persistentScene());
    // One update in A's second frame plus two in the frames around B's load make 3. A replaced
    // Keeper would have started again from 0.
    EXPECT_GT(first->updates, 2);
}

TEST_F(SceneFlow, InstanceOfAnUnloadedSceneReadsAsAbsent) {
    t->scenes().LoadScene("A");
    t.Frames(2);
    ASSERT_NE(RoomController::instance, nullptr);
    Handle<RoomController> handle(RoomController::instance);
    t->scenes().LoadScene("B");
    t.Frames(1);
    // The handle notices the destruction by itself, where a plain pointer to the old controller
    // would dangle.
    EXPECT_FALSE(handle) << "the old room's controller is gone";
    // The new room's controller registers when it starts.
    t.Frames(1);
    ASSERT_NE(RoomController::instance, nullptr);
    EXPECT_EQ(&RoomController::instance->gameObject().scene(), t->scenes().activeScene());
    // Destroying the engine must clear both statics. A leftover Keeper pointer would make the next
    // test's first Keeper treat itself as a duplicate.
    t.engine.reset();
    EXPECT_EQ(RoomController::instance, nullptr);
    EXPECT_EQ(Keeper::instance, nullptr);
}

TEST_F(SceneFlow, BackgroundLoadReportsProgressAndCanBeHeldBack) {
    std::atomic<int> step{0};
    std::atomic<bool> release{false};
    // The preparer runs off the main thread, so the counters it shares with the test are atomic.
    // It holds back report i/4 until the test has moved step to i.
    t->scenes().SetPreparer([&](const std::string&, const std::function<void(float)>& report) {
        for (int i = 1; i <= 4; ++i) {
            while (step.load() < i && !release.load()) std::this_thread::yield();
            report(i / 4.0f);
        }
    });
    t->scenes().LoadScene("A");
    t.Frames(1);
    auto op = t->scenes().LoadSceneAsync("B");
    ASSERT_TRUE(op);
    // Set before the preparer may finish, so the scene cannot switch as soon as it is ready.
    op->allowSceneActivation = false;
    std::vector<float> seen{op->progress()};
    for (int i = 1; i <= 4; ++i) {
        // Lets one report through and waits for it to arrive before running the frame, so each
        // sample has a known value whatever the thread timing.
        step = i;
        while (op->prepared() < i / 4.0f) std::this_thread::yield();
        t.Frames(1);
        seen.push_back(op->progress());
    }
    // Preparation fills the first 0.9 of the progress: 0.25 * 0.9 = 0.225 after one report. The
    // last 0.1 comes with activation.
    const std::vector<float> expected{0.0f, 0.225f, 0.45f, 0.675f, 0.9f};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], expected[i], 1e-6f) << "at " << i;
    t.Frames(3);
    EXPECT_EQ(t->scenes().activeSceneName(), "A") << "held back";
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    op->allowSceneActivation = true;
    t.Frames(1);
    EXPECT_EQ(t->scenes().activeSceneName(), "B");
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
}

// The waiting component lives in scene C, which B replaces. Its routine must be dropped with it,
// since resuming would write to a destroyed component.
TEST_F(SceneFlow, RoutineAwaitingABackgroundLoadDiesWithItsScene) {
    struct Loader : Component {
        bool resumed = false;
        Task Go() {
            auto op = engine().scenes().LoadSceneAsync("B");
            co_await WaitForAsync(op);
            resumed = true;  // never: this component went with scene A
        }
    };
    Loader* loader = nullptr;
    t->scenes().Register("C", [&](Scene& s) { loader = &s.CreateObject("L").AddComponent<Loader>(); });
    t->scenes().LoadScene("C");
    t.Frames(2);
    loader->StartCoroutine(loader->Go());
    t.Frames(3);
    EXPECT_EQ(t->scenes().activeSceneName(), "B");
    // Checks the scheduler instead of the loader, because that pointer is no longer valid once C
    // is unloaded.
    EXPECT_EQ(t->scheduler().RunningCount(), 0u);
}

TEST_F(SceneFlow, TwoLoadsInOneFrameLeaveOneScene) {
    int builds = 0;
    t->scenes().Register("Counted", [&](Scene&) { ++builds; });
    t->scenes().LoadScene("Counted");
    t->scenes().LoadScene("Counted");
    // The second frame would reveal a repeated build that had merely been queued for later.
    t.Frames(2);
    EXPECT_EQ(builds, 1);
}

TEST_F(SceneFlow, SceneLoadedListenersSeeTheWokenScene) {
    std::vector<std::string> loaded;
    int id = t->scenes().AddSceneLoadedListener([&](Scene& s) {
        loaded.push_back(s.name());
        // The listener runs when the scene's objects can already be found, not when the load is
        // requested.
        EXPECT_NE(s.Find("Controller"), nullptr);
    });
    t->scenes().LoadScene("A");
    t.Frames(1);
    t->scenes().RemoveSceneLoadedListener(id);
    t->scenes().LoadScene("B");
    t.Frames(1);
    EXPECT_EQ(loaded, std::vector<std::string>{"A"});
}

}  // namespace
