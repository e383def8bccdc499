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
    // A fixed point gives "tap" and "swipe" a place to aim at without any layout.
    Vector2 at{100, 200};
    // Callers may pass null for why if they do not need the reason. The text set here is what the
    // runner prints after "found" when the press is refused.
    bool CanPress(std::string* why) const override {
        if (locked && why) *why = "not interactable";
        return !locked && gameObject().activeInHierarchy();
    }
    void Press() override {
        ++presses;
        // Also kept in the preferences, where a script can check it with expectPref, even after a
        // restart has replaced this component.
        Prefs::SetInt("presses", presses);
    }
    std::optional<Vector2> ScreenPoint() const override { return at; }
    std::string CurrentText() const override { return "Pressed " + std::to_string(presses); }
};

// Records the phases of touches that reach it.
struct TouchWatcher : Component, IStateSource {
    std::vector<std::string> phases;
    // Adds one entry per touch and frame for these three phases, so a long drag leaves many
    // "moved" entries. Other phases leave no trace.
    void Update() override {
        for (const Touch& t : input().touches()) {
            if (t.phase == TouchPhase::Began) phases.push_back("began");
            if (t.phase == TouchPhase::Moved) phases.push_back("moved");
            if (t.phase == TouchPhase::Ended) phases.push_back("ended");
        }
    }
    // Stays "Touched" after the touch has ended, until a test clears phases, so a script can check
    // it after the tap. The layer number is ignored.
    std::string CurrentStateName(int) const override { return phases.empty() ? "Idle" : "Touched"; }
};

// Start has an object for each kind of lookup trouble: a locked button, two objects with the same
// name and an inactive one. It is first in the build list, and the tests expect it after boot and
// after a restart.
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

// Each test gets its own store, clock and host. The members are passed to the ones below them, so
// their order matters.
struct Runner : ::testing::Test {
    MemoryPreferenceStore store;
    ManualWallClock clock{DateTime::FromCivil(2027, 1, 1, 9, 0, 0)};
    NullPlatform platform;
    GameHost host{{}, &platform, store, clock, RegisterTestGame};
    ScriptRunner runner{host, clock};
    void SetUp() override {
        ASSERT_TRUE(host.Boot());
        // Runs the frames the game needs to start, so the first step of a script already finds the
        // Start scene.
        runner.Advance(ScriptRunner::FRAMES_TO_START);
    }
    ScriptResult Run(const char* steps) {
        return runner.Run(json::parse(std::string("{\"steps\": ") + steps + "}"));
    }
};

// Checks most steps in one pass. The press count is expected again at the end, after a scene
// change and a restart, because it is kept in the store and not in the scene.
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
    // The clock was set to 05:06:07; one second of frames and 3600 seconds of clockAdvance make
    // 06:06:08.
    EXPECT_EQ(clock.Now().ToIsoString(), "2027-03-04T06:06:08");
}

TEST_F(Runner, TapReachesComponentsThroughTheInputPath) {
    auto r = Run(R"([{"expectState": {"object": "Watcher", "state": "Idle"}}, {"tap": "buttonGo"},
                     {"expectState": {"object": "Watcher", "state": "Touched"}}])");
    ASSERT_TRUE(r.ok) << r.message;
    // Points into the running scene, so it is valid only until a scene is loaded. The swipe script
    // below does not load one.
    auto* watcher = host.engine().Find("Watcher")->GetComponent<TouchWatcher>();
    // A tap presses and lifts without moving, which sets it apart from the swipe below.
    EXPECT_EQ(watcher->phases, (std::vector<std::string>{"began", "ended"}));
    watcher->phases.clear();
    r = Run(R"([{"swipe": {"over": "buttonGo"}}])");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(watcher->phases.front(), "began");
    EXPECT_EQ(watcher->phases.back(), "ended");
    // A lower limit, not an exact count, so a swipe may be split into more moves without breaking
    // the test.
    EXPECT_GE(std::count(watcher->phases.begin(), watcher->phases.end(), "moved"), 5);
}

