// The levels map: its blocks of markers, the rewards panel filled from the catalogues, and the way in
// from a room's HUD and back.
#include <gtest/gtest.h>

#include "engine/assets/AssetRegistry.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/frame/Constants.h"
#include "game/progression/levels/LevelsRoom.h"
#include "game/scenes/LevelsRoomScene.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/UILevels.h"
#include "tests/game/progression/FakeLevelRewards.h"
#include "tests/support/TestEngine.h"

using engine::Prefs;
using game::Constants;
using game::LevelsRoom;

namespace {

using Catalogue = test::FakeLevelRewards;

// An engine that knows just the levels map and two bare rooms holding a button handler. The
// constructor saves the points and provides the catalogue; a test then fills the catalogue, calls
// Load() and works through the markers and the panel. The store and the catalogue are declared
// before the engine because it uses both by pointer, so they must outlive it.
struct LevelsFixture {
    engine::MemoryPreferenceStore store;
    Catalogue catalogue;
    test::TestEngine t;

    explicit LevelsFixture(int points) {
        Prefs::SetStore(&store);
        Prefs::SetInt(Constants::XP_LEVEL, points);
        t->Provide<game::ILevelRewards>(&catalogue);
        t->scenes().Register(Constants::LEVELS_ROOM, game::BuildLevelsRoom);
        for (const char* room : {Constants::LIVINGROOM, Constants::KITCHENROOM})
            t->scenes().Register(room, [](engine::Scene& scene) {
                scene.CreateObject("HUD").AddComponent<game::UIButtonHandler>();
            });
    }
    ~LevelsFixture() {
        // The engine shuts down while the store is still in place; only then is the pointer to the
        // store cleared, before the store itself goes.
        t.engine.reset();
        Prefs::SetStore(nullptr);
    }
    void Load(const char* scene) {
        t->scenes().LoadScene(scene);
        t.Frames(2);
    }
    // Dereferences the search result unchecked, so it may be called only while the levels map is
    // loaded.
    LevelsRoom& room() { return *t->FindObjectOfType<LevelsRoom>(); }
    engine::GameObject* Marker(int level) { return t->Find("Level" + std::to_string(level)); }
    std::vector<engine::GameObject*> Markers() {
        std::vector<engine::GameObject*> out;
        // rfind with position 0 tests for a prefix. "LevelsRoom" shares the prefix "Level" with
        // the markers and has to be left out by name.
        for (engine::Button* b : t->FindObjectsOfType<engine::Button>())
            if (b->gameObject().name.rfind("Level", 0) == 0 && b->gameObject().name != "LevelsRoom")
                out.push_back(&b->gameObject());
        return out;
    }
    // Goes through the marker's own button, so it also proves that the button is wired to its
    // level.
    void Tap(int level) {
        Marker(level)->GetComponent<engine::Button>()->Press();
        t.Frames(1);
    }
    bool PanelShown() { return room().panelLevelRewards->activeSelf(); }
    std::vector<std::string> ShownRewards() {
        std::vector<std::string> shown;
        // A slot counts as shown when the object holding its text is active; the text of a hidden
        // slot may be left from an earlier level and is ignored.
        for (engine::Text* text : room().slots.textUnlockedItem)
            if (text->transform().parent()->gameObject().activeSelf()) shown.push_back(text->text);
        return shown;
    }
};

}  // namespace

