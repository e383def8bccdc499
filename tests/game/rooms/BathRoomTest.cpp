// The shower through the real touch path: the sponge lathers the pet, the shower head rinses it, the
// payout comes once per soaping, and a full bathroom closes the shower by itself.

#include "game/frame/TouchGate.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bathroom/Paste.h"
#include "game/rooms/bathroom/ShowerTouchFollower.h"
#include "tests/game/rooms/CareRoomFixture.h"

namespace test {
namespace {

using game::BathRoom;
using game::ShowerTouchFollower;

// Plays the shower by dragging from an object's own screen position across the soap patches. Foam
// is read from the patches, the payout from the saved coins, points and energy.
class BathRoomTest : public CareRoomFixture {
  protected:
    BathRoom& room() { return *BathRoom::instance; }
    ShowerTouchFollower& head() { return *ShowerTouchFollower::instance; }

    void OpenShower(int xp, float energy) {
        Load(C::BATHROOM, xp, energy);
        ASSERT_NE(BathRoom::instance, nullptr);
        Press("buttonShower");
        Seconds(0.5f);
        ASSERT_TRUE(room().isInShower);
    }
    // Projects the patches at the moment of the call, in mySoap order, so each drag aims at where
    // they are now.
    std::vector<engine::Vector2> PatchPoints() {
        std::vector<engine::Vector2> points;
        for (game::Paste* patch : room().mySoap) points.push_back(OnScreen(patch->transform().position()));
        return points;
    }
    int Foamed() {
        int n = 0;
        for (game::Paste* patch : room().mySoap) n += patch->state() ? 1 : 0;
        return n;
    }
    void Soap() {
        // The path starts on the sponge itself, so the touch picks it up before it passes over the
        // patches.
        std::vector<engine::Vector2> path = {OnScreen("Sponge")};
        for (engine::Vector2 p : PatchPoints()) path.push_back(p);
        Drag(path);
        Seconds(0.3f);  // the sponge glides home
    }
    // The head sweeps across every patch's x (it stays above the pet; its water falls on it).
    void Rinse() {
        std::vector<engine::Vector2> path = {OnScreen("ShowerTouchFollower")};
        for (engine::Vector2 p : PatchPoints()) path.push_back(p);
        Drag(path);
    }
};

TEST_F(BathRoomTest, SoapingThenRinsingEveryPatchPaysOnce) {
    OpenShower(300, 50);
    // This hold lasts as long as the shower is open; the test of the closing shower expects it
    // released.
    EXPECT_TRUE(game::TouchGate::Held(game::TouchGate::Hold::Shower));
    EXPECT_TRUE(Object("Sponge").activeInHierarchy());
    EXPECT_TRUE(Object("btnCloseShower").activeInHierarchy());
    ASSERT_FALSE(room().mySoap.empty());
    const int xp = Xp();

    Soap();
    EXPECT_EQ(Foamed(), static_cast<int>(room().mySoap.size()));
    EXPECT_FALSE(head().isSoapClear);
    Press("btnCloseShower");  // foam left: the shower stays open
    Seconds(0.5f);
    EXPECT_TRUE(room().isInShower);

    Rinse();
    EXPECT_EQ(Foamed(), 0);
    EXPECT_TRUE(head().isSoapClear);
    EXPECT_EQ(Coins(), 5);
    EXPECT_GE(Xp() - xp, 2);
    EXPECT_LE(Xp() - xp, 3);
    // From 50 the bounds mean a gain of 40 to 49, so the energy stays under 100 and the shower
    // doesn't close by itself. The wait also lets the gauge finish before the value is kept for
    // the exact comparison below.
    Seconds(2.0f);  // the gauge counts up
    EXPECT_GE(Energy(), 90.0f);
    EXPECT_LE(Energy(), 99.0f);

    // A second rinse finds no foam: nothing more.
    const float energy = Energy();
    // Taken after the first payout, so a second one of any size would show.
    const int xpAfter = Xp();
    Rinse();
    Seconds(1.0f);
    EXPECT_EQ(Coins(), 5);
    EXPECT_EQ(Xp(), xpAfter);
    EXPECT_EQ(Energy(), energy);
}

TEST_F(BathRoomTest, RinsingWithoutSoapingPaysNothing) {
    for (int xp : {0, 300}) {
        SCOPED_TRACE(xp);
        OpenShower(xp, 50);
        Rinse();
        Seconds(1.0f);
        EXPECT_EQ(Coins(), 0);
        EXPECT_EQ(Xp(), xp);
        EXPECT_EQ(Energy(), 50.0f);
    }
}

TEST_F(BathRoomTest, AtNinetyFiveTheShowerOpensAndPaysOnlyEnergyAboveItRefuses) {
    // 95 is the last value that still opens the shower; the 95.5 further down is refused. The gain
    // is cut at 100, and neither coins nor points are paid.
    OpenShower(300, 95);
    const int xp = Xp();
    Soap();
    Rinse();
    Seconds(2.0f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Xp(), xp);
    EXPECT_EQ(Energy(), 100.0f);  // capped

    Load(C::BATHROOM, 300, 95.5f);
    Press("buttonShower");
    Seconds(0.5f);
    EXPECT_FALSE(room().isInShower);
    EXPECT_EQ(Message(), BathRoom::CANT_SHOWER);
}

TEST_F(BathRoomTest, FullEnergyClosesTheShowerAndLetsTheSettingsWorkAgain) {
    for (int xp : {0, 300}) {
        SCOPED_TRACE(xp);
        // 70 is high enough to fill the room: with the gain of 40 to 49 seen from 50 it would pass
        // 100, and reaching the cap is what starts the closing.
        OpenShower(xp, 70);
        auto& hud = *game::UIButtonHandler::instance;
        hud.OnButton_Settings();
        EXPECT_FALSE(hud.isSettingsOpen) << "no settings while in the shower";
        Soap();
        Rinse();
        // The close is only scheduled here. The checks at 0.4 s and 1.0 s after the drag lie on
        // either side of its 0.5 s delay.
        EXPECT_TRUE(head().IsInvoking("CloseShowerDelay"));
        Seconds(0.4f);
        EXPECT_TRUE(room().isInShower) << "closes 0.5 s after the touch ends";
        Seconds(0.6f);
        EXPECT_FALSE(room().isInShower);
        EXPECT_FALSE(Object("Sponge").activeInHierarchy());
        EXPECT_FALSE(Object("btnCloseShower").activeInHierarchy());
        EXPECT_FALSE(game::TouchGate::Held(game::TouchGate::Hold::Shower));
        // The same call that was refused inside the shower now opens the settings, so closing has
        // lifted the block.
        hud.OnButton_Settings();
        EXPECT_TRUE(hud.isSettingsOpen);
    }
}

TEST_F(BathRoomTest, TheHeadStaysAboveThePetAndComesHome) {
    OpenShower(300, 50);
    // Kept before the touch begins, as the place the head has to return to.
    const engine::Vector3 rest = Object("ShowerTouchFollower").transform().position();
    t->input().QueueTouch(0, engine::TouchPhase::Began, OnScreen("ShowerTouchFollower"));
    t.Frames(1);
    t->input().QueueTouch(0, engine::TouchPhase::Moved, OnScreen(engine::Vector3{0, -8, 0}));
    t.Frames(1);
    // Checked while the finger is still down at y = -8, so it is the limit on the drag that holds
    // the head up and not its way home.
    EXPECT_GE(Object("ShowerTouchFollower").transform().position().y, head().lowestY);
    t->input().QueueTouch(0, engine::TouchPhase::Ended, OnScreen(engine::Vector3{0, -8, 0}));
    Seconds(1.0f);
    EXPECT_LT(engine::Vector3::Distance(Object("ShowerTouchFollower").transform().position(), rest), 0.11f);
}

TEST_F(BathRoomTest, TheBabysDuckComesWhileInTheShower) {
    OpenShower(0, 50);
    // Stays negative if the duck never comes, which then fails the lower bound.
    float firstDuck = -1;
    // Advances one frame at a time and stops at the first frame that shows the duck. The count
    // starts about half a second after the shower opened, so a duck due at 20 s is seen a little
    // before 20; hence the lower bound of 19.
    for (float at = 0; at < 31 && firstDuck < 0; at += TestEngine::FRAME) {
        t.Frames(1);
        if (game::CharacterBaby::instance->anim->CurrentStateName(0) == C::PLAYING_WITH_DUCK) firstDuck = at;
    }
    EXPECT_GE(firstDuck, 19.0f) << "every 20 to 29 s";
    EXPECT_LE(firstDuck, 30.0f);
}

TEST_F(BathRoomTest, DoorsRefuseAsThePetAndTheEnergyDemand) {
    struct Case {
        int xp;
        float energy;
        bool asleep;
        const char* button;
        std::string message;
    };
    // The sleeping cases use an energy of 50, which would let the pet in, so only sleep can be the
    // reason. At 95 the toilet and the mirror already refuse, while the shower still opens at that
    // value.
    const Case cases[] = {
        {300, 50, true, "buttonShower", game::UIButtonHandler::WAKE_ME_UP},
        {300, 50, true, "buttonToilet", game::UIButtonHandler::WAKE_ME_UP},
        {300, 50, true, "buttonBrushing", game::UIButtonHandler::WAKE_ME_UP},
        {0, 50, false, "buttonBrushing", BathRoom::NOT_FOR_BABIES},
        {300, 95, false, "buttonToilet", BathRoom::CANT_TOILET},
        {300, 95, false, "buttonBrushing", BathRoom::CANT_BRUSH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " " + c.message);
        // Written in both directions before the load, since the store carries the flag over from
        // the case before.
        engine::Prefs::SetInt(C::IS_SLEEPING, c.asleep ? 1 : 0);
        Load(C::BATHROOM, c.xp, c.energy);
        Press(c.button);
        Seconds(0.5f);
        EXPECT_EQ(Message(), c.message);
        EXPECT_EQ(Scene(), C::BATHROOM);
        EXPECT_FALSE(room().isInShower);
    }
}

TEST_F(BathRoomTest, DoorsLeadToTheToiletAndTheMirrorBehindTheCircle) {
    struct Case {
        const char* button;
        const char* scene;
    };
    for (const Case& c : {Case{"buttonToilet", C::TOILETROOM}, Case{"buttonBrushing", C::BRUSHING_ROOM}}) {
        SCOPED_TRACE(c.button);
        Load(C::BATHROOM, 300, 50);
        Press(c.button);
        Seconds(0.2f);
        EXPECT_EQ(Scene(), C::BATHROOM) << "the circle closes first";
        // 0.6 s after the press the new scene must be there, while at 0.2 s the bathroom is still
        // the active one.
        Seconds(0.4f);
        EXPECT_EQ(Scene(), c.scene);
    }
}

TEST_F(BathRoomTest, TheToiletDoorStaysShutWhileInTheShower) {
    OpenShower(300, 50);
    Press("buttonToilet");
    // Longer than the 0.6 s in which this door otherwise leads away, so a change that was merely
    // delayed would be caught.
    Seconds(1.0f);
    EXPECT_EQ(Scene(), C::BATHROOM);
    EXPECT_TRUE(room().isInShower);
}

}  // namespace
}  // namespace test