// Every script here is well formed, so the result must be a failed check and not malformed.
// Messages have the form "step N: what was expected, found what was there", with steps counted
// from 1.
TEST_F(Runner, FailuresNameTheStepTheExpectationAndWhatWasFound) {
    struct Case {
        const char* steps;
        const char* message;
    };
    // The cases share one game and one store, so their order matters. "Coins" must be checked for
    // no value before the next case sets it to 1.5, and the text "Pressed 0" holds because no
    // earlier case manages to press buttonGo.
    const Case cases[] = {
        {R"([{"log": "x"}, {"expectScene": "Other"}])", "step 2: scene \"Other\", found \"Start\""},
        {R"([{"press": "buttonLocked"}])",
         "step 1: a pressable button \"buttonLocked\", found not interactable"},
        {R"([{"press": "Twin"}])", "step 1: one active object named \"Twin\", found 2: Twin, Twin"},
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
        {R"([{"clock": "yesterday"}])", "step 1: a local time YYYY-MM-DDTHH:MM:SS, found \"yesterday\""},
        {R"([{"tap": "Twin"}])", "step 1: one active object named \"Twin\", found 2: Twin, Twin"},
        {R"([{"expectAbsent": "Twin"}])", "step 1: no active object named \"Twin\", found Twin and 1 more"},
    };
    for (const Case& c : cases) {
        auto r = Run(c.steps);
        EXPECT_FALSE(r.ok) << c.steps;
        EXPECT_FALSE(r.malformed) << c.steps;
        EXPECT_EQ(r.message, c.message);
    }
    // An object counts as absent both when it is inactive and when it does not exist.
    EXPECT_TRUE(Run(R"([{"expectAbsent": "Hidden"}, {"expectAbsent": "Nobody"}])").ok);
}

// A script that cannot be carried out as written is malformed (exit 2), whatever step it is in, and
// says why in one bounded line; nothing runs when a later step's kind is unknown.
TEST_F(Runner, MalformedStepsAreBadInputNotFailedChecks) {
    struct Case {
        const char* steps;
        const char* message;
    };
    // Numbers are checked against the range of the target type before they are converted:
    // 18446744073709551615 is 2^64 - 1 and would turn into -1 if simply cut to 32 bits. In the
    // clock case 86400 is within its own range, but one day after 9999-12-31 is the year 10000, so
    // the date check refuses it. Found objects list their keys in sorted order, which puts "phase"
    // before "y".
    const Case cases[] = {
        {R"([{"press": "buttonGo"}, {"dance": true}])", "step 2: a known step kind, found \"dance\""},
        {R"([{"press": "buttonGo"}, 7])", "step 2: a step object with one key, found 7"},
        {R"([{"advance": -1}])", "step 1: advance needs a number from 0 to 600, found -1"},
        {R"([{"advance": 1e9}])", "step 1: advance needs a number from 0 to 600, found 1000000000.0"},
        {R"([{"advance": "soon"}])", "step 1: advance needs a number from 0 to 600, found \"soon\""},
        {R"([{"hold": {"object": "buttonGo", "seconds": -1}}])",
         "step 1: hold needs a number from 0 to 60, found -1"},
        {R"([{"clockAdvance": 8.8e11}])",
         "step 1: clockAdvance needs a number from -3.15576e+09 to 3.15576e+09, found 880000000000.0"},
        {R"([{"clock": "9999-12-31T00:00:00"}, {"clockAdvance": 86400}])",
         "step 2: clockAdvance needs a time between the years 1 and 9999, found 86400"},
        {R"([{"setPref": {"key": "k", "int": 1e10}}])",
         "step 1: setPref \"int\" needs a whole number from -2147483648 to 2147483647, found 10000000000.0"},
        {R"([{"setPref": {"key": "k", "int": 3.7}}])",
         "step 1: setPref \"int\" needs a whole number from -2147483648 to 2147483647, found 3.7"},
        {R"([{"setPref": {"key": "k", "int": 18446744073709551615}}])",
         "step 1: setPref \"int\" needs a whole number from -2147483648 to 2147483647, found "
         "18446744073709551615"},
        {R"([{"setPref": {"key": "k", "float": 1e39}}])",
         "step 1: setPref \"float\" needs a number from -3.40282e+38 to 3.40282e+38, found 1e+39"},
        {R"([{"expectPref": {"key": "k", "int": 2.5}}])",
         "step 1: expectPref \"int\" needs a whole number from -2147483648 to 2147483647, found 2.5"},
        {R"([{"touch": {"x": 1e30, "y": 0, "phase": "began"}}])",
         "step 1: touch needs a number from -100000 to 100000, found 1e+30"},
        {R"([{"touch": {"y": 0, "phase": "began"}}])",
         "step 1: touch needs \"x\", found {\"phase\": \"began\", \"y\": 0}"},
        {R"([{"expectAbsent": 3}])", "step 1: expectAbsent needs a string, found 3"},
    };
    for (const Case& c : cases) {
        Prefs::DeleteKey("presses");
        auto r = Run(c.steps);
        EXPECT_FALSE(r.ok) << c.steps;
        EXPECT_TRUE(r.malformed) << c.steps;
        EXPECT_EQ(r.message, c.message);
    }
    EXPECT_FALSE(Prefs::HasKey("presses")) << "no step runs before an unknown kind is reported";
    // A JSON type error inside a step is malformed too.
    auto typed = Run(R"([{"load": 5}])");
    EXPECT_TRUE(typed.malformed);
    // Checks only the start of the message, leaving the rest of the wording open.
    EXPECT_NE(typed.message.find("step 1: a well-formed step, found"), std::string::npos) << typed.message;
    // A document without "steps" is refused instead of passing as a script with nothing to do.
    EXPECT_TRUE(runner.Run(json::parse(R"({"nosteps": []})")).malformed);
}

