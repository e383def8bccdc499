// The furniture of the rooms through the real input path: the saved variant of each slot stands in its
// room, the window's slot pictures, arrows and buy button browse, buy and choose, and the pieces that
// are the rooms' buttons act when tapped.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/Constants.h"
#include "game/frame/Rooms.h"
#include "game/frame/SceneKit.h"
#include "game/rooms/bathroom/BathRoom.h"
#include "game/rooms/bedroom/BedRoom.h"
#include "game/scenes/SceneFrame.h"
#include "game/shop/Catalogues.h"
#include "game/shop/FurnitureSlots.h"
#include "game/ui/HudBuilder.h"
#include "game/ui/furniture/FurnitureLayout.h"
#include "game/ui/furniture/FurniturePiece.h"
#include "game/ui/furniture/FurnitureUtils.h"
#include "tests/game/rooms/RoomFixture.h"

namespace {

using engine::Prefs;
using game::Constants;
using game::FurnitureUtils;
using test::RoomFixture;

// Experience points, not levels: with 100 the player is at level 1, with 200 at level 2, where the
// Bean Bag unlocks.
constexpr int LEVEL_1 = 100;
constexpr int LEVEL_2 = 200;
constexpr const char* SOFA =
    "Object02";  // the living room's sofa: Pink Sofa (free), Bean Bag (40, level 2), ...

// Drives the window by taps and then reads three things: the piece standing in the room, the texts
// on the window, and the saved values. The helpers below build the save keys for the living room
// only; tests in other rooms spell out theirs.
struct FurnitureWindowTest : RoomFixture {
    // Both accessors fetch the current instance at each call, so a test that enters several scenes
    // keeps no reference to a window already gone. They need a scene with a HUD to be entered
    // first.
    FurnitureUtils& furniture() { return *FurnitureUtils::instance; }
    game::UIButtonHandler& hud() { return *game::UIButtonHandler::instance; }

    // The name of the variant standing in a slot (its only active child), or "" when empty.
    std::string StandingIn(const std::string& slot) {
        engine::GameObject* object = Object(slot);
        if (!object) return "";
        std::string name;
        for (int i = 0; i < object->transform().childCount(); ++i) {
            engine::GameObject& child = object->transform().GetChild(i)->gameObject();
            if (!child.activeSelf()) continue;
            // Each look at a slot also checks that a single piece is active in it. A variant left
            // standing after a change fails here even when the name returned is the expected one.
            EXPECT_TRUE(name.empty()) << slot << " holds more than one piece";
            name = child.name;
        }
        return name;
    }
    // A missing object, an object without a text and an empty text all give "", so an expected ""
    // does not prove that the text exists.
    std::string Text(const std::string& name) {
        engine::GameObject* object = Object(name);
        auto* text = object ? object->GetComponent<engine::Text>() : nullptr;
        return text ? text->text : "";
    }
    // A failed ASSERT leaves just this helper, not the test that called it; the test goes on with
    // the window in the wrong state, so the first failure reported is the one to look at.
    void OpenWindow() {
        Tap("furnitureButton");
        ASSERT_TRUE(hud().isFurnitureUpgradeWindowOpen);
    }
    void CloseWindow() {
        Tap("buttonFurnitureBack");
        ASSERT_FALSE(hud().isFurnitureUpgradeWindowOpen);
    }
    // Holds the index of the variant chosen for a slot. An unset key reads as 0, the first
    // variant, which is why a new game shows the free pieces.
    static std::string Key(const char* slot) {
        return std::string(Constants::LIVINGROOM) + "_" + slot + "_main";
    }
    // Marks one variant as bought, apart from the choice: index 1 of Object02 ends in
    // "_Object02_1_main". A bought variant can thus be left and chosen again without paying.
    static std::string BoughtKey(const char* slot, int index) {
        return std::string(Constants::LIVINGROOM) + "_" + slot + "_" + std::to_string(index) + "_main";
    }
};

TEST_F(FurnitureWindowTest, TheLevelLocksAVariantAndEnoughCoinsBuyItAtOnce) {
    struct Case {
        int xp;
        int coins;
        bool bought;
        const char* title;
        const char* message;
    };
    const Case cases[] = {
        {LEVEL_1, 40, false, "Reach Level 2", ""},  // above the player's level: the button does nothing
        {LEVEL_2, 40, true, "Bean Bag", ""},        // the exact price leaves nothing
        {LEVEL_2, 39, false, "Bean Bag", FurnitureUtils::NOT_ENOUGH_COINS.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.xp) + " xp, " + std::to_string(c.coins) + " coins");
        // The cases share one set of saved values, so a purchase in one would carry over into the
        // next. SettleThePets comes after the wipe, which would undo anything it saved.
        Prefs::DeleteAll();
        SettleThePets();
        Prefs::SetInt(Constants::COINS, c.coins);
        Enter(Constants::LIVINGROOM, c.xp);
        ASSERT_EQ(StandingIn(SOFA), "Pink Sofa");
        OpenWindow();
        // The tap selects the sofa's slot and steps from variant 0 to variant 1. This is a
        // preview, shown even when the level locks it or the coins fall short.
        Tap("slot2");
        EXPECT_EQ(StandingIn(SOFA), "Bean Bag") << "shown on the spot";
        EXPECT_EQ(Text("titleText"), c.title);
        // The lock depends on the level alone: with 39 coins at level 2 the variant is unlocked
        // and merely too dear.
        EXPECT_EQ(Shown("imageLock"), c.xp < LEVEL_2);
        if (c.xp < LEVEL_2) {
            EXPECT_EQ(Text("imageLockLevel"), "2");
        }
        EXPECT_EQ(Text("buyButtonText"), "40");
        EXPECT_TRUE(Shown("buyButtonCoin"));

        Tap("buyButton");
        EXPECT_EQ(Message(), c.message);
        CloseMessage();
        // 40 coins less the price of 40 leave 0; in the two refused cases the coins stay as they
        // were. The choice and the bought mark change together with them or not at all.
        EXPECT_EQ(SavedInt(Constants::COINS), c.bought ? 0 : c.coins);
        EXPECT_EQ(Prefs::GetInt(Key(SOFA)), c.bought ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt(BoughtKey(SOFA, 1)), c.bought ? 1 : 0);
        EXPECT_EQ(Text("furnitureCoinCounterText"), std::to_string(c.bought ? 0 : c.coins));
        if (c.bought) {
            EXPECT_EQ(Text("buyButtonText"), FurnitureUtils::CURRENT);
            EXPECT_FALSE(Shown("buyButtonCoin"));
        }

        // Closing returns the slot to its saved index, so the preview of a refused variant gives
        // way to the Pink Sofa.
        CloseWindow();
        EXPECT_EQ(StandingIn(SOFA), c.bought ? "Bean Bag" : "Pink Sofa") << "after closing the window";
    }
}

