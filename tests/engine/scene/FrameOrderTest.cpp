// The frame order and lifecycle that every component relies on.
#include <gtest/gtest.h>

#include "engine/core/Task.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

// Writes every callback into the shared log as "tag.callback", so one list shows the order both
// within an object and between objects.
class Recorder : public Component {
  public:
    explicit Recorder(test::EventLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override {
        Add("Start");
        // Each routine runs inside StartCoroutine up to its first co_await. That is why
        // "routine-start" is logged during a's Start, ahead of b.Start, while the other two log
        // nothing until their wait ends.
        if (withRoutines) {
            StartCoroutine(FrameWaiter());
            StartCoroutine(EndWaiter());
            StartCoroutine(FixedWaiter());
        }
    }
    void Update() override { Add("Update"); }
    void FixedUpdate() override { Add("FixedUpdate"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Add(paused ? "Pause(true)" : "Pause(false)"); }

    // Read once, in Start, so it has to be set before the component's first full frame; the scene
    // builder does that right after AddComponent.
    bool withRoutines = false;

  private:
    void Add(const std::string& what) { log_.Add(tag_ + "." + what); }
    Task FrameWaiter() {
        Add("routine-start");
        co_await NextFrame();
        Add("routine-next-frame");
    }
    Task EndWaiter() {
        co_await WaitForEndOfFrame();
        Add("routine-end-of-frame");
    }
    Task FixedWaiter() {
        co_await WaitForFixedUpdate();
        Add("routine-after-fixed");
    }
    test::EventLog& log_;
    std::string tag_;
};

// A probe system marks the frame points in the same log.
class ProbeSystem : public EngineSystem {
  public:
    using EngineSystem::EngineSystem;
    // The hooks use this pointer without a null check, so a test must set it before running a
    // frame.
    test::EventLog* log = nullptr;
    void AfterInput() override { log->Add("input"); }
    void PhysicsStep(float) override { log->Add("physics"); }
    void AfterPhysicsStep() override { log->Add("contacts"); }
    void Animate() override { log->Add("animate"); }
    void Render() override { log->Add("render"); }
};

// Walks one scene through load, start, a normal frame, deactivation and destruction. The log is
// cleared between steps, so each expected list holds just that step's calls.
TEST(FrameOrder, CallbacksAndRoutinesFollowTheFramePoints) {
    test::EventLog log;  // outlives the engine, which logs while shutting down
    test::TestEngine t;
    t->System<ProbeSystem>().log = &log;
    t->scenes().Register("Room", [&](Scene& s) {
        auto& a = s.CreateObject("A").AddComponent<Recorder>(log, "a");
        a.withRoutines = true;
        s.CreateObject("B").AddComponent<Recorder>(log, "b");
    });
    t->scenes().LoadScene("Room");
    // Frame 1: nothing in the scene yet; the load happens at its end.
    t.Frames(1, 0.01f);
    // The 0.01 s frame is shorter than the 0.02 s fixed step, so no physics runs. The scene is
    // built after the animate point and woken object by object, with Awake and OnEnable paired for
    // each, before render.
    std::vector<std::string> frame1 = {"input",   "animate",    "a.Awake", "a.OnEnable",
                                       "b.Awake", "b.OnEnable", "render"};
    EXPECT_EQ(log.lines, frame1);
    log.Clear();

    // Frame 2 of 0.03 s: one physics step (0.01 + 0.03 crosses 0.02 twice, so two steps).
    t.Frames(1, 0.03f);
    // Both physics steps come before Start, so neither component gets FixedUpdate yet. Start runs
    // for all new components before any Update, and the pause state is reported in between. The
    // frame waiter began in this frame's Start, so it does not resume in this frame.
    std::vector<std::string> frame2 = {"input",
                                       "physics",
                                       "contacts",
                                       "physics",
                                       "contacts",
                                       "a.Start",
                                       "a.routine-start",
                                       "b.Start",
                                       "a.Pause(false)",
                                       "b.Pause(false)",
                                       "a.Update",
                                       "b.Update",
                                       "animate",
                                       "a.LateUpdate",
                                       "b.LateUpdate",
                                       "render",
                                       "a.routine-end-of-frame"};
    EXPECT_EQ(log.lines, frame2);
    log.Clear();

    // Frame 3: fixed step, then the fixed waiter; the frame waiter resumes after Update.
    t.Frames(1, 0.02f);
    // The remainder after frame 2 is 0.04 - 2 * 0.02 = 0, so this 0.02 s frame gives exactly one
    // step. The fixed waiter resumes after the contacts of that step, not straight after
    // FixedUpdate.
    std::vector<std::string> frame3 = {"input",    "a.FixedUpdate", "b.FixedUpdate",
                                       "physics",  "contacts",      "a.routine-after-fixed",
                                       "a.Update", "b.Update",      "a.routine-next-frame",
                                       "animate",  "a.LateUpdate",  "b.LateUpdate",
                                       "render"};
    EXPECT_EQ(log.lines, frame3);
    log.Clear();

    // Deactivation then destruction.
    t->Find("A")->SetActive(false);
    EXPECT_EQ(log.lines, std::vector<std::string>{"a.OnDisable"});
    log.Clear();
    t->Destroy(t->Find("B"));
    EXPECT_TRUE(log.lines.empty()) << "destroy waits for the end of the frame";
    t.Frames(1, 0.0f);
    // A frame of zero length still runs Update and LateUpdate but adds no time for a physics step.
    // The destroyed object takes part in it fully and is removed after LateUpdate, before render.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"input", "b.Update", "animate", "b.LateUpdate",
                                                   "b.OnDisable", "b.OnDestroy", "render"}));
}

