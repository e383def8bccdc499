// The automation runner on small test scenes: steps drive the real input path and report failures clearly.
#include <gtest/gtest.h>

#include "engine/automation/ScriptRunner.h"
#include "engine/platform/headless/NullPlatform.h"
#include "engine/scene/Introspection.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"

using namespace engine;
using nlohmann::json;

namespace {

// A stand-in button: pressable unless locked, placed at a fixed screen point, showing a text.
struct FakeButton : Component, IPressable, IScreenPlacement, ITextSource {
    int presses = 0;
    bool locked = false;
    Vector2 at{100, 200};
    bool CanPress(std::string* why) const override {
        if (locked && why) *why = "not interactable";
        return !locked && gameObject().activeInHierarchy();
    }
    void Press() override {
        ++presses;
        Prefs::SetInt("presses", presses);
    }
    std::optional<Vector2> ScreenPoint() const override { return at; }
    std::string CurrentText() const override { return "Pressed " + std::to_string(presses); }
};

// Records the phases of touches that reach it.
struct TouchWatcher : Component, IStateSource {
    std::vector<std::string> phases;
    void Update() override {
        for (const Touch& t : input().touches()) {
            if (t.phase == TouchPhase::Began) phases.push_back("began");
            if (t.phase == TouchPhase::Moved) phases.push_back("moved");
            if (t.phase == TouchPhase::Ended) phases.push_back("ended");
        }
    }
    std::string CurrentStateName(int) const override { return phases.empty() ? "Idle" : "Touched"; }
};

void RegisterTestGame(Engine& e) {
    e.scenes().Register("Start", [](Scene& s) {
        s.CreateObject("buttonGo").AddComponent<FakeButton>();
        auto& locked = s.CreateObject("buttonLocked").AddComponent<FakeButton>();
        locked.locked = true;
        s.CreateObject("Watcher").AddComponent<TouchWatcher>();
        s.CreateObject("Twin");
        s.CreateObject("Twin");
        s.CreateObject("Hidden").SetActive(false);
    });
    e.scenes().Register("Other", [](Scene& s) { s.CreateObject("Watcher").AddComponent<TouchWatcher>(); });
    e.scenes().SetBuildList({"Start", "Other"});
}

struct Runner : ::testing::Test {
    MemoryPreferenceStore store;
    ManualWallClock clock{DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    NullPlatform platform;
    GameHost host{{}, &platform, store, clock, RegisterTestGame};
    ScriptRunner runner{host, clock};
    void SetUp() override {
        ASSERT_TRUE(host.Boot());
        runner.Advance(ScriptRunner::FRAMES_TO_START);
    }
    ScriptResult Run(const char* steps) {
        return runner.Run(json::parse(std::string("{\"steps\": ") + steps + "}"));
    }
};

TEST_F(Runner, PassingScriptWalksScenesPrefsAndTheClock) {
    auto r = Run(R"([
        {"expectScene": "Start"},
        {"press": "buttonGo"},
        {"expectPref": {"key": "presses", "int": 1}},
        {"expectText": {"object": "buttonGo", "equals": "Pressed 1"}},
        {"expectText": {"object": "buttonGo", "contains": "ssed"}},
        {"setPref": {"key": "f", "float": 2.5}},
        {"expectPref": {"key": "f", "min": 2, "max": 3}},
        {"setPref": {"key": "s", "string": "Let’s"}},
        {"expectPref": {"key": "s", "string": "Let’s"}},
        {"deletePref": "s"},
        {"expectNoPref": "s"},
        {"expectActive": {"object": "Hidden", "active": false}},
        {"clock": "2027-03-04T05:06:07"},
        {"advance": 1.0},
        {"clockAdvance": 3600},
        {"load": "Other"},
        {"expectScene": "Other"},
        {"restart": true},
        {"expectScene": "Start"},
        {"expectPref": {"key": "presses", "int": 1}}
    ])");
    EXPECT_TRUE(r.ok) << r.message;
    EXPECT_EQ(clock.Now().ToIsoString(), "2027-03-04T06:06:08");
}

TEST_F(Runner, TapReachesComponentsThroughTheInputPath) {
    auto r = Run(R"([{"expectState": {"object": "Watcher", "state": "Idle"}}, {"tap": "buttonGo"},
                     {"expectState": {"object": "Watcher", "state": "Touched"}}])");
    ASSERT_TRUE(r.ok) << r.message;
    auto* watcher = host.engine().Find("Watcher")->GetComponent<TouchWatcher>();
    EXPECT_EQ(watcher->phases, (std::vector<std::string>{"began", "ended"}));
    watcher->phases.clear();
    r = Run(R"([{"swipe": {"over": "buttonGo"}}])");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(watcher->phases.front(), "began");
    EXPECT_EQ(watcher->phases.back(), "ended");
    EXPECT_GE(std::count(watcher->phases.begin(), watcher->phases.end(), "moved"), 5);
}