TEST(LevelsRoom, BlocksOfTenMarkersCoverTheLevelsSoFar) {
    struct Case {
        int points, blocks, shownMarkers;
    };
    // A level takes 100 points and a block holds ten levels, with two blocks as the least. 1999
    // points are level 19, which still fits blocks 0-9 and 10-19; 2000 points are level 20 and
    // need a third. 6000 points are level 60 and give seven blocks, but the last shows a single
    // marker: 6 * 10 + 1 = 61.
    for (const Case& c :
         {Case{0, 2, 20}, Case{1999, 2, 20}, Case{2000, 3, 30}, Case{4500, 5, 50}, Case{6000, 7, 61}}) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(game::UILevels::BlockCount(c.points), c.blocks);
        LevelsFixture f(c.points);
        f.Load(Constants::LEVELS_ROOM);
        const std::vector<engine::GameObject*> markers = f.Markers();
        // Stops this test on a wrong count, since the loops below look up each marker by number
        // and dereference it.
        ASSERT_EQ(markers.size(), static_cast<size_t>(c.shownMarkers)) << "levels past 60 are not shown";
        for (int level = 0; level < c.shownMarkers; ++level) {
            engine::GameObject* marker = f.Marker(level);
            ASSERT_NE(marker, nullptr) << level;
            EXPECT_EQ(marker->GetComponentInChildren<engine::Text>()->text, std::to_string(level));
        }
        auto* content = f.t->FindObjectOfType<game::UILevels>()->content;
        // The height counts whole blocks, not markers: at 6000 points it is seven blocks high
        // although the seventh shows one marker.
        EXPECT_FLOAT_EQ(content->size().y, game::UILevels::BLOCK_HEIGHT * static_cast<float>(c.blocks));
        // Level 0 at the bottom, each marker above the one before.
        for (int level = 1; level < c.shownMarkers; ++level)
            EXPECT_GT(f.Marker(level)->transform().position().y,
                      f.Marker(level - 1)->transform().position().y);
    }
}

TEST(LevelsRoom, MarkersShowDoneCurrentAndLockedLevels) {
    LevelsFixture f(745);  // level 7
    f.Load(Constants::LEVELS_ROOM);
    auto& assets = engine::AssetRegistry::Get();
    auto sprite = [&](int level) { return f.Marker(level)->GetComponent<engine::Image>()->sprite; };
    EXPECT_EQ(sprite(0), assets.GetSprite("ui/levels/level_marker_done"));
    // Levels 6, 7 and 8 lie on either side of both borders, so an error of one in the comparison
    // shows up here.
    EXPECT_EQ(sprite(6), assets.GetSprite("ui/levels/level_marker_done"));
    EXPECT_EQ(sprite(7), assets.GetSprite("ui/levels/level_marker"));
    EXPECT_EQ(sprite(8), assets.GetSprite("ui/levels/level_marker_grey"));
    // Only the levels not reached wear their padlock.
    EXPECT_FALSE(f.Marker(7)->transform().Find("Lock")->gameObject().activeSelf());
    EXPECT_TRUE(f.Marker(8)->transform().Find("Lock")->gameObject().activeSelf());
    // The padlock exists on a reached marker and is merely inactive, while the star must not exist
    // at all on a marker that is not the current one.
    EXPECT_NE(f.Marker(7)->transform().Find("CurrentLevelStar"), nullptr);
    EXPECT_EQ(f.Marker(6)->transform().Find("CurrentLevelStar"), nullptr);
}

// The catalogue is empty here, and level 3 still opens the panel, so an empty catalogue alone does
// not keep it shut. Levels 0, 1, 2 and 60 are the ones that open nothing.
TEST(LevelsRoom, LevelsWithoutRewardsOpenNoPanel) {
    LevelsFixture f(500);
    f.Load(Constants::LEVELS_ROOM);
    for (int level : {0, 1, 2, 60}) {
        f.room().OnButton_OpenLevelRewards(level);
        EXPECT_FALSE(f.PanelShown()) << level;
    }
    f.Tap(3);
    EXPECT_TRUE(f.PanelShown());
    EXPECT_EQ(f.room().textLevel->text, "3");
    f.room().OnButton_CloseRewardsPanel();
    EXPECT_FALSE(f.PanelShown());
}

