// The bathroom's ball through the real touch path: a finger carries it, a flick throws it (never faster
// than its top speed), it falls back to the floor, stays in the room, cheers up the living-room energy,
// and is put away while the shower corner is open.

#include "engine/physics/Rigidbody2D.h"
#include "game/characters/Character.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bathroom/GizmoTouchFollower.h"
#include "tests/game/rooms/CareRoomFixture.h"

namespace test {
namespace {

using game::GizmoTouchFollower;

class BathBallTest : public CareRoomFixture {
  protected:
    engine::GameObject& Ball() { return Object("Ball"); }
    GizmoTouchFollower& Thrower() { return *Ball().GetComponent<GizmoTouchFollower>(); }
    float LivingRoom() { return engine::Prefs::GetFloat(C::LIVINGROOM_ENERGY); }
    engine::Vector3 At() { return Ball().transform().position(); }
};

TEST_F(BathBallTest, AFlickThrowsTheBallWhichLandsInTheRoomAndCheersThePet) {
    struct Throw {
        int xp;
        engine::Vector2 flick;  // screen pixels per move frame
    };
    // Both pets, a gentle lob to the right and a hard fling up and left (capped at the top speed).
    for (const Throw& each : {Throw{0, {6, 8}}, Throw{300, {-200, 300}}}) {
        SCOPED_TRACE(each.xp);
        Load(C::BATHROOM, each.xp);
        ASSERT_EQ(Thrower().Gizmo, game::gizmo::Ball);
        const float before = LivingRoom();
        const int xp = Xp();
        const engine::Vector2 start = OnScreen("Ball");
        Drag({start, start + engine::Vector2{0, 150}, start + engine::Vector2{0, 150} + each.flick}, 1);

        // The ball follows the finger to where it let go, then flies off in the flick's direction.
        const engine::Vector2 v = Thrower().rigid->velocity();
        EXPECT_LE(v.Length(), Thrower().topSpeed + 1e-3f);
        EXPECT_GT(v.Length(), 1.0f);
        EXPECT_EQ(v.x > 0, each.flick.x > 0);
        EXPECT_GT(v.y, 0.0f);
        const float released = At().y;
        EXPECT_GT(released, Ball().GetComponent<GizmoTouchFollower>()->originalPosition.y + 1.0f);

        // Gravity brings it back down onto the floor, inside the screen, where it comes to rest.
        Seconds(4.0f);
        const engine::Vector2 rest = OnScreen("Ball");
        EXPECT_LT(At().y, released);
        EXPECT_NEAR(At().y, Thrower().originalPosition.y, 0.3f);
        EXPECT_GT(rest.x, 0.0f);
        EXPECT_LT(rest.x, static_cast<float>(engine::Camera::main()->view().screenWidth));
        const engine::Vector3 settled = At();
        Seconds(1.0f);
        EXPECT_LT((At() - settled).Length(), 0.1f);  // at rest, not sinking or creeping off

        // One throw, one or two points of living-room energy.
        const float gained = LivingRoom() - before;
        EXPECT_GE(gained, 1.0f);
        EXPECT_LE(gained, 2.0f);
        EXPECT_GE(Xp(), xp);  // a lucky bounce may add one point, never take any
    }
}

TEST_F(BathBallTest, TheBallCarriedOverThePetDoesNotTouchItAndLandingPlaysItsBounce) {
    engine::Prefs::SetInt(C::SOUND, 1);
    Load(C::BATHROOM, 300);
    const engine::Vector2 start = OnScreen("Ball");
    const engine::Vector2 pet =
        OnScreen(Object("Character").transform().position() + engine::Vector3{0, 4, 0});
    Drag({start, pet, pet + engine::Vector2{-40, 0}, pet}, 6);
    ASSERT_NE(game::Character::instance, nullptr);
    EXPECT_TRUE(game::Character::instance->IsIdle());  // no tickle, poke or slap
    Seconds(0.2f);
    Thrower().timeSincePlayed = 1.0f;  // long since the last bounce
    Seconds(3.0f);
    EXPECT_LT(Thrower().timeSincePlayed, 3.0f);  // it hit the floor and made its sound
}

TEST_F(BathBallTest, TheShowerCornerPutsTheBallAwayAndBringsItBack) {
    for (int xp : {0, 300}) {
        SCOPED_TRACE(xp);
        Load(C::BATHROOM, xp, 90);
        EXPECT_TRUE(Ball().activeInHierarchy());
        Press("buttonShower");
        Seconds(0.5f);
        ASSERT_TRUE(game::BathRoom::instance->isInShower);
        EXPECT_FALSE(t->FindAll("Ball", true).front()->activeInHierarchy());
        Press("btnCloseShower");
        Seconds(0.5f);
        EXPECT_FALSE(game::BathRoom::instance->isInShower);
        EXPECT_TRUE(Ball().activeInHierarchy());
    }
}

}  // namespace
}  // namespace test