TEST_F(FurnitureWindowTest, ABoughtVariantStandsAgainAfterARestart) {
    Prefs::SetInt(Constants::COINS, 40);
    Enter(Constants::LIVINGROOM, LEVEL_2);
    OpenWindow();
    Tap("slot2");
    Tap("buyButton");
    CloseWindow();
    Restart();
    // Entered without experience points this time; the sofa has to come from the saved choice. The
    // floor was not touched and falls back to index 0.
    Enter(Constants::LIVINGROOM);
    EXPECT_EQ(StandingIn(SOFA), "Bean Bag");
    EXPECT_EQ(StandingIn("Object01"), "Honey Wood Floor");
}

TEST_F(FurnitureWindowTest, EveryRoomShowsTheSavedVariantOfEachOfItsSlots) {
    // The last variant of every slot in the catalogue, saved as shown, stands in its room.
    const auto& catalogue = game::Catalogues::Get().furniture;
    for (const std::string& scene : {std::string(Constants::LIVINGROOM), std::string(Constants::KITCHENROOM),
                                     std::string(Constants::BATHROOM), std::string(Constants::TOILETROOM),
                                     std::string(Constants::BEDROOM), std::string(Constants::GYMROOM),
                                     std::string(Constants::STAGEROOM)}) {
        SCOPED_TRACE(scene);
        int slots = 0;
        for (int number = 1; number <= game::FurnitureSlots::SLOT_COUNT; ++number) {
            const std::string slot = game::FurnitureSlots::SlotName(number);
            const auto variants = catalogue.Variants(scene, slot);
            if (variants.empty()) continue;
            // Indices start at 0, so a slot with four variants saves 3. It is written before the
            // room is entered, and no bought mark goes with it: the chosen index alone decides
            // what stands in the slot.
            Prefs::SetInt(scene + "_" + slot + "_main", static_cast<int>(variants.size()) - 1);
            ++slots;
        }
        // Without this, a scene name that matches no catalogue row would skip every slot and pass
        // with nothing checked.
        ASSERT_GT(slots, 0);
        Enter(scene, 300);
        for (int number = 1; number <= game::FurnitureSlots::SLOT_COUNT; ++number) {
            const std::string slot = game::FurnitureSlots::SlotName(number);
            const auto variants = catalogue.Variants(scene, slot);
            if (variants.empty()) continue;
            // back() is the row whose index was saved above. Looking the variants up again by the
            // same scene and slot gives the same order.
            EXPECT_EQ(StandingIn(slot), variants.back().itemName) << slot;
            engine::GameObject* picture = Object("slot" + std::to_string(number));
            EXPECT_TRUE(picture && picture->activeSelf()) << "the window has a picture for " << slot;
        }
    }
}