// Four rows belong to level 8, two of furniture and two of wardrobe. Furniture comes first in row
// order, then wardrobe fills what is left of the three slots, so "Cap" gets in and "Sneakers"
// drops out.
TEST(LevelsRoom, TheRewardsPanelListsFurnitureThenWardrobeAtMostThree) {
    LevelsFixture f(500);  // level 5
    f.catalogue.furniture = {{"Blue Bed", "BedRoom", "Object03", 8},
                             {"Red Sofa", "LivingRoom", "Object01", 4},
                             {"Gold Bath", "BathRoom", "Object02", 8}};
    f.catalogue.wardrobe = {
        {"Cap", Constants::HATS, 8}, {"Sneakers", Constants::FOOTWEAR, 8}, {"Bow", Constants::HATS, 4}};
    f.Load(Constants::LEVELS_ROOM);
    LevelsRoom& room = f.room();
    // Gives the hats a sprite the test can recognise. It is set after Load(), as the room does not
    // exist before, and ahead of the tap that fills the slots.
    room.slots.spriteWardrobeHats = engine::AssetRegistry::Get().GetSprite("ui/hud/lock");

    f.Tap(8);
    EXPECT_EQ(f.ShownRewards(), (std::vector<std::string>{"Blue Bed", "Gold Bath", "Cap"}));
    EXPECT_EQ(room.slots.imageUnlockedItem[2]->sprite, room.slots.spriteWardrobeHats);
    // Furniture shows its own picture, its path put together from the row: "BedRoom", "Object03"
    // and "Blue Bed". A wardrobe item shows the picture of its category instead.
    EXPECT_EQ(
        room.slots.imageUnlockedItem[0]->sprite,
        engine::AssetRegistry::Get().GetSprite("Textures/Furnitures/BedRoom/Object03/Prefabs/Blue Bed"));
    EXPECT_TRUE(room.imageFade->activeSelf()) << "level 8 is not reached yet";
    EXPECT_EQ(f.t->scenes().activeScene()->FindAll("textCaption", true).size(), 0u) << "no caption";

    room.OnButton_CloseRewardsPanel();  // the panel covers the map
    f.Tap(4);
    // Two rewards after three: the slot filled for level 8 has to be hidden again.
    EXPECT_EQ(f.ShownRewards(), (std::vector<std::string>{"Red Sofa", "Bow"}));
    EXPECT_FALSE(room.imageFade->activeSelf()) << "level 4 lies behind";

    room.OnButton_CloseRewardsPanel();
    f.Tap(5);
    // No row belongs to level 5, so nothing of level 4 may remain on the panel.
    EXPECT_TRUE(f.ShownRewards().empty());
    EXPECT_TRUE(room.imageFade->activeSelf()) << "the current level counts as not yet unlocked";
}

TEST(LevelsRoom, TheMapOpensFromARoomAndLeadsBackToIt) {
    LevelsFixture f(0);
    f.Load(Constants::KITCHENROOM);
    game::UIButtonHandler::instance->OnButton_Levels();
    f.t.Frames(2);
    // The room is saved on the way into the map, and the close button reads it to find the way
    // back.
    EXPECT_EQ(Prefs::GetString(Constants::PREVIOUS_LOADED_SCENE), Constants::KITCHENROOM);
    EXPECT_EQ(f.t->scenes().activeSceneName(), Constants::LEVELS_ROOM);
    f.t->Find("buttonCloseLevelsRoom")->GetComponent<engine::Button>()->Press();
    f.t.Frames(2);
    EXPECT_EQ(f.t->scenes().activeSceneName(), Constants::KITCHENROOM);
}

TEST(LevelsRoom, WithoutAKnownRoomToReturnToTheMapLeadsToTheLivingRoom) {
    // The cast gives the list one element type; a bare nullptr beside string literals would not
    // compile. nullptr stands for a key that was never written.
    for (const char* stored : {static_cast<const char*>(nullptr), "", "NoSuchRoom"}) {
        SCOPED_TRACE(stored ? stored : "absent");
        // A fresh store for each case, so the room saved by the case before cannot leak in.
        LevelsFixture f(0);
        if (stored) Prefs::SetString(Constants::PREVIOUS_LOADED_SCENE, stored);
        f.Load(Constants::LEVELS_ROOM);
        f.room().OnButton_CloseLevelsRoom();
        f.t.Frames(2);
        EXPECT_EQ(f.t->scenes().activeSceneName(), Constants::LIVINGROOM);
    }
}
