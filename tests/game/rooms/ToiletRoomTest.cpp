// The toilet visit behind the sliding door, the baby's nappy change, and the finger hint's count.

#include "engine/assets/AssetRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/BabyNappy.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/GrownUp.h"
#include "game/rooms/toilet/ToiletDoor.h"
#include "game/rooms/toilet/ToiletRoom.h"
#include "tests/game/rooms/CareRoomFixture.h"

namespace test {
namespace {

using game::ToiletDoor;
using game::ToiletRoom;

// The accessors dereference the current singletons, so a test must load the toilet room before
// using them. Scene changes replace what they refer to, so they look it up on each call.
class ToiletRoomTest : public CareRoomFixture {
  protected:
    ToiletRoom& room() { return *ToiletRoom::instance; }
    ToiletDoor& door() { return *ToiletDoor::instance; }
    // The name follows the saved stage, so one test body can address whichever pet was loaded.
    engine::GameObject& pet() { return Object(game::IsGrownUp() ? "Character" : "CharacterBaby"); }
    // The screen point of a door position along its track.
    engine::Vector2 DoorAt(float x) {
        // Door positions are local to its parent, the track. They go through the parent's
        // transform to the world and then to the screen, with the door's own height kept so that
        // the finger stays on its line.
        const engine::Transform& track = *door().transform().parent();
        return OnScreen(track.TransformPoint({x, door().transform().localPosition.y, 0}));
    }
    // Drags as far as -14, which is enough to shut the door. A drag that stops at -5 lets it glide
    // back open.
    void ShutByDrag() { Drag({DoorAt(0), DoorAt(-10), DoorAt(-14)}); }
};

// The waits bracket the visit: 1 s to shut, 6 s more with nothing paid, 1.5 s in which the pay
// arrives, and a last 1.5 s for the door to return to its start.
TEST_F(ToiletRoomTest, TheGrownUpsVisitHidesItSevenSecondsAndPaysEnergyAndExperience) {
    Load(C::TOILETROOM, 300, 50);
    const engine::Vector3 spot = pet().transform().localPosition;
    ShutByDrag();
    EXPECT_TRUE(door().isInToilet);
    Seconds(1.0f);  // the door closes fully, the circle wipes
    EXPECT_TRUE(room().isInToilet);
    EXPECT_FALSE(Object("buttonCloseToilet").activeInHierarchy());
    EXPECT_FALSE(Object("furnitureButton").activeInHierarchy());
    EXPECT_GT(pet().transform().localPosition.x, 100.0f) << "out of view";

    // Tugging the door open again snaps it shut; a seat tap does nothing more.
    Drag({DoorAt(-15.5f), DoorAt(0)});
    EXPECT_EQ(door().x(), ToiletDoor::SHUT_X);
    door().OnButton_ToiletSeat();
    Seconds(6.0f);
    EXPECT_EQ(Energy(), 50.0f);
    EXPECT_EQ(Xp(), 300);

    Seconds(1.5f);
    EXPECT_EQ(pet().transform().localPosition, spot);
    EXPECT_TRUE(Object("buttonCloseToilet").activeInHierarchy());
    EXPECT_TRUE(Object("furnitureButton").activeInHierarchy());
    // From a start of 50 the visit may add 20 to 29, so a range is checked and not one value.
    EXPECT_GE(Energy(), 70.0f);
    EXPECT_LE(Energy(), 79.0f);
    EXPECT_GE(Xp(), 305);
    EXPECT_LE(Xp(), 307);
    EXPECT_EQ(Coins(), 0) << "the grown-up's visit pays no coins";
    Seconds(1.5f);
    EXPECT_FALSE(room().isInToilet);
    EXPECT_FALSE(door().isInToilet);
    EXPECT_EQ(door().transform().localPosition, door().startPosition);
}

TEST_F(ToiletRoomTest, TheBabyLiesOnTheMatAndItsNewNappyIsSavedAndWorn) {
    // Starting from the first nappy makes the first press on "previous" cross the lower end.
    engine::Prefs::SetInt(game::BabyNappy::SAVED_KEY, 0);
    Load(C::TOILETROOM, 0, 50);
    Drag({OnScreen("ToiletSeat"), OnScreen("ToiletSeat")});  // a tap on the seat slides the door
    Seconds(1.2f);
    EXPECT_TRUE(door().isInToilet);
    EXPECT_EQ(door().x(), ToiletDoor::SHUT_X);
    Drag({DoorAt(-15.5f), DoorAt(0)});  // the baby's door does not move at all
    EXPECT_EQ(door().x(), ToiletDoor::SHUT_X);
    // About 8.8 s after the tap, the visit is over and the baby is on the mat.
    Seconds(7.6f);
    EXPECT_TRUE(room().isChangingDiaper);
    EXPECT_TRUE(Object("diaperChangeRoomBackground").activeInHierarchy());
    EXPECT_TRUE(Object("buttonsPampers").activeInHierarchy());
    EXPECT_FALSE(Object("pillows").activeInHierarchy());
    EXPECT_EQ(pet().transform().localPosition, room().matPosition);
    const float afterVisit = Energy();
    EXPECT_EQ(afterVisit, 50.0f) << "the baby's energy comes with the mat";

    // Both ends wrap round.
    const int count = game::BabyNappy::Count();
    // The steps below need two nappies or more. With 5, previous goes from 0 to 4, the first next
    // wraps to 0 and the second reaches 1.
    ASSERT_GT(count, 1);
    Press("buttonPreviousChangePampers");
    EXPECT_EQ(engine::Prefs::GetInt(game::BabyNappy::SAVED_KEY), count - 1);
    Press("buttonNextChangePampers");
    Press("buttonNextChangePampers");
    EXPECT_EQ(engine::Prefs::GetInt(game::BabyNappy::SAVED_KEY), 1);

    Press("buttonCloseChangePampers");
    Seconds(1.5f);
    EXPECT_FALSE(room().isChangingDiaper);
    EXPECT_EQ(Coins(), 5);
    // At least 15 is gained on closing the mat, so 50 becomes 65 or more.
    EXPECT_GE(Energy(), afterVisit + 15.0f);
    EXPECT_TRUE(Object("pillows").activeInHierarchy());
    EXPECT_FALSE(Object("buttonsPampers").activeInHierarchy());

    // Every room puts the chosen nappy on.
    Load(C::LIVINGROOM, 0, 50);
    engine::Transform* nappy = Object("CharacterBaby").transform().Find("Baby/Body/Torso/Nappy");
    ASSERT_NE(nappy, nullptr);
    EXPECT_EQ(nappy->gameObject().GetComponent<engine::SpriteRenderer>()->sprite,
              engine::AssetRegistry::Get().GetSprite(game::BabyNappy::SavedPicture()));
}

// Energy is still paid at 96, where it stops at the cap of 100. Only the 5 coins that a start at
// 50 earns are withheld.
TEST_F(ToiletRoomTest, TheMatPaysCoinsOnlyBelowNinetyFive) {
    Load(C::TOILETROOM, 0, 96);
    door().OnButton_ToiletSeat();
    Seconds(9.0f);
    ASSERT_TRUE(room().isChangingDiaper);
    Press("buttonCloseChangePampers");
    Seconds(1.5f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Energy(), 100.0f);
}

TEST_F(ToiletRoomTest, AHalfShutDoorGlidesBackOpen) {
    Load(C::TOILETROOM, 300, 50);
    Drag({DoorAt(0), DoorAt(-5)});
    EXPECT_FALSE(door().isInToilet);
    EXPECT_LT(door().x(), -3.0f);
    Seconds(0.5f);
    EXPECT_GE(door().x(), door().startPosition.x);
    // The door returns in steps and may pass its start, but by less than one step.
    EXPECT_LT(door().x(), door().startPosition.x + ToiletDoor::RETURN_STEP);
}

TEST_F(ToiletRoomTest, TheFingerHintShowsOnTheFirstThreeVisits) {
    // The saved count carries over from load to load, so the order of visits matters. On the
    // fourth the count stays at 3 and no finger appears.
    for (int visit = 1; visit <= 4; ++visit) {
        SCOPED_TRACE(visit);
        Load(C::TOILETROOM, 300, 50);
        EXPECT_EQ(room().destroyTime, visit <= 3 ? ToiletRoom::FINGER_SECONDS : 0.0f);
        EXPECT_EQ(engine::Prefs::GetInt(ToiletRoom::DESTROYED_FINGER), std::min(visit, 3));
        // The finger is looked for at 1 s and must be gone by 5.5 s.
        Seconds(1.0f);
        EXPECT_EQ(!t->FindAll("fingerPointer", true).empty(), visit <= 3);
        Seconds(4.5f);
        EXPECT_TRUE(t->FindAll("fingerPointer", true).empty());
    }
}

TEST_F(ToiletRoomTest, BackToTheBathroomOpensItWithTheCircle) {
    Load(C::TOILETROOM, 300, 50);
    Press("buttonCloseToilet");
    Seconds(0.5f);
    EXPECT_EQ(Scene(), C::BATHROOM);
    EXPECT_EQ(engine::Prefs::GetInt(C::STARTWITHTRANSITION), 0) << "the bathroom took the circle over";
}

}  // namespace
}  // namespace test