TEST_F(FurnitureWindowTest, AWallOrFloorPictureStaysInsideItsRoundButton) {
    // Walls and floors are full rectangles: every corner inside the button's circle, the shape kept.
    for (const game::FurnitureLayout& row : game::FurnitureLayout::All()) {
        // Takes just the rows that stand on the backdrop. The tutorial is no room of the table;
        // the last test registers that scene itself.
        if (!row.onBackdrop || row.scene == Constants::TUTORIAL) continue;
        const std::string number = std::to_string(row.slot);
        SCOPED_TRACE(std::string(row.scene) + " slot" + number);
        Enter(std::string(row.scene), 300);
        OpenWindow();
        Tap("slot" + number);  // the next variant, then the one after: each is fitted anew
        Tap("slot" + number);
        auto* button = Object("slot" + number)->GetComponent<engine::RectTransform>();
        engine::GameObject* picture = Object("slotPicture" + number);
        auto* rect = picture->GetComponent<engine::RectTransform>();
        auto* image = picture->GetComponent<engine::Image>();
        ASSERT_TRUE(button && rect && image && image->sprite);
        const engine::Vector2 size = rect->sizeDelta;
        const engine::Vector2 offset = rect->anchoredPosition();
        // Distance from the button's centre to the picture's farthest corner. An offset to either
        // side brings one corner farther out, hence the absolute values: a picture of 80 by 60
        // moved by 5 upwards gives hypot(40, 35), about 53.
        const float corner = std::hypot(size.x / 2 + std::abs(offset.x), size.y / 2 + std::abs(offset.y));
        // The limits grow with the button: at a width of 180 the corner may reach 76 and must
        // reach at least 60.
        EXPECT_LE(corner, button->sizeDelta.x * 76.0f / 180.0f) << "inside the button art's white ring";
        EXPECT_GE(corner, button->sizeDelta.x / 3) << "big enough to tell apart";
        // Compares width to height with the sprite's own ratio, so a picture squeezed to fit the
        // circle fails even if its corners are inside.
        const engine::Vector2 art = image->sprite->size();
        EXPECT_NEAR(size.x / size.y, art.x / art.y, 0.01f);
        CloseWindow();
    }
}

TEST_F(FurnitureWindowTest, ArrowsWrapAndAnotherSlotOrClosingPutsTheSavedVariantBack) {
    Enter(Constants::LIVINGROOM, 300);
    OpenWindow();
    // One step back from index 0 lands on the last variant, and one step forward from there on
    // index 0 again.
    Tap("buttonPrevious1");  // from the free floor backwards: the last floor
    EXPECT_EQ(StandingIn("Object01"), "Starry Floor");
    Tap("buttonNext1");
    EXPECT_EQ(StandingIn("Object01"), "Honey Wood Floor");
    EXPECT_EQ(Text("buyButtonText"), FurnitureUtils::CURRENT) << "the saved variant";
    Tap("buttonNext1");
    EXPECT_EQ(StandingIn("Object01"), "Mint Tile Floor");
    EXPECT_TRUE(furniture().tutorial) << "the player changed a variant";

    // Changing slots does three things at once: the floor goes back to its saved variant, the sofa
    // steps to its next one, and the arrows move from the first slot to the second.
    Tap("slot2");  // browsing the sofa puts the saved floor back
    EXPECT_EQ(StandingIn("Object01"), "Honey Wood Floor");
    EXPECT_EQ(StandingIn(SOFA), "Bean Bag");
    EXPECT_FALSE(Shown("buttonNext1"));
    EXPECT_TRUE(Shown("buttonNext2"));
    CloseWindow();
    EXPECT_EQ(StandingIn(SOFA), "Pink Sofa") << "a preview ends with the window";
    OpenWindow();
    // The preview must not linger in the window's texts either: after reopening they describe the
    // saved sofa, not the Bean Bag looked at before.
    EXPECT_EQ(Text("titleText"), "Pink Sofa") << "a window just opened shows what the slot has";
    EXPECT_EQ(Text("buyButtonText"), FurnitureUtils::CURRENT);
    CloseWindow();

    // A free variant needs no coins: choosing it is enough.
    Prefs::SetInt(Constants::COINS, 0);
    // The bought mark is set directly, without the choice, which stays at 0. That gives the state
    // of a variant owned but not in use; it is written while the window is shut and read after it
    // opens again.
    Prefs::SetInt(BoughtKey(SOFA, 1), 1);
    OpenWindow();
    Tap("slot2");
    EXPECT_EQ(Text("buyButtonText"), FurnitureUtils::SELECT) << "bought before";
    // With 0 coins this tap succeeds, since an owned variant is chosen and not paid for a second
    // time.
    Tap("buyButton");
    EXPECT_EQ(Prefs::GetInt(Key(SOFA)), 1);
    // Back from index 1 to index 0. The free sofa has no bought mark saved, yet it offers the
    // choice instead of a price.
    Tap("buttonPrevious2");
    EXPECT_EQ(Text("buyButtonText"), FurnitureUtils::SELECT) << "the free sofa";
    Tap("buyButton");
    EXPECT_EQ(Prefs::GetInt(Key(SOFA)), 0);
    EXPECT_EQ(Text("buyButtonText"), FurnitureUtils::CURRENT);
}

