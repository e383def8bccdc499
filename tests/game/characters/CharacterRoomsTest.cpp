/*
 * Loads rooms at a chosen experience, taps the pet where a body zone appears on screen, and reads
 * from the animation state whether the tap got through. Experience 0 gives the baby and 300 the
 * grown-up, so the cases reach one pet or the other through the saved value alone. The tests walk
 * a table and load the room again for each row, which makes instance pointers worth reading only
 * after the load. They cover what may stand between a touch and the pet: HUD panels, the shower,
 * zones switched off by room and an open purchase question. The last test turns to the pet's own
 * reminders and the balloon they need.
 */
#include <gtest/gtest.h>

#include "game/characters/CharacterColliders.h"
#include "game/frame/Rooms.h"
#include "game/progression/EnergyHandler.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/ui/DialogueBalloon.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::Constants;
using test::CharacterFixture;

TEST_F(CharacterFixture, ExperiencePanelsAndTheShowerKeepTouchesFromThePet) {
    enum class Blocker { None, LevelCompleted, XpLevel, HiddenPanels, Shower };
    struct Case {
        const char* room;
        Blocker blocker;
        bool reacts;
    };
    // None and HiddenPanels both leave the two panels assigned but inactive, so an assigned panel
    // alone must not block: the gym row still expects the cuddle. The bathroom appears twice to
    // show that the shower, not the room, keeps the touch away.
    const Case cases[] = {
        {Constants::LIVINGROOM, Blocker::None, true},
        {Constants::LIVINGROOM, Blocker::LevelCompleted, false},
        {Constants::STAGEROOM, Blocker::XpLevel, false},
        {Constants::GYMROOM, Blocker::HiddenPanels, true},
        {Constants::BATHROOM, Blocker::None, true},
        {Constants::BATHROOM, Blocker::Shower, false},
    };
    for (const Case& c : cases) {
        LoadRoom(c.room, 300);
        game::UIButtonHandler& hud = *game::UIButtonHandler::instance;
        // The experience panels as the HUD shows them: objects on its canvas.
        engine::Scene& scene = *t->scenes().activeScene();
        engine::GameObject& completed = scene.CreateObject("levelCompletedPanel", &hud.transform());
        engine::GameObject& level = scene.CreateObject("xpLevelPanel", &hud.transform());
        hud.levelCompletedPanel = &completed;
        hud.xpLevelPanel = &level;
        // Setting both panels explicitly leaves at most one of them active, so a blocked tap can
        // be put down to the blocker named in the row.
        completed.SetActive(c.blocker == Blocker::LevelCompleted);
        level.SetActive(c.blocker == Blocker::XpLevel);
        if (c.blocker == Blocker::Shower) game::BathRoom::instance->isInShower = true;

        game::Character& pet = *game::Character::instance;
        // The idle counter has to grow before it is sampled. An accepted tap then drops it below
        // 0.1, while a blocked one leaves it running, so it ends above idleBefore.
        t.Frames(60);
        const float idleBefore = pet.sinceLastInteraction;
        Tap(ZoneOnScreen("Character", "Adult/Body/Torso/Chest"));
        EXPECT_EQ(GrownUpState(), c.reacts ? Constants::PAMPERING : Constants::IDLE) << c.room;
        EXPECT_EQ(pet.canHitCharacter, c.reacts) << c.room;
        // A touch the pet does not get does not count as an interaction either.
        if (c.reacts)
            EXPECT_LT(pet.sinceLastInteraction, 0.1f) << c.room;
        else
            EXPECT_GT(pet.sinceLastInteraction, idleBefore) << c.room;
    }
}

