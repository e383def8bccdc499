// The guided tour through the player's fingers: from the information panel into the tour's living room,
// the one usable control at each step, the tour's own coins, the tour's bathroom and the way out.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/FakeMicrophoneBackend.h"
#include "engine/platform/services/fake/FakePermissionService.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/frame/TourStage.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/tutorial/FingerMove.h"
#include "game/rooms/tutorial/Tutorial.h"
#include "game/ui/furniture/FurnitureUtils.h"
#include "tests/game/rooms/RoomFixture.h"
#include "tests/game/ui/TalkBackFixture.h"

namespace {

using game::Constants;
using game::Tutorial;

// Drives the tour by touches alone. GreetAndTalk takes a freshly entered tour up to step 4 and
// Shop takes it from there to step 11, so they must run in that order. A failed ASSERT inside a
// helper leaves only that helper, and the calling test carries on.
class TutorialTest : public test::RoomFixture {
  protected:
    // Differs from the tour's own balance, so a mix-up between the two shows in the checks.
    static constexpr int PLAYER_COINS = 350;

    void SetUp() override {
        RoomFixture::SetUp();
        auto permissions = std::make_unique<engine::FakePermissionService>();
        // With the permission granted and a scripted voice as the microphone, the talk-back step
        // runs without a real device or a prompt to answer.
        permissions->SetGranted(Constants::PERMISSION_RECORD_AUDIO, true);
        services.permissions = std::move(permissions);
        t->System<engine::AudioSystem>().microphone().SetBackend(
            std::make_unique<engine::FakeMicrophoneBackend>(test::ScriptedVoice()));
        engine::Prefs::SetInt(Constants::COINS, PLAYER_COINS);
    }

