// The catalogues the game ships: they load without a complaint, and they hold what the rooms, the
// tutorial, the level panels and the artists' list rely on.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "game/frame/Constants.h"
#include "game/progression/levels/RewardSlots.h"
#include "game/scenes/FirstStartScene.h"
#include "game/shop/Catalogues.h"
#include "game/shop/FoodCategories.h"
#include "game/shop/FurnitureSlots.h"
#include "game/shop/WardrobeGroups.h"
#include "tests/engine/assets/AssetTestSupport.h"

using game::Catalogues;
using game::Constants;

namespace {

const Catalogues& Shipped() {
    static const game::CatalogueLoad load = Catalogues::Load(engine::test::BuiltAssets() / "data");
    for (const std::string& error : load.errors) ADD_FAILURE() << error;
    return load.catalogues;
}

}  // namespace

TEST(Catalogues, ShippedCataloguesLoadWithoutErrorsAndAreTheGamesOwn) {
    const Catalogues& shipped = Shipped();
    ASSERT_FALSE(shipped.food.itemList.empty());
    ASSERT_FALSE(shipped.furniture.itemList.empty());
    ASSERT_FALSE(shipped.wardrobe.itemList.empty());

    const Catalogues& game = Catalogues::Get();
    EXPECT_EQ(game.food.itemList, shipped.food.itemList);
    EXPECT_EQ(game.furniture.itemList, shipped.furniture.itemList);
    EXPECT_EQ(game.wardrobe.itemList, shipped.wardrobe.itemList);
}

TEST(Catalogues, EveryShopPanelAndWardrobeGroupOffersAChoice) {
    const Catalogues& shipped = Shipped();
    for (const char* category : game::FoodCategories::SHOP_ORDER)
        EXPECT_GE(shipped.food.RowsOfCategory(category).size(), 5u) << category;
    for (const char* group : game::WardrobeGroups::ALL)
        EXPECT_GE(shipped.wardrobe.Group(group).size(), 3u) << group;
    for (const game::InventoryItem& row : shipped.furniture.itemList) {
        if (row.sceneName == Constants::TUTORIAL) continue;
        EXPECT_GE(shipped.furniture.Variants(row.sceneName, row.objectParentName).size(), 3u)
            << row.sceneName << " " << row.objectParentName;
    }
}

TEST(Catalogues, RoomsFindThePiecesThatAreTheirButtons) {
    const Catalogues& shipped = Shipped();
    struct Piece {
        const char* scene;
        const char* slot;
    };
    // Pieces the furniture window wires as room buttons, and one slot in every room with a furniture window.
    const Piece pieces[] = {
        {Constants::BATHROOM, "Object03"},   {Constants::BATHROOM, "Object04"},
        {Constants::BATHROOM, "Object05"},   {Constants::BEDROOM, "Object03"},
        {Constants::LIVINGROOM, "Object03"}, {Constants::LIVINGROOM, "Object04"},
        {Constants::TOILETROOM, "Object02"}, {Constants::KITCHENROOM, "Object01"},
        {Constants::GYMROOM, "Object01"},    {Constants::STAGEROOM, "Object01"},
    };
    for (const Piece& piece : pieces)
        EXPECT_FALSE(shipped.furniture.Variants(piece.scene, piece.slot).empty())
            << piece.scene << " " << piece.slot;

    // The tutorial's floor: the player's first try fails with the starting coins and the second succeeds
    // with exactly the starting coins and the tutorial's gift of as many again.
    const auto floors = shipped.furniture.Variants(Constants::TUTORIAL, "Object01");
    ASSERT_EQ(floors.size(), 2u);
    EXPECT_EQ(floors[1].requiredLevelToUnlock, 0);
    EXPECT_EQ(floors[1].price, 2 * game::FirstStartScene::STARTING_COINS);
}

TEST(Catalogues, EveryUnlockFitsOnItsLevelPanel) {
    const Catalogues& shipped = Shipped();
    std::map<int, int> unlocks;
    for (const game::InventoryItem& row : shipped.furniture.itemList) ++unlocks[row.requiredLevelToUnlock];
    for (const game::InventoryWardrobe& row : shipped.wardrobe.itemList) ++unlocks[row.requiredLevelToUnlock];
    unlocks.erase(0);  // what a new game starts with is no reward
    EXPECT_FALSE(unlocks.empty());
    for (const auto& [level, count] : unlocks)
        EXPECT_LE(count, game::RewardSlots::SLOT_COUNT) << "level " << level;
}

TEST(Catalogues, ArtistsListNamesEveryPictureTheRowsAskFor) {
    std::ifstream file(engine::test::SourceRoot() / "assets" / "data" / "README.md");
    ASSERT_TRUE(file) << "assets/data/README.md";
    std::stringstream text;
    text << file.rdbuf();
    const std::string readme = text.str();
    auto listed = [&readme](const std::string& path) {
        return readme.find("`" + path + "`") != std::string::npos;
    };

    const Catalogues& shipped = Shipped();
    for (const game::InventoryFood& row : shipped.food.itemList)
        EXPECT_TRUE(listed(row.spriteFood)) << row.spriteFood;
    for (const game::InventoryItem& row : shipped.furniture.itemList)
        EXPECT_TRUE(listed(row.ResourcePath())) << row.ResourcePath();
    // Skins, outfits and costumes are body pictures, listed per skin.
    for (const game::InventoryWardrobe& row : shipped.wardrobe.itemList) {
        const std::string& group = row.wardrobeType;
        if (group == Constants::SKINS || group == Constants::OUTFIT || group == Constants::COSTUMES) continue;
        EXPECT_TRUE(listed(row.ResourcePath())) << row.ResourcePath();
    }
}