TEST_F(CharacterFixture, BodyZonesAnswerOnlyInTheRoomsWherePetsAreTouched) {
    struct Case {
        const char* room;
        bool on;
    };
    const Case cases[] = {
        {Constants::LIVINGROOM, true}, {Constants::PLAYGROUNDROOM, true}, {Constants::GYMROOM, true},
        {Constants::STAGEROOM, true},  {Constants::BATHROOM, true},       {Constants::KITCHENROOM, false},
        {Constants::BEDROOM, false},   {Constants::TOILETROOM, false},
    };
    for (const Case& c : cases) {
        // Both stages are checked in each room, because baby and grown-up carry their own
        // CharacterColliders with their own zone list.
        for (int xp : {0, 300}) {
            LoadRoom(c.room, xp);
            const char* holder = xp >= 300 ? "Character" : "CharacterBaby";
            engine::GameObject* pet = t->scenes().activeScene()->FindAll(holder, true).front();
            auto* colliders = pet->GetComponent<game::CharacterColliders>();
            ASSERT_NE(colliders, nullptr);
            // The count is asserted first, since the loop below would pass without checking
            // anything on an empty list.
            ASSERT_EQ(colliders->characterColliders.size(), 6u) << "the six body zones";
            for (const auto& zone : colliders->characterColliders)
                EXPECT_EQ(zone->activeSelf(), c.on) << c.room << " " << zone->name;
        }
        // The real path: a chest tap cuddles only where the zones are on.
        LoadRoom(c.room, 300);
        // The chest still has a screen position where its zone is off, so in the kitchen the tap
        // lands on the same spot of the body and must leave the pet in Idle.
        Tap(ZoneOnScreen("Character", "Adult/Body/Torso/Chest"));
        EXPECT_EQ(GrownUpState(), c.on ? Constants::PAMPERING : Constants::IDLE) << c.room;
    }
}

TEST_F(CharacterFixture, AnOpenPurchaseQuestionHoldsOnlyTheTummyAndTheBabysCuddle) {
    struct Case {
        int xp;
        const char* zone;
        const char* reaction;  // Idle: the tap waits for the answer
    };
    // The two stages differ only at the chest: with the question open the grown-up still plays
    // PAMPERING, while the baby stays in Idle. Head and feet react on both, and the tummy on
    // neither.
    const Case cases[] = {
        {300, "Head", Constants::SHORT_HEAD_PUNCH},
        {300, "Tummy", Constants::IDLE},
        {300, "Chest", Constants::PAMPERING},
        {300, "Feet", Constants::LEGS_PUNCH},
        {0, "Head", Constants::PUNCH_HEAD},
        {0, "Tummy", Constants::IDLE},
        {0, "Chest", Constants::IDLE},
        {0, "Feet", Constants::FEET_JUMP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + (c.xp ? " of the grown-up" : " of the baby"));
        LoadRoom(Constants::LIVINGROOM, c.xp);
        game::UIButtonHandler::instance->ShowItemPurchasePanel(Constants::GYMROOM, true, "");
        Seconds(1);  // the card has popped in
        ASSERT_TRUE(game::UIButtonHandler::instance->isPurchaseItemPanelOpen);
        const char* holder = c.xp ? "Character" : "CharacterBaby";
        Tap(ZoneNamed(holder, c.zone));
        engine::Animator* anim = c.xp ? game::Character::instance->anim : game::CharacterBaby::instance->anim;
        EXPECT_EQ(anim->CurrentStateName(0), c.reaction);
        // Checked for the zones that react too: a tap that reaches the pet must neither answer nor
        // close the question.
        EXPECT_TRUE(game::UIButtonHandler::instance->isPurchaseItemPanelOpen) << "the question stays";
    }
}

TEST_F(CharacterFixture, EveryRoomWhereThePetRemindsHasItsSpeechBalloon) {
    // Walking the room table itself means that a room added there is tested without a change here,
    // and its reminders flag must match the presence of a balloon.
    for (const game::Room& room : game::Rooms::All()) {
        SCOPED_TRACE(room.scene);
        LoadRoom(room.scene, 300);
        EXPECT_EQ(game::DialogueBalloon::instance != nullptr, room.reminders);
        if (!room.reminders) continue;
        // A need almost empty: the next reminder pass lets the grown-up say so in the balloon.
        engine::Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, 1);
        // The saved value and the one held by the running handler are both lowered to 1, so they
        // agree when CheckReminder is called directly instead of waiting for its turn.
        game::EnergyHandler::instance->Find(Constants::KITCHENROOM_ENERGY)->energyValue = 1;
        game::EnergyHandler::instance->CheckReminder();
        EXPECT_TRUE(game::DialogueBalloon::instance->isDialogueOpen);
        EXPECT_EQ(game::DialogueBalloon::instance->messageText->text, "I am hungry. Feed me");
    }
}

}  // namespace