    Tutorial& tour() { return *Tutorial::instance; }
    // A finger on an empty spot of the screen (the tour's "touch anywhere").
    void TouchAnywhere() {
        // Press and release share one point and lie two frames apart, so this is a tap and not a
        // drag.
        t->input().QueueTouch(0, engine::TouchPhase::Began, {540, 700});
        Frames(2);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, {540, 700});
        Frames(1);
    }
    // A finger on the furniture piece placed in a slot.
    void TapPiece(engine::GameObject* slot) {
        // The furniture is the slot's first child, so an empty slot fails here before the child is
        // asked for.
        ASSERT_TRUE(slot && slot->transform().childCount() > 0);
        const auto at = game::FingerMove::ScreenPointOf(slot->transform().GetChild(0)->gameObject());
        ASSERT_TRUE(at.has_value());
        t->input().QueueTouch(0, engine::TouchPhase::Began, *at);
        Frames(2);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, *at);
        Frames(1);
    }
    // A missing object, or one without a button, also counts as not usable. A false result
    // therefore covers absence as well as a disabled control.
    bool Usable(const std::string& name) {
        engine::GameObject* object = Object(name);
        auto* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->IsInteractable();
    }
    // Gives an empty string while the text panel is hidden, so a sentence left over from an
    // earlier step can't pass as the current one.
    std::string Sentence() {
        auto* text = Object("tutorialSentence")->GetComponent<engine::Text>();
        return Shown("tutorialText") ? text->text : std::string();
    }
    // Where the fingertip (the finger's pivot) is on screen.
    engine::Vector2 FingerOnScreen() {
        // The local origin of a rect is its pivot, so mapping {0, 0} gives the fingertip.
        return Object("fingerPointer")->GetComponent<engine::RectTransform>()->LocalToScreen().Apply({0, 0});
    }
    static engine::Vector2 OnScreen(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Takes the optional as filled, so the head has to be in the camera's view.
    engine::Vector2 HeadOnScreen() { return *game::FingerMove::ScreenPointOf(*tour().head); }
    // A swipe that begins on the face and moves over the cheek, as a slap.
    void SwipeOverLeftCheek() {
        // The touch starts on the head and not on the cheek, so the hit comes from moving across
        // it. Each phase gets a frame of its own.
        const engine::Vector2 cheek = *game::FingerMove::ScreenPointOf(*tour().leftCheek);
        t->input().QueueTouch(0, engine::TouchPhase::Began, HeadOnScreen());
        Frames(1);
        t->input().QueueTouch(0, engine::TouchPhase::Moved, cheek);
        Frames(1);
        t->input().QueueTouch(0, engine::TouchPhase::Ended, cheek);
        Frames(1);
    }
    // Steps 1 to 3: the greeting, the talk-back and its praise.
    void GreetAndTalk() {
        TouchAnywhere();
        ASSERT_EQ(Sentence(), tour().firstSentence);
        Seconds(2.1);
        TouchAnywhere();
        Seconds(1.2);
        ASSERT_EQ(tour().step, 2);
        ASSERT_EQ(Sentence(), Tutorial::MICROPHONE_TEXT);
        Tap("microphoneButton");
        Seconds(1.5);
        ASSERT_TRUE(game::VoiceRecording::instance->isRecording);
        Tap("microphoneButton");
        Seconds(4.0);  // the answer half a second later, then the pet says it back
        ASSERT_EQ(tour().step, 3);
        EXPECT_EQ(Sentence(), Tutorial::AWESOME_TEXT);
        TouchAnywhere();
        Seconds(1.0);
    }
    // Steps 4 to 10: the floor from the furniture window, bought on the second try with the gift.
    void Shop() {
        ASSERT_EQ(tour().step, 4);
        EXPECT_EQ(Sentence(), Tutorial::SHOPPING_TEXT);
        EXPECT_TRUE(Usable("furnitureButton"));
        EXPECT_FALSE(Usable("microphoneButton"));
        Tap("furnitureButton");
        Seconds(1.0);
        ASSERT_EQ(tour().step, 5);
        EXPECT_FALSE(Usable("buyButton")) << "the floor icon first";
        Tap("slot1");
        Seconds(1.0);
        ASSERT_EQ(tour().step, 6);
        EXPECT_EQ(Sentence(), Tutorial::BUY_TEXT);
        // The first purchase has to fail, because the refusal is what leads to the gift. Closing
        // its message moves the tour from step 6 to 7.
        Tap("buyButton");
        EXPECT_EQ(Message(), game::FurnitureUtils::NOT_ENOUGH_COINS)
            << "the floor costs more than the tour's coins";
        EXPECT_FALSE(Usable("purchaseItemPanelFreeCoinsButton"));
        Seconds(3.0);
        EXPECT_EQ(tour().step, 6) << "not before the message is closed";
        CloseMessage();
        Seconds(1.0);
        ASSERT_EQ(tour().step, 7);
        EXPECT_EQ(Sentence(), Tutorial::NO_COINS_TEXT);
        TouchAnywhere();
        Seconds(1.0);
        ASSERT_EQ(tour().step, 8);
        // The gift is added to the tour's coins and not to the player's, which stay set aside.
        EXPECT_EQ(SavedInt(Constants::COINS), game::TourStage::TOUR_COINS + Tutorial::GIFT_COINS);
        Seconds(3.5);
        ASSERT_EQ(tour().step, 9);
        EXPECT_EQ(Sentence(), Tutorial::TRY_AGAIN_TEXT);
        Seconds(3.0);
        EXPECT_EQ(tour().step, 9) << "not before the balance is 0";
        Tap("buyButton");
        // The floor must cost exactly TOUR_COINS plus GIFT_COINS. With any other price the balance
        // would not reach 0 and the tour would stay at step 9.
        EXPECT_EQ(SavedInt(Constants::COINS), 0);
        Seconds(1.0);
        ASSERT_EQ(tour().step, 10);
        EXPECT_EQ(Sentence(), Tutorial::BACK_TEXT);
        Tap("buttonFurnitureBack");
        Seconds(1.0);
        ASSERT_EQ(tour().step, 11);
    }
    // Needs a room with the settings button already open. The two extra frames let the new scene
    // start before its objects are used.
    void OpenTourFromInfoPanel() {
        Tap("buttonSettings");
        Seconds(0.5);
        Tap("buttonInfo");
        Seconds(0.5);
        Tap("buttonHowToPlay");
        ASSERT_TRUE(ReachScene(Constants::TUTORIAL));
        Frames(2);
    }
};