// Scaled time drives both the game clock and the fixed steps, so a scale of 0 freezes them while
// unscaled time goes on: 5 frames * 0.05 s = 0.25 s.
TEST(FrameOrder, TimeScaleZeroStopsScaledTimeAndPhysics) {
    test::EventLog log;  // outlives the engine, which logs while shutting down
    test::TestEngine t;
    t->System<ProbeSystem>().log = &log;
    t->time().timeScale = 0.0f;
    t.Frames(5, 0.05f);
    EXPECT_EQ(t->time().time, 0.0);
    EXPECT_NEAR(t->time().unscaledTime, 0.25, 1e-6);
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "physics"), 0);
    t->time().timeScale = 1.0f;
    log.Clear();
    t.Frames(1, 0.1f);
    // 0.1 s / 0.02 s = 5 steps. A larger count would mean that time had piled up for physics while
    // the scale was 0.
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "physics"), 5);
}

TEST(FrameOrder, ObjectsBuiltLaterStartBeforeTheirFirstUpdateOnly) {
    test::EventLog log;  // outlives the engine, which logs while shutting down
    test::TestEngine t;
    // Gives the engine a scene to instantiate into. The plain component logs nothing, so the log
    // holds only the spawned objects' lines.
    t.LoadBuilt("Room", [](Scene& s) { s.CreateObject("Plain").AddComponent<Component>(); });
    t.Frames(1);
    GameObject& spawned = t->Instantiate([&](GameObject& root) {
        root.AddComponent<Recorder>(log, "p");
        root.CreateChild("Child").AddComponent<Recorder>(log, "c");
    });
    // The whole prefab wakes together, at once.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"p.Awake", "p.OnEnable", "c.Awake", "c.OnEnable"}));
    log.Clear();
    t.Frames(1);
    // No FixedUpdate appears, because a new component is started after the fixed steps of its
    // first frame. Parent comes before child in each phase.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"p.Start", "c.Start", "p.Update", "c.Update",
                                                   "p.LateUpdate", "c.LateUpdate"}));
    EXPECT_EQ(spawned.transform().childCount(), 1);
}

// The builder deactivates the object before the scene is woken, so Awake is put off rather than
// called and followed by OnDisable.
TEST(FrameOrder, InactiveObjectsWakeOnFirstActivation) {
    test::EventLog log;  // outlives the engine, which logs while shutting down
    test::TestEngine t;
    t.LoadBuilt("Room", [&](Scene& s) {
        auto& o = s.CreateObject("Hidden");
        o.AddComponent<Recorder>(log, "h");
        o.SetActive(false);
    });
    EXPECT_TRUE(log.lines.empty());
    // The second argument makes the search include inactive objects; the object has to be found
    // while it is still hidden.
    t->FindAll("Hidden", true).front()->SetActive(true);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST(FrameOrder, DisabledComponentGetsNoUpdateButKeepsItsRoutines) {
    test::EventLog log;  // outlives the engine, which logs while shutting down
    test::TestEngine t;
    Recorder* r = nullptr;
    t.LoadBuilt("Room", [&](Scene& s) { r = &s.CreateObject("A").AddComponent<Recorder>(log, "a"); });
    t.Frames(1);
    int ticks = 0;
    struct Ticker {
        // The counter comes in as a reference parameter, which the coroutine frame keeps. It must
        // outlive the routine.
        static Task Run(int& n) {
            for (;;) {
                ++n;
                co_await NextFrame();
            }
        }
    };
    r->StartCoroutine(Ticker::Run(ticks));
    r->SetEnabled(false);
    // Drops what starting and disabling logged, so the empty check below covers only the three
    // disabled frames.
    log.Clear();
    t.Frames(3);
    EXPECT_TRUE(log.lines.empty());
    // One tick when StartCoroutine runs to the first wait, then one for each of 3 frames: 1 + 3 =
    // 4.
    EXPECT_EQ(ticks, 4);
    t->Find("A")->SetActive(false);
    t.Frames(3);
    EXPECT_EQ(ticks, 4) << "deactivating the object stops its routines";
}

}  // namespace
