// The first start as a child sees it: a sleeping baby without props, a hand showing where to tap, and a
// baby that sits up once woken.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/CutoutRig.h"
#include "game/characters/CharacterController.h"
#include "game/scenes/FirstStartScene.h"
#include "tests/game/GameFixture.h"

namespace {

using game::CharacterController;
using game::Constants;

// Runs the first-start scene from a store without the first-start key and watches the baby through
// its rig, its rotation and the tap hint. SetUp clears the key before the game starts, then loads
// the scene and gives it two frames to settle. The waking test is one timeline: wait, touch, wait
// again, with each check depending on the time already spent.
struct FirstStart : test::GameFixture {
    void SetUp() override {
        GameFixture::SetUp();
        engine::Prefs::DeleteKey(Constants::FIRST_START);
        StartGame();
        (*t)->scenes().LoadScene(Constants::FIRST_START_SCENE);
        t->Frames(2);
    }
    // Adding 0.5 before the cast rounds to the nearest frame; a quotient of 269.99 gives 270
    // frames, where plain truncation would give 269.
    void Seconds(float seconds) { t->Frames(static_cast<int>(seconds / test::TestEngine::FRAME + 0.5f)); }
    engine::GameObject& Baby() { return *(*t)->Find("Baby"); }
    // The hint is reached through the scene component's own field, so the object is at hand
    // whether or not it is active.
    engine::GameObject& Hint() {
        return *(*t)->Find("FirstStartScene")->GetComponent<game::FirstStartScene>()->tapHint;
    }
};

TEST_F(FirstStart, TheSleepingBabyHoldsNoInstrumentOrProp) {
    const auto* rig = Baby().GetComponent<engine::CutoutRig>();
    ASSERT_NE(rig, nullptr);
    // Generic, so that both lists can be passed; an item only needs a name that is also the name
    // of a bone.
    auto expectHidden = [rig](const auto& items) {
        for (const auto& item : items) {
            engine::Transform* bone = rig->FindBone(item.name);
            ASSERT_NE(bone, nullptr) << item.name;
            // Asks for activity in the hierarchy, so a prop under a switched-off parent counts as
            // hidden too.
            EXPECT_FALSE(bone->gameObject().activeInHierarchy())
                << item.name << " shows on the sleeping baby";
        }
    };
    expectHidden(CharacterController::INSTRUMENTS);
    expectHidden(CharacterController::PROPS);
}

TEST_F(FirstStart, AHandShowsWhereToTapUntilTheBabyWakesAndSitsUp) {
    EXPECT_FALSE(Hint().activeSelf()) << "no hand before the baby may be woken";
    const float lying = Baby().transform().localEulerAngles.z;
    // The sign is dropped because the baby may lie to either side.
    EXPECT_GT(std::abs(lying), 60.0f) << "the baby lies in its cradle";
    Seconds(4.5f);
    EXPECT_TRUE(Hint().activeSelf()) << "the hand shows once a touch may wake the baby";

    (*t)->input().QueueTouch(0, engine::TouchPhase::Began, {270, 480});
    // The frame between Began and Ended lets the scene see the finger down before it lifts.
    t->Frames(1);
    (*t)->input().QueueTouch(0, engine::TouchPhase::Ended, {270, 480});
    t->Frames(2);
    EXPECT_FALSE(Hint().activeSelf()) << "the hand goes once the baby is woken";

    Seconds(3.5f);  // sat up, stretching
    EXPECT_LT(std::abs(Baby().transform().localEulerAngles.z), 10.0f) << "the woken baby sits upright";
    // SetUp deleted the key, so its absence here means that waking the baby has not written it.
    EXPECT_FALSE(engine::Prefs::HasKey(Constants::FIRST_START)) << "still in the first start";
}

}  // namespace
