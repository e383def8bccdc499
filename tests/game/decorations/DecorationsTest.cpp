// The rooms' living decorations through a child's finger: the parrot turns, the monkey jumps, the
// present falls (also on the F key), and the pieces that must hug the screen's edges do so on every
// screen shape.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

// Each test enters a room, pokes a decoration by name and reads the name of its current animator
// state, so the animation state stands for what the child sees. State, Key and the inherited Tap
// and Seconds drive the same running engine, and time passes only through the frames they run. The
// last test leaves animation aside and compares world positions with the main camera's visible
// rectangle. Every test calls Enter before it looks up an object of that room.
struct DecorationsTest : test::RoomFixture {
    std::string State(const std::string& object) {
        // A missing object and an object without an Animator both read as "none", so a wrong name
        // fails the comparison instead of crashing the test.
        engine::GameObject* o = Object(object);
        auto* animator = o ? o->GetComponent<engine::Animator>() : nullptr;
        return animator ? animator->GetCurrentStateInfo().name : "none";
    }
    void Key(engine::Key key) {
        // Press and release go into separate frames, so the game gets one frame with the key down
        // before it comes up.
        t->input().QueueKey(key, true);
        Frames(1);
        t->input().QueueKey(key, false);
        Frames(1);
    }
};

TEST_F(DecorationsTest, APokedParrotTurnsAndAPokeWhileItTurnsDoesNothing) {
    Enter(game::Constants::PLAYGROUNDROOM, BABY);
    EXPECT_EQ(State("Parrot"), "ParrotIdleRight");
    Tap("Parrot");
    EXPECT_EQ(State("Parrot"), "TransitLeft");
    Tap("Parrot");  // mid-turn
    Seconds(1.0);
    EXPECT_EQ(State("Parrot"), "ParrotIdleLeft");
    Seconds(2.0);
    EXPECT_EQ(State("Parrot"), "ParrotIdleLeft");  // the mid-turn poke left nothing behind
    Tap("Parrot");
    EXPECT_EQ(State("Parrot"), "TransitRight");
    Seconds(1.0);
    EXPECT_EQ(State("Parrot"), "ParrotIdleRight");
}

TEST_F(DecorationsTest, APokedMonkeyJumpsWithItsSoundOnlyWhenSoundIsOn) {
    for (int sound : {1, 0}) {
        // The switch is set before the room is entered; the second pass must see the same jump
        // with the source silent.
        engine::Prefs::SetInt(game::Constants::SOUND, sound);
        Enter(game::Constants::GYMROOM, BABY);
        EXPECT_EQ(State("Monkey"), "MonkeyIdle");
        Tap("Monkey");
        EXPECT_EQ(State("Monkey"), "Jump");
        EXPECT_EQ(Object("Monkey")->GetComponent<engine::AudioSource>()->isPlaying(), sound == 1);
        Seconds(0.3);
        Tap("Monkey");  // in the air
        Seconds(1.5);
        EXPECT_EQ(State("Monkey"), "MonkeyIdle");
        // The second wait would reveal a jump that the poke in the air had left pending.
        Seconds(1.5);
        EXPECT_EQ(State("Monkey"), "MonkeyIdle");
    }
}

TEST_F(DecorationsTest, ThePresentDropsInAndFallsAgainOnAPokeOrTheFKey) {
    Enter(game::Constants::PLAYGROUNDROOM, BABY);
    EXPECT_EQ(State("GiftPackage"), "Fall");  // it arrives with the room
    Seconds(2.0);
    EXPECT_EQ(State("GiftPackage"), "GiftRest");
    Key(engine::Key::F);
    EXPECT_EQ(State("GiftPackage"), "Fall");
    Seconds(2.0);
    Tap("GiftPackage");
    EXPECT_EQ(State("GiftPackage"), "Fall");
}

TEST_F(DecorationsTest, EdgeDecorationsAndSideWallsFollowTheScreensShape) {
    // The shapes run from tall and narrow (1080 by 2340) to wide (1536 by 2048, which is 3:4).
    for (auto [width, height] : {std::pair{1080, 1920}, std::pair{1080, 2340}, std::pair{1536, 2048}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        // The screen changes before Enter, so the room loads with the new shape already in place.
        t->screen() = {width, height, 400.0f};
        Enter(game::Constants::GYMROOM, BABY);
        const engine::Rect view = engine::Camera::main()->worldRect();
        engine::GameObject* monkey = Object("Monkey");
        const float monkeyWidth = monkey->GetComponent<engine::BoxCollider>()->bounds().size.x;
        // With a collider 2 units wide, the monkey's x must be the view's left edge plus 1.
        EXPECT_NEAR(monkey->transform().position().x, view.x + monkeyWidth * 0.5f, 1e-3f);  // half in

        Enter(game::Constants::BATHROOM, BABY);
        const engine::Rect bathView = engine::Camera::main()->worldRect();
        // Each wall's centre lies half a unit outside its edge: for a view from -3 to 3 that is
        // -3.5 and 3.5.
        EXPECT_NEAR(Object("colLeft")->transform().position().x, bathView.x - 0.5f, 1e-3f);
        EXPECT_NEAR(Object("colRight")->transform().position().x, bathView.x + bathView.width + 0.5f, 1e-3f);
    }
}

}  // namespace
