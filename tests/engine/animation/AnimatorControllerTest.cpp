// Reading state machines: the test character's file, and the faults a data file can have.
#include <gtest/gtest.h>

#include "engine/animation/AnimationSystem.h"
#include "engine/core/Log.h"
#include "tests/engine/animation/AnimationTestSupport.h"

using namespace engine;

namespace {

// Checks how animation state machines are read from JSON, on good data, on broken data and through
// the engine's loader. The good path loads the test character and looks at its layers, clips and
// parameters. The broken path feeds short JSON texts straight to Parse and compares the error text
// it hands back. The last test goes through AnimationSystem and catches log output in a sink, so
// it can count errors as well as compare the returned controllers.
TEST(AnimatorController, TheTestCharacterReadsWithItsIncludedClipsAndStateTriggers) {
    auto c = test::LoadTestCharacter();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->name, "TestCharacter");
    // An ASSERT ends the test here on a wrong count, because the lines below index layers 0 and 1
    // directly.
    ASSERT_EQ(c->layers.size(), 3u);
    EXPECT_EQ(c->layers[0].states[static_cast<size_t>(c->layers[0].defaultState)].name, "Idle");
    ASSERT_TRUE(c->FindClip("Wave")) << "from the included file";
    EXPECT_TRUE(c->FindClip("Wave")->loop);
    // Every base state name is a trigger, except Sleep, which is a boolean.
    for (const char* name : {"Idle", "Pampering", "Wave", "Eat"}) {
        const int p = c->ParameterIndex(name);
        // The sign must be checked before the cast below: -1 as a size_t would become a huge
        // index.
        ASSERT_GE(p, 0) << name;
        EXPECT_EQ(c->parameters[static_cast<size_t>(p)].type, ParameterType::Trigger) << name;
    }
    EXPECT_EQ(c->parameters[static_cast<size_t>(c->ParameterIndex("Sleep"))].type, ParameterType::Bool);
    EXPECT_EQ(c->layers[1].defaultWeight, 0.0f);
    EXPECT_EQ(c->layers[0].defaultWeight, 1.0f);
}

TEST(AnimatorController, FaultyDataIsRefusedWithAMessageThatNamesTheFault) {
    // A valid layers block for the cases that break a clip or an include, so the fault under test
    // is the only one in the text.
    const std::string layers = R"("layers": [{"states": {"Idle": {}}}])";
    // Each pair holds the JSON and a fragment of the error it must give.
    const std::pair<std::string, std::string> cases[] = {
        {"{", "not valid JSON"},
        {R"({"layers": []})", "at least one layer"},
        {R"({"layers": [{"states": {"Idle": {"clip": "Nope"}}}]})", "unknown clip Nope"},
        {R"({"layers": [{"states": {"Idle": {}}, "transitions": [{"from": "Idle", "to": "Idle", "trigger": "Go"}]}]})",
         "unknown parameter Go"},
        {R"({"parameters": {"Go": "bool"}, "layers": [{"states": {"Idle": {}},
            "transitions": [{"from": "Idle", "to": "Idle", "trigger": "Go"}]}]})",
         "is not a trigger"},
        {R"({"layers": [{"states": {"Idle": {}}, "transitions": [{"from": "Idle", "to": "Gone", "exitTime": 1}]}]})",
         "unknown state Gone"},
        {R"({"layers": [{"states": {"A": {}, "B": {}}, "transitions": [{"from": "A", "to": "B"}]}]})",
         "needs a condition or an exit time"},
        {R"({"clips": {"C": {"length": 1, "bones": {"Arm": {"rotation": [{"t": 0}]}}}}, )" + layers + "}",
         "needs \"t\" and \"v\""},
        {R"({"clips": {"C": {"length": 1, "bones": {"Arm": {"position": [{"t": 0, "v": [1]}]}}}}, )" +
             layers + "}",
         "bone Arm"},
        {R"({"clips": {"C": {"length": 1, "bones": {"Arm": {"wiggle": []}}}}, )" + layers + "}",
         "unknown channel wiggle"},
        {R"({"clips": {"C": {"length": 0}}, )" + layers + "}", "length must be above 0"},
        {R"({"include": ["missing.json"], )" + layers + "}", "cannot read"},
        {R"({"layers": [{"states": {"Idle": {"speed": -1}}}]})", "speed must not be negative"},
        {R"({"layers": [{"default": 3, "states": {"Idle": {}}}]})", "default must be a name"},
        {R"({"layers": [{"states": {"Idle": {"loop": "yes"}}}]})", "loop must be true or false"},
    };
    for (const auto& [json, message] : cases) {
        std::string error;
        EXPECT_FALSE(AnimatorController::Parse(json, LUMI_TEST_DATA_DIR "/animation", &error)) << json;
        // A fragment is searched for, not the whole message, so the reader may add context around
        // it without breaking the test.
        EXPECT_NE(error.find(message), std::string::npos) << "got: " << error;
        EXPECT_FALSE(error.empty());
    }
}

TEST(AnimatorController, TheSystemLoadsAFileOnceAndReportsABrokenOneOnce) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) errors.emplace_back(line);
    });
    {
        test::TestEngine t;
        auto& system = t->System<AnimationSystem>();
        const std::string dir = LUMI_TEST_DATA_DIR "/animation/";
        auto first = system.LoadController(dir + "TestCharacter.json");
        ASSERT_TRUE(first);
        // Another spelling of the same path must give the very same controller, so the path has to
        // be brought to one form before the lookup.
        EXPECT_EQ(system.LoadController(dir + "../animation/TestCharacter.json"), first);
        EXPECT_FALSE(system.LoadController(dir + "NoSuchMachine.json"));
        // The second request fails like the first, but the count below allows one error for both.
        EXPECT_FALSE(system.LoadController(dir + "NoSuchMachine.json"));
    }
    // The engine is already gone at this point, so errors logged while it shuts down are counted
    // too.
    Log::SetSink({});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("NoSuchMachine.json"), std::string::npos);
}

}  // namespace