TEST_F(Runner, FailuresNameTheStepTheExpectationAndWhatWasFound) {
    struct Case {
        const char* steps;
        const char* message;
    };
    const Case cases[] = {
        {R"([{"log": "x"}, {"expectScene": "Other"}])", "step 2: scene \"Other\", found \"Start\""},
        {R"([{"press": "buttonLocked"}])",
         "step 1: a pressable button \"buttonLocked\", found not interactable"},
        {R"([{"press": "Twin"}])", "step 1: one active object named \"Twin\", found 2"},
        {R"([{"press": "Nobody"}])", "step 1: one active object named \"Nobody\", found 0"},
        {R"([{"press": "Hidden"}])", "step 1: one active object named \"Hidden\", found 0"},
        {R"([{"press": "Watcher"}])", "step 1: a button on \"Watcher\", found none"},
        {R"([{"expectPref": {"key": "Coins", "int": 100}}])", "step 1: \"Coins\" = int 100, found no value"},
        {R"([{"setPref": {"key": "Coins", "float": 1.5}}, {"expectPref": {"key": "Coins", "int": 100}}])",
         "step 2: \"Coins\" = int 100, found float 1.5"},
        {R"([{"setPref": {"key": "e", "int": 120}}, {"expectPref": {"key": "e", "min": 0, "max": 100}}])",
         "step 2: \"e\" in [0, 100], found int 120"},
        {R"([{"expectText": {"object": "buttonGo", "equals": "Nope"}}])",
         "step 1: text \"Nope\", found \"Pressed 0\""},
        {R"([{"expectActive": {"object": "Hidden", "active": true}}])",
         "step 1: \"Hidden\" active, found inactive"},
        {R"([{"load": "Atlantis"}])", "step 1: a known scene \"Atlantis\", found none"},
        {R"([{"dance": true}])", "step 1: a known step kind, found \"dance\""},
        {R"([{"clock": "yesterday"}])", "step 1: a local time YYYY-MM-DDTHH:MM:SS, found \"yesterday\""},
        {R"([{"tap": "Twin"}])", "step 1: one active object named \"Twin\", found 2"},
    };
    for (const Case& c : cases) {
        auto r = Run(c.steps);
        EXPECT_FALSE(r.ok) << c.steps;
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_FALSE(runner.Run(json::parse(R"({"nosteps": []})")).ok);
}

TEST_F(Runner, PausedApplicationRunsNoFramesWhileTimePasses) {
    int64_t before = host.engine().time().frameCount;
    auto r = Run(R"([{"pauseApp": true}, {"advance": 600}, {"resumeApp": true}])");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(host.engine().time().frameCount, before);
    EXPECT_EQ(clock.Now().ToIsoString(), "2027-01-01T09:10:00");
}

TEST_F(Runner, ExtraStepKindsCanBeAdded) {
    runner.AddStep("expectAnswer", [](const json& arg) -> std::string {
        return arg.get<int>() == 42 ? "" : "42, found " + arg.dump();
    });
    EXPECT_TRUE(Run(R"([{"expectAnswer": 42}])").ok);
    EXPECT_EQ(Run(R"([{"expectAnswer": 7}])").message, "step 1: 42, found 7");
}

}  // namespace
