/*
 * Checks what a pet does when told to fart, change costume or blend its overlay layer. The fart
 * tests call On_Fart directly, run two frames and count the Fart components in the engine, so a
 * refusal shows as no new cloud and an unchanged animation state. The costume and overlay tests
 * load one room and keep its pet, so what one step leaves behind carries into the next. Experience
 * saved before the room loads decides which pet is in the room: 300 for the grown-up, 0 for the
 * baby.
 */
#include <gtest/gtest.h>

#include "engine/animation/ParticleSystem.h"
#include "game/characters/Fart.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/ui/UIButtonHandler.h"
#include "tests/game/characters/CharacterFixture.h"

namespace {

using game::CharacterController;
using game::Constants;
using test::CharacterFixture;

int Clouds(test::TestEngine& t) {
    return static_cast<int>(t->FindObjectsOfType<game::Fart>().size());
}

TEST_F(CharacterFixture, FartNeedsAnIdlePetAClosedFurnitureWindowAndAFreeBathroom) {
    enum class Setup { Nothing, FurnitureWindow, Cuddling, Shower, Toilet, Brushing };
    struct Case {
        const char* room;
        int xp;
        Setup setup;
        bool farts;
    };
    const Case cases[] = {
        {Constants::LIVINGROOM, 300, Setup::Nothing, true},
        {Constants::LIVINGROOM, 0, Setup::Nothing, true},
        {Constants::LIVINGROOM, 300, Setup::FurnitureWindow, false},
        {Constants::LIVINGROOM, 0, Setup::FurnitureWindow, false},
        {Constants::LIVINGROOM, 300, Setup::Cuddling, false},
        {Constants::BATHROOM, 300, Setup::Nothing, true},
        {Constants::BATHROOM, 300, Setup::Shower, false},
        {Constants::BATHROOM, 0, Setup::Toilet, false},
        {Constants::BATHROOM, 300, Setup::Brushing, false},
        {Constants::BATHROOM, 300, Setup::Cuddling, false},
    };
    for (const Case& c : cases) {
        LoadRoom(c.room, c.xp);
        CharacterController* pet = c.xp >= 300 ? static_cast<CharacterController*>(game::Character::instance)
                                               : game::CharacterBaby::instance;
        // The shower, toilet and brushing setups write through this pointer, so their rows must
        // name the bathroom.
        game::BathRoom* bath = game::BathRoom::instance;
        switch (c.setup) {
            case Setup::FurnitureWindow:
                game::UIButtonHandler::instance->isFurnitureUpgradeWindowOpen = true;
                break;
            case Setup::Cuddling:
                // Sends a real touch to the chest collider, whose path starts with Adult or Baby
                // depending on the pet. The assertion below makes sure the cuddle took hold before
                // the fart is tried.
                Tap(ZoneOnScreen(pet->gameObject().name,
                                 std::string(c.xp >= 300 ? "Adult" : "Baby") + "/Body/Torso/Chest"));
                ASSERT_EQ(pet->anim->CurrentStateName(0), Constants::PAMPERING);
                break;
            case Setup::Shower:
                bath->isInShower = true;
                break;
            case Setup::Toilet:
                bath->isInToilet = true;
                break;
            case Setup::Brushing:
                bath->isBrushing = true;
                break;
            case Setup::Nothing:
                break;
        }
        // Read after the setup, since a cuddled pet is in PAMPERING rather than idle and a refused
        // fart must leave it there.
        const std::string before = pet->anim->CurrentStateName(0);
        pet->On_Fart();
        t.Frames(2);
        EXPECT_EQ(Clouds(t), c.farts ? 1 : 0) << c.room << " " << static_cast<int>(c.setup);
        EXPECT_EQ(pet->anim->CurrentStateName(0), c.farts ? Constants::FART : before) << c.room;
    }
}

TEST_F(CharacterFixture, EachFartLeavesItsOwnCloudThatIsGoneTenSecondsLater) {
    LoadRoom(Constants::LIVINGROOM, 300);
    game::Character& pet = *game::Character::instance;
    pet.On_Fart();
    t.Frames(2);
    ASSERT_EQ(Clouds(t), 1);
    // Kept to tell the two clouds apart: once the first has gone, just its address is compared and
    // the object is not read.
    engine::GameObject* first = &t->FindObjectsOfType<game::Fart>().front()->gameObject();
    // The cloud starts behind the pet's bottom and stays there when the pet moves on.
    const engine::Vector3 spot = pet.fartTransform->position();
    const engine::Vector3 start = first->transform().position();
    EXPECT_NEAR(start.x, spot.x, 0.05f);
    EXPECT_NEAR(start.y, spot.y, 0.05f);
    Seconds(1.0f);  // the pet hops meanwhile
    EXPECT_FLOAT_EQ(first->transform().position().y, start.y) << "a copy in the room, not a part of the pet";
    EXPECT_GT(first->GetComponent<engine::ParticleSystem>()->particleCount(), 0) << "the puffs are out";

    Seconds(2.0f);  // the fart is over: a second one may go
    // A fart needs an idle pet, so the second call would be refused if the first clip were still
    // running.
    ASSERT_EQ(pet.anim->CurrentStateName(0), Constants::IDLE);
    pet.On_Fart();
    t.Frames(2);
    EXPECT_EQ(Clouds(t), 2);

    // About 3 s have gone by, so 6.8 s more bring the first cloud to roughly 9.8 s. The 0.4 s
    // after that take it past ten, while the second cloud is about 7 s old.
    Seconds(10.0f - 3.0f - 0.2f);
    EXPECT_EQ(Clouds(t), 2) << "not before ten seconds";
    Seconds(0.4f);
    ASSERT_EQ(Clouds(t), 1) << "the first cloud has gone";
    EXPECT_NE(&t->FindObjectsOfType<game::Fart>().front()->gameObject(), first);
    // Brings the second cloud, born about 3 s after the first, to just over ten seconds as well.
    Seconds(3.0f);
    EXPECT_EQ(Clouds(t), 0);
}

TEST_F(CharacterFixture, AFartFromThePetNotInTheRoomDoesNothing) {
    LoadRoom(Constants::LIVINGROOM, 0);  // the grown-up switched itself off for the baby
    // The instance still points to the switched-off grown-up, so the call does reach a pet and has
    // to come to nothing there.
    game::Character::instance->On_Fart();
    t.Frames(2);
    EXPECT_EQ(Clouds(t), 0);
}

TEST_F(CharacterFixture, DressCostumeWearsOnlyTheNamedCostume) {
    struct Case {
        std::vector<std::string> dressed;  // in order; "-" undresses
        bool wings, fairyDress, diva, princess;
    };
    // The fairy costume switches two objects. A name with none of these four, such as "Pirate
    // Costume", still takes off the Diva worn before it.
    const Case cases[] = {
        {{}, false, false, false, false},
        {{"Fairy Costume"}, true, true, false, false},
        {{"Fairy Costume", "Diva"}, false, false, true, false},
        {{"Princess"}, false, false, false, true},
        {{"Diva", "Pirate Costume"}, false, false, false, false},
        {{"Princess", "-"}, false, false, false, false},
    };
    LoadRoom(Constants::LIVINGROOM, 300);
    game::Character& pet = *game::Character::instance;
    for (const Case& c : cases) {
        // The rows share one pet, so whatever the last row put on must come off first.
        pet.UndressCostume();
        for (const std::string& costume : c.dressed) {
            if (costume == "-")
                pet.UndressCostume();
            else
                pet.DressCostume(costume);
        }
        const std::string label = c.dressed.empty() ? "at start" : c.dressed.back();
        EXPECT_EQ(pet.costumeFairyWings->activeInHierarchy(), c.wings) << label;
        EXPECT_EQ(pet.costumeFairyDress->activeInHierarchy(), c.fairyDress) << label;
        EXPECT_EQ(pet.costumeDiva->activeInHierarchy(), c.diva) << label;
        EXPECT_EQ(pet.costumePrincess->activeInHierarchy(), c.princess) << label;
    }
}

TEST_F(CharacterFixture, OverlayLayerBlendsInAndOutAndANewBlendReplacesTheOld) {
    LoadRoom(Constants::KITCHENROOM, 300);
    game::Character& pet = *game::Character::instance;
    const int layer = game::Character::OVERLAY_LAYER;
    ASSERT_FLOAT_EQ(pet.anim->GetLayerWeight(layer), 0.0f);
    pet.ChangeLayerState(true);
    t.Frames(10);
    // Ten frames are about 0.17 s, and a weight that jumped straight to 1 would fail here.
    const float partway = pet.anim->GetLayerWeight(layer);
    EXPECT_GT(partway, 0.3f);
    EXPECT_LT(partway, 0.6f);
    t.Frames(15);
    EXPECT_FLOAT_EQ(pet.anim->GetLayerWeight(layer), 1.0f);

    pet.ChangeLayerState(false);
    t.Frames(5);
    pet.ChangeLayerState(true);  // food back at the mouth before the blend out has finished
    t.Frames(1);
    EXPECT_LT(pet.anim->GetLayerWeight(layer), 0.1f) << "the new blend starts from nothing";
    t.Frames(25);
    EXPECT_FLOAT_EQ(pet.anim->GetLayerWeight(layer), 1.0f) << "the old blend out no longer pulls it down";
    pet.ChangeLayerState(false);
    t.Frames(25);
    EXPECT_FLOAT_EQ(pet.anim->GetLayerWeight(layer), 0.0f);
}

}  // namespace