// The pet shown is the grown-up whichever stage is saved. The player's 350 coins wait under
// TOUR_COINS_ASIDE while COINS holds the tour's balance, and the splash scene puts them back and
// deletes the key.
TEST_F(TutorialTest, InfoPanelOpensTheTourWithTheGrownUpOnTheTourCoins) {
    for (int xp : {BABY, GROWN_UP}) {
        SCOPED_TRACE(xp);
        Enter(Constants::LIVINGROOM, xp);
        OpenTourFromInfoPanel();
        EXPECT_TRUE(game::Character::instance && game::Character::instance->gameObject().activeInHierarchy());
        EXPECT_FALSE(game::CharacterBaby::instance &&
                     game::CharacterBaby::instance->gameObject().activeInHierarchy());
        EXPECT_EQ(SavedInt(Constants::COINS), game::TourStage::TOUR_COINS);
        EXPECT_EQ(SavedInt(Constants::TOUR_COINS_ASIDE), PLAYER_COINS);
        EXPECT_EQ(SavedInt(Constants::XP_LEVEL), xp) << "the saved stage is the player's";
        // The game is killed mid-tour: the next start-up gives the player's coins back and leads on.
        Restart();
        Enter(Constants::SPLASH);
        EXPECT_EQ(SavedInt(Constants::COINS), PLAYER_COINS);
        EXPECT_FALSE(engine::Prefs::HasKey(Constants::TOUR_COINS_ASIDE));
        // Gives the second stage a fresh start after the splash scene.
        Restart();
    }
}

TEST_F(TutorialTest, OnlyTheControlTheFingerPointsAtReacts) {
    Enter(Constants::TUTORIAL, BABY);
    // The same touches as at the start of GreetAndTalk, stopping at step 2 so that the microphone
    // is still the control asked for.
    TouchAnywhere();
    Seconds(2.1);
    TouchAnywhere();
    Seconds(1.2);
    ASSERT_EQ(tour().step, 2);
    EXPECT_TRUE(Usable("microphoneButton"));
    for (const char* inert : {"buttonSettings", "furnitureButton", "bathRoomButton", "kitchenRoomButton",
                              "buttonFreeCoins", "buttonFart", "buttonLevels"}) {
        SCOPED_TRACE(inert);
        EXPECT_FALSE(Usable(inert));
    }
    const engine::Vector2 mic =
        *Object("microphoneButton")->GetComponent<engine::RectTransform>()->ScreenPoint();
    // Compares straight-line distance, and under 20 screen units counts as pointing at the button.
    EXPECT_LT(std::hypot(FingerOnScreen().x - mic.x, FingerOnScreen().y - mic.y), 20.0f);
    // The pet's body waits too: a tap on its head does not punch it.
    const engine::Vector2 head = HeadOnScreen();
    t->input().QueueTouch(0, engine::TouchPhase::Began, head);
    Frames(2);
    t->input().QueueTouch(0, engine::TouchPhase::Ended, head);
    Frames(1);
    EXPECT_EQ(game::Character::instance->CurrentStateName(0), Constants::IDLE);
    EXPECT_FALSE(Shown("LeftCheek")) << "the cheek answers only when the tour asks for a hit";
}

TEST_F(TutorialTest, FingerSwingsBetweenHeadAndItsRightUntilTheCheekIsHit) {
    Enter(Constants::TUTORIAL, GROWN_UP);
    GreetAndTalk();
    Shop();
    EXPECT_EQ(Sentence(), Tutorial::HIT_TEXT);
    EXPECT_TRUE(Shown("LeftCheek"));
    // Whatever the phase: over three swings the fingertip comes to the head and to its right in turn.
    const engine::Vector3 head = game::FingerMove::WorldPointOf(*tour().head);
    // Both targets are measured once, before the loop, and only the finger is followed from then
    // on.
    const float headX = HeadOnScreen().x;
    const float rightX = OnScreen({head.x + Tutorial::HEAD_SWING, head.y, head.z}).x;
    int arrivals = 0;
    int last = 0;  // 1 at the head, 2 at its right
    // Three swings of two waits each at 60 frames a second. For a SWING_WAIT of 1 that would be
    // 360 frames.
    for (int frame = 0; frame < 60 * 3 * 2 * Tutorial::SWING_WAIT; ++frame) {
        Frames(1);
        const float x = FingerOnScreen().x;
        const int at = std::abs(x - headX) < 30.0f ? 1 : std::abs(x - rightX) < 30.0f ? 2 : 0;
        // An arrival counts only when the side changes. Readings of 1, 1, 0, 2, 0, 1 give three
        // arrivals, since resting at one end or passing through the middle adds none.
        if (at != 0 && at != last) {
            ++arrivals;
            last = at;
        }
        ASSERT_EQ(tour().step, 11);
    }
    // Three full swings offer six arrivals. Five is enough because the loop may begin at any point
    // of a swing.
    EXPECT_GE(arrivals, 5);
    SwipeOverLeftCheek();
    Seconds(2.0);
    EXPECT_EQ(tour().step, 12);
    EXPECT_EQ(Sentence(), Tutorial::OUCH_TEXT);
}

