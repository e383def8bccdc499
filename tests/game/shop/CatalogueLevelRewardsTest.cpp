// The level panels read what a level unlocks from the catalogues: furniture before wardrobe, in
// catalogue order, at most three.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "game/progression/levels/RewardSlots.h"
#include "game/shop/CatalogueLevelRewards.h"
#include "tests/support/TestEngine.h"

using game::InventoryItem;
using game::InventoryWardrobe;

namespace {

// The first number in a row is its unlock level. Four rows unlock at level 5, two from each
// catalogue, which is one more than a panel can show; exactly one unlocks at level 7. The Book
// Shelf at level 3 sits between the two level 5 furniture rows, so filtering has to keep the order
// across a gap.
game::Catalogues Fixture() {
    game::Catalogues catalogues;
    catalogues.furniture.itemList = {
        InventoryItem("LivingRoom", 0, 0, "Pink Sofa", "Object02"),
        InventoryItem("LivingRoom", 5, 70, "Cloud Sofa", "Object02"),
        InventoryItem("BedRoom", 3, 50, "Book Shelf", "Object04"),
        InventoryItem("BedRoom", 5, 70, "Moon Lamp", "Object03"),
    };
    catalogues.wardrobe.itemList = {
        InventoryWardrobe(0, 0, "None", "Hats"),
        InventoryWardrobe(5, 70, "Beanie", "Hats"),
        InventoryWardrobe(5, 70, "Sneakers", "Footwear"),
        InventoryWardrobe(7, 90, "Mint", "Skins"),
    };
    return catalogues;
}

}  // namespace

TEST(CatalogueLevelRewards, RowsMirrorTheCataloguesInOrder) {
    const game::Catalogues catalogues = Fixture();
    const game::CatalogueLevelRewards rewards(catalogues);

    const auto furniture = rewards.FurnitureRows();
    // The sizes are asserted before the loop, which indexes both lists with the same i; a shorter
    // result would otherwise be read past its end.
    ASSERT_EQ(furniture.size(), catalogues.furniture.itemList.size());
    for (size_t i = 0; i < furniture.size(); ++i) {
        const InventoryItem& row = catalogues.furniture.itemList[i];
        EXPECT_EQ(furniture[i].itemName, row.itemName);
        EXPECT_EQ(furniture[i].requiredLevelToUnlock, row.requiredLevelToUnlock);
        // The reward's picture path must be the one the catalogue row itself builds, so the panel
        // and the shop name the same resource.
        EXPECT_EQ(furniture[i].PicturePath(), row.ResourcePath());
    }
    const auto wardrobe = rewards.WardrobeRows();
    ASSERT_EQ(wardrobe.size(), catalogues.wardrobe.itemList.size());
    for (size_t i = 0; i < wardrobe.size(); ++i) {
        const InventoryWardrobe& row = catalogues.wardrobe.itemList[i];
        EXPECT_EQ(wardrobe[i].itemName, row.itemName);
        EXPECT_EQ(wardrobe[i].wardrobeType, row.wardrobeType);
        EXPECT_EQ(wardrobe[i].requiredLevelToUnlock, row.requiredLevelToUnlock);
    }

    // The game's own rewards are its shipped catalogues.
    EXPECT_EQ(game::CatalogueLevelRewards::Shared().FurnitureRows().size(),
              game::Catalogues::Get().furniture.itemList.size());
}

TEST(CatalogueLevelRewards, APanelListsFurnitureFirstAndAtMostThree) {
    const game::Catalogues catalogues = Fixture();
    const game::CatalogueLevelRewards rewards(catalogues);
    game::RewardSlots slots;
    test::TestEngine t;
    t.LoadBuilt("Panel", [&slots](engine::Scene& scene) {
        for (size_t i = 0; i < slots.textUnlockedItem.size(); ++i) {
            engine::GameObject& slot = scene.CreateObject("Slot" + std::to_string(i));
            slots.textUnlockedItem[i] = &slot.CreateChild("Name").AddComponent<engine::Text>();
        }
    });
    // Reads the panel as a player would: the names of the active slots from first to last. Text
    // left in a hidden slot does not count.
    auto shown = [&slots] {
        std::vector<std::string> names;
        for (engine::Text* text : slots.textUnlockedItem)
            if (text->transform().parent()->gameObject().activeSelf()) names.push_back(text->text);
        return names;
    };

    slots.HideAll();
    // Level 5 matches Cloud Sofa, Moon Lamp, Beanie and Sneakers in that order. The furniture
    // fills two slots, Beanie takes the third and Sneakers is dropped; the result is the number of
    // slots filled, not of matches.
    EXPECT_EQ(slots.Fill(5, rewards), 3);
    EXPECT_EQ(shown(), (std::vector<std::string>{"Cloud Sofa", "Moon Lamp", "Beanie"}));

    // Hides the three slots used for level 5, so that Moon Lamp and Beanie do not stay visible
    // behind the single reward of level 7.
    slots.HideAll();
    EXPECT_EQ(slots.Fill(7, rewards), 1);
    // The level must match exactly. If lower levels counted as well, the furniture from levels 0
    // to 5 would fill the panel before Mint was reached.
    EXPECT_EQ(shown(), (std::vector<std::string>{"Mint"}));
}