TEST_F(FurnitureWindowTest, TheRoomsOwnButtonsMakeWayWhileTheWindowIsOpen) {
    struct Case {
        const char* room;
        std::vector<const char*> buttons;  // shown while the window is shut
    };
    const Case cases[] = {
        {Constants::LIVINGROOM, {"buttonPuzzle", "buttonMiniGames", "buttonColoringBook"}},
        {Constants::BATHROOM, {"buttonShower", "buttonToilet", "buttonBrushing"}},
        {Constants::TOILETROOM, {"buttonCloseToilet"}},
        {Constants::BEDROOM, {"buttonSleep", "buttonWardrobe"}},
        {Constants::GYMROOM, {"buttonSixPack", "buttonPushUps"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        Enter(c.room, 300);
        // Asserted before the window opens, because a button that was missing all along would pass
        // the hidden check below.
        for (const char* button : c.buttons) ASSERT_TRUE(Shown(button)) << button;
        OpenWindow();
        for (const char* button : c.buttons) EXPECT_FALSE(Shown(button)) << button;
        CloseWindow();
        for (const char* button : c.buttons) EXPECT_TRUE(Shown(button)) << button;
    }
    // Each button keeps its own state under the window: the shower's close button stays away, and the
    // shower button works again.
    Enter(Constants::BATHROOM, 300);
    OpenWindow();
    CloseWindow();
    EXPECT_FALSE(Shown("btnCloseShower"));
    Tap("buttonShower");
    Seconds(0.5);
    EXPECT_TRUE(game::BathRoom::instance->isInShower);
}

TEST_F(FurnitureWindowTest, EveryBedStandsUncoveredAwakeAndUnderThePetAsleep) {
    const auto variants = game::Catalogues::Get().furniture.Variants(Constants::BEDROOM, "Object02");
    ASSERT_FALSE(variants.empty());
    // Every bed is tried, since each variant brings its own sprite and one with a wrong sorting
    // order would cover the pet.
    for (size_t i = 0; i < variants.size(); ++i) {
        SCOPED_TRACE(variants[i].itemName);
        Prefs::DeleteAll();
        SettleThePets();
        Prefs::SetInt(std::string(Constants::BEDROOM) + "_Object02_main", static_cast<int>(i));
        Enter(Constants::BEDROOM, 300);
        ASSERT_EQ(StandingIn("Object02"), variants[i].itemName);
        // The piece in a slot carries its variant's name, so the catalogue name finds the object.
        auto* bed = Object(variants[i].itemName)->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(bed, nullptr);
        EXPECT_FALSE(Shown("Quilt")) << "awake nothing covers the bed";
        EXPECT_LT(bed->sortingOrder, game::CHARACTER_SORTING_ORDER) << "the pet stands in front of it";

        Tap("buttonSleep");
        ASSERT_EQ(SavedInt(Constants::IS_SLEEPING), 1);
        ASSERT_TRUE(Shown("Quilt"));
        // Asleep, the pet is drawn between two layers: the bed stays below the character's order
        // and bedFront lies above it. If either order crossed the character's, the pet would
        // vanish behind the bed or lie on top of the quilt.
        EXPECT_GT(game::BedRoom::instance->bedFront->sortingOrder, game::CHARACTER_SORTING_ORDER);
        EXPECT_TRUE(Shown(variants[i].itemName));
        EXPECT_LT(bed->sortingOrder, game::CHARACTER_SORTING_ORDER) << "the pet lies in the bed";
        // The same button wakes the pet, and the cover must go with the sleep.
        Tap("buttonSleep");
        EXPECT_FALSE(Shown("Quilt")) << "awake again";
    }
}

TEST_F(FurnitureWindowTest, ButtonPiecesActOnATapAndTheSceneLoadingOnesWaitForTheWindow) {
    // The living room's game corner opens the mini-games, but not while the window is open.
    Enter(Constants::LIVINGROOM, 300);
    OpenWindow();
    Tap("Game TV");
    // Gives a scene change a full second to happen; checked at once, a change still under way
    // would be missed.
    Seconds(1);
    EXPECT_EQ(t->scenes().activeSceneName(), Constants::LIVINGROOM);
    CloseWindow();
    Tap("Game TV");
    EXPECT_TRUE(ReachScene(Constants::MINIGAMES));

    // The tap before has led out of the room, so each piece is tried from a freshly entered one.
    Enter(Constants::LIVINGROOM, 300);
    Tap("Drawing Easel");
    EXPECT_TRUE(ReachScene(Constants::COLORING_BOOK_MAIN_MENU));

    // The bathroom's sink leads to the tooth brushing; the toilet bobs until it is first used.
    Enter(Constants::BATHROOM, 300);
    Tap("White Sink");
    EXPECT_TRUE(ReachScene(Constants::BRUSHING_ROOM));

    Enter(Constants::BATHROOM, 300);
    Tap("Classic Shower");
    Seconds(0.5);
    EXPECT_TRUE(game::BathRoom::instance->isInShower);

    Enter(Constants::BATHROOM, 300);
    auto* toilet = Object("White Toilet")->GetComponent<game::FurniturePiece>();
    ASSERT_NE(toilet, nullptr);
    EXPECT_TRUE(toilet->hint);
    // One tap has two effects: the first visit is saved and the toilet room loads.
    Tap("White Toilet");
    EXPECT_EQ(SavedInt(Constants::ENTERED_TOILET), 1);
    EXPECT_TRUE(ReachScene(Constants::TOILETROOM));
    Enter(Constants::BATHROOM, 300);
    // The piece is looked up again, since the earlier pointer belonged to the scene that was left.
    // The new one takes its state from the saved visit.
    EXPECT_FALSE(Object("White Toilet")->GetComponent<game::FurniturePiece>()->hint) << "entered once";

    // The bedroom's lamp is the sleep switch.
    Enter(Constants::BEDROOM, 300);
    Tap("Star Lamp");
    EXPECT_EQ(SavedInt(Constants::IS_SLEEPING), 1);
}

TEST_F(FurnitureWindowTest, AnySceneWithAHudAndItsSlotsGetsTheWindowOfItsOwnCatalogueRows) {
    // A scene that is no room of the room table: its own rows ("Honey Wood Floor", "Mint Tile Floor" at 200).
    Enter(Constants::LIVINGROOM, 0);
    // The builder puts together what the window needs: slots laid out for the scene and a HUD on a
    // canvas. The HUD borrows the living room's entry of the room table, but the variants come
    // from the rows under the scene's own name.
    game::RegisterScene(t->scenes(), Constants::TUTORIAL, [](engine::Scene& scene) {
        game::AddBackdrop(scene, "rooms/living_room");
        game::FurnitureLayout::AddSlots(scene, Constants::TUTORIAL);
        game::BuildHud(game::AddCanvas(scene, "HUD"), *game::Rooms::Find(Constants::LIVINGROOM));
    });
    Prefs::SetInt(Constants::COINS, 200);
    Enter(Constants::TUTORIAL);
    EXPECT_EQ(StandingIn("Object01"), "Honey Wood Floor");
    // The flag marks that the player changed a variant. It stays false on entering and on opening
    // the window, and the first step to another variant sets it.
    EXPECT_FALSE(furniture().tutorial);
    OpenWindow();
    EXPECT_FALSE(furniture().tutorial) << "opening is no change";
    // The picture for the second slot exists but is switched off, because this scene has no rows
    // for it.
    EXPECT_FALSE(Object("slot2")->activeSelf()) << "one slot only";
    Tap("slot1");
    EXPECT_TRUE(furniture().tutorial);
    EXPECT_EQ(StandingIn("Object01"), "Mint Tile Floor");
    // 200 coins less the price of 200 leave 0. The choice is saved under the tutorial's name, so
    // the living room's own floor is not affected.
    Tap("buyButton");
    EXPECT_EQ(SavedInt(Constants::COINS), 0);
    EXPECT_EQ(Prefs::GetInt(std::string(Constants::TUTORIAL) + "_Object01_main"), 1);
    CloseWindow();
    EXPECT_EQ(StandingIn("Object01"), "Mint Tile Floor");
}

}  // namespace