TEST_F(TutorialTest, BothRoomsEndInTheLivingRoomWithTheRewardAndTheStageKept) {
    // The key is removed so that its later appearance can come only from finishing the tour. It
    // must still be missing on the last sentence and be set once the living room opens.
    engine::Prefs::DeleteKey(Constants::FIRST_START);
    Enter(Constants::LIVINGROOM, BABY);
    OpenTourFromInfoPanel();
    GreetAndTalk();
    Shop();
    SwipeOverLeftCheek();
    Seconds(4.0);
    ASSERT_EQ(tour().step, 13);
    EXPECT_EQ(Sentence(), Tutorial::OTHER_ROOM_TEXT);
    EXPECT_TRUE(Usable("bathRoomButton"));
    EXPECT_FALSE(Usable("kitchenRoomButton"));
    Tap("bathRoomButton");
    ASSERT_TRUE(ReachScene(Constants::TUTORIAL_BATHROOM));
    Frames(2);

    Seconds(0.5);
    EXPECT_EQ(Sentence(), Tutorial::GREAT_TEXT);
    for (const char* inert : {"buttonShower", "buttonToilet", "buttonBrushing", "livingRoomButton"})
        EXPECT_FALSE(Usable(inert)) << inert;
    TouchAnywhere();
    Seconds(1.0);
    EXPECT_EQ(Sentence(), Tutorial::TOUCH_OBJECTS_TEXT);
    TapPiece(tour().sink);
    EXPECT_TRUE(game::BathRoom::instance->isBrushing);
    EXPECT_EQ(game::Character::instance->CurrentStateName(0), "BrushingTeeth");
    // Steps frame by frame until brushing stops, for at most 1200 frames or 20 seconds, and gives
    // true only if it stopped. A brushing that never ended would fail here and not hang the test.
    ASSERT_TRUE([&] {
        for (int i = 0; i < 60 * 20 && game::BathRoom::instance->isBrushing; ++i) Frames(1);
        return !game::BathRoom::instance->isBrushing;
    }()) << "the brushing ends with its clip";
    Seconds(1.0);
    EXPECT_EQ(Sentence(), Tutorial::EXCELLENT_TEXT);
    EXPECT_FALSE(engine::Prefs::HasKey(Constants::FIRST_START));
    TouchAnywhere();
    ASSERT_TRUE(ReachScene(Constants::LIVINGROOM));
    EXPECT_EQ(SavedInt(Constants::FIRST_START), 1);
    // The reward goes on top of the player's own 350 coins, and the balance used during the tour
    // plays no part in the sum.
    EXPECT_EQ(SavedInt(Constants::COINS), PLAYER_COINS + game::TourStage::TOUR_REWARD);
    EXPECT_FALSE(engine::Prefs::HasKey(Constants::TOUR_COINS_ASIDE));
    EXPECT_EQ(SavedInt(Constants::XP_LEVEL), BABY);
}

}  // namespace

namespace {

TEST_F(TutorialTest, EveryTourBuysItsFloorAnewWhateverTheBalance) {
    // The floor of an earlier tour, bought and shown, and more than enough coins of the player's own.
    engine::Prefs::SetInt(Constants::COINS, 5000);
    // These two values mark the tour's floor as already bought and shown. Shop passes only if the
    // tour offers the floor for sale again, since it expects the first purchase to be refused and
    // the second to empty the balance.
    engine::Prefs::SetInt("LivingRoomTutorial_Object01_main", 1);
    engine::Prefs::SetInt("LivingRoomTutorial_Object01_1_main", 1);
    Enter(Constants::TUTORIAL, GROWN_UP);
    GreetAndTalk();
    Shop();  // fails on the tour's 100 coins, then leaves exactly 0
    // The whole 5000 is put aside, so a rich player meets the same refusal as a poor one.
    EXPECT_EQ(SavedInt(Constants::TOUR_COINS_ASIDE), 5000);
}

}  // namespace