// What counts is the value, not how it is written: 3.0 is accepted as the whole number 3, while
// 3.7 is refused in the test above. -2147483648 is the lowest 32-bit value, and 0.25 is exact in
// binary, so comparing for equality is fair.
TEST_F(Runner, SettersKeepWholeAndFloatValuesExactly) {
    auto r = Run(R"([{"setPref": {"key": "a", "int": 3.0}}, {"expectPref": {"key": "a", "int": 3}},
                     {"setPref": {"key": "b", "int": -2147483648}}, {"expectPref": {"key": "b", "int": -2147483648}},
                     {"setPref": {"key": "c", "float": 0.25}}, {"expectPref": {"key": "c", "float": 0.25}}])");
    EXPECT_TRUE(r.ok) << r.message;
}

TEST_F(Runner, AdvanceRunsWholeFramesAndAtLeastOne) {
    const int64_t before = host.engine().time().frameCount;
    // Much shorter than a frame, yet one frame runs.
    ASSERT_TRUE(Run(R"([{"advance": 0.001}])").ok);
    EXPECT_EQ(host.engine().time().frameCount, before + 1);
    ASSERT_TRUE(Run(R"([{"advance": 0}, {"advance": 0.5}])").ok);
    // The two steps add 30 frames together, which is half a second at 60 frames per second, so the
    // zero step adds none: 1 + 0 + 30 = 31.
    EXPECT_EQ(host.engine().time().frameCount, before + 31);
}

// A value nested far deeper than any printer should follow is described in a short line.
TEST_F(Runner, DeeplyNestedStepsAreDescribedBriefly) {
    json deep = json::array();
    // Each round puts the value so far into a new array, so the nesting grows by one level. Moving
    // it keeps a round cheap however deep the value already is.
    for (int i = 0; i < 50000; ++i) {
        json outer = json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    // The JSON library reads a braced list of pairs that start with a string as an object, so this
    // is {"steps": []}.
    json script = {{"steps", json::array()}};
    script["steps"].push_back(std::move(deep));  // moved: copying such a value would recurse as deep
    auto r = runner.Run(script);
    EXPECT_TRUE(r.malformed);
    // Four levels are printed and the rest is cut to dots, so the message stays short at any
    // depth.
    EXPECT_EQ(r.message, "step 1: a step object with one key, found [[[[...]]]]");
}

// 600 seconds is the longest advance a step accepts. While paused it moves only the clock, from
// 09:00:00 to 09:10:00, and the frame count stays the same, also after resuming.
TEST_F(Runner, PausedApplicationRunsNoFramesWhileTimePasses) {
    int64_t before = host.engine().time().frameCount;
    auto r = Run(R"([{"pauseApp": true}, {"advance": 600}, {"resumeApp": true}])");
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(host.engine().time().frameCount, before);
    EXPECT_EQ(clock.Now().ToIsoString(), "2027-01-01T09:10:00");
}

TEST_F(Runner, ExtraStepKindsCanBeAdded) {
    // The handler gets the value under the step's key and returns the failure text. For 7 that is
    // "42, found 7", and the runner puts "step 1: " in front.
    runner.AddStep("expectAnswer", [](const json& arg) -> std::string {
        return arg.get<int>() == 42 ? "" : "42, found " + arg.dump();
    });
    EXPECT_TRUE(Run(R"([{"expectAnswer": 42}])").ok);
    EXPECT_EQ(Run(R"([{"expectAnswer": 7}])").message, "step 1: 42, found 7");
}

}  // namespace
