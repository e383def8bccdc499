// How readers find rows in the catalogues: a slot's variants, a group's items, the saved index of a
// row, and the resource paths of the pictures.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "game/shop/InventoryFoodList.h"
#include "game/shop/InventoryItemList.h"
#include "game/shop/InventoryWardrobeList.h"

using game::InventoryFood;
using game::InventoryItem;
using game::InventoryWardrobe;

namespace {

// Reduces rows to the one string the tests compare, so a failed comparison prints plain names. The
// row type decides which field is read, and the order of the rows is kept, so the expected lists
// check order as well as content.
template <class Row>
std::vector<std::string> Names(const std::vector<Row>& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) {
        // The choice is made at compile time and the branch not taken is not instantiated. A row
        // type therefore needs just the field it is read by; with a plain if, both fields would
        // have to exist in every type passed in.
        if constexpr (std::is_same_v<Row, InventoryFood>)
            names.push_back(row.foodName);
        else
            names.push_back(row.itemName);
    }
    return names;
}

using NameList = std::vector<std::string>;

}  // namespace

TEST(InventoryLists, SlotVariantsAreTheSlotsRowsInCatalogueOrder) {
    game::InventoryItemList list;
    // The living room's Object01 rows lie at positions 0, 3 and 5, with another room and other
    // slots between them. Their variant indices are 0, 1 and 2, so an index into the whole list
    // cannot pass for an index within the slot.
    list.itemList = {
        InventoryItem("LivingRoom", 0, 0, "Wood Floor", "Object01"),
        InventoryItem("BedRoom", 0, 0, "Wood Floor", "Object01"),  // same name, another room
        InventoryItem("LivingRoom", 0, 0, "Pink Sofa", "Object02"),
        InventoryItem("LivingRoom", 2, 40, "Tile Floor", "Object01"),
        InventoryItem("LivingRoom", 0, 0, "Wood Shelf", "Object010"),
        InventoryItem("LivingRoom", 6, 80, "Star Floor", "Object01"),
    };

    EXPECT_EQ(Names(list.Variants("LivingRoom", "Object01")),
              (NameList{"Wood Floor", "Tile Floor", "Star Floor"}));
    // "Object010" begins with "Object01", so slots have to be compared as whole names. A prefix
    // match would also put Wood Shelf among the floors above.
    EXPECT_EQ(Names(list.Variants("LivingRoom", "Object010")), (NameList{"Wood Shelf"}));
    EXPECT_TRUE(list.Variants("KitchenRoom", "Object01").empty());
    EXPECT_EQ(Names(list.RowsOfScene("LivingRoom")),
              (NameList{"Wood Floor", "Pink Sofa", "Tile Floor", "Wood Shelf", "Star Floor"}));

    struct Index {
        const char* scene;
        const char* slot;
        const char* name;
        int index;
    };
    // Checks the way from a row to its index and back. Star Floor exists in the room but not in
    // Object02, and KitchenRoom has no rows at all; both give -1.
    for (const Index& c :
         {Index{"LivingRoom", "Object01", "Wood Floor", 0}, Index{"LivingRoom", "Object01", "Star Floor", 2},
          Index{"BedRoom", "Object01", "Wood Floor", 0}, Index{"LivingRoom", "Object02", "Pink Sofa", 0},
          Index{"LivingRoom", "Object02", "Star Floor", -1},
          Index{"KitchenRoom", "Object01", "Wood Floor", -1}}) {
        // The probe carries level 0 and price 0, while Star Floor is listed with 6 and 80 and must
        // still give 2. Scene, slot and name identify a row, so a changed price does not lose it.
        EXPECT_EQ(list.VariantIndex(InventoryItem(c.scene, 0, 0, c.name, c.slot)), c.index)
            << c.scene << " " << c.name;
        const InventoryItem* variant = list.Variant(c.scene, c.slot, c.index);
        if (c.index >= 0) {
            ASSERT_NE(variant, nullptr) << c.name;
            EXPECT_EQ(variant->itemName, c.name);
        }
    }
    // Saved indices the catalogue no longer has.
    EXPECT_EQ(list.Variant("LivingRoom", "Object01", 3), nullptr);
    // -1 is what VariantIndex gives for an unknown row, so passing its result straight on yields
    // null, not a row.
    EXPECT_EQ(list.Variant("LivingRoom", "Object01", -1), nullptr);
}

TEST(InventoryLists, GroupItemsAndTheirSavedIndices) {
    game::InventoryWardrobeList list;
    list.itemList = {
        InventoryWardrobe(0, 0, "None", "Hats"),    InventoryWardrobe(0, 0, "Brown Bob Hairstyle", "Hair"),
        InventoryWardrobe(4, 40, "Cap", "Hats"),    InventoryWardrobe(0, 0, "None", "Glasses"),
        InventoryWardrobe(9, 100, "Crown", "Hats"),
    };

    EXPECT_EQ(Names(list.Group("Hats")), (NameList{"None", "Cap", "Crown"}));
    EXPECT_TRUE(list.Group("Costumes").empty());
    // Crown is the fifth row of the list but the third hat, hence 2. Counting starts again in
    // every group, so "None" is 0 among the glasses too.
    EXPECT_EQ(list.IndexInGroup("Hats", "Crown"), 2);
    EXPECT_EQ(list.IndexInGroup("Glasses", "None"), 0);
    EXPECT_EQ(list.IndexInGroup("Hair", "Crown"), -1);
    ASSERT_NE(list.Item("Hats", 1), nullptr);
    EXPECT_EQ(list.Item("Hats", 1)->itemName, "Cap");
    EXPECT_EQ(list.Item("Hats", 3), nullptr);
    EXPECT_EQ(list.Item("Hair", -1), nullptr);
}

TEST(InventoryLists, FoodByCategoryAndName) {
    game::InventoryFoodList list;
    list.itemList = {
        InventoryFood(1, 3, 10, "Food/Apple Jar", "Apple Jar", "BabyFood"),
        InventoryFood(2, 12, 25, "Food/Pizza", "Pizza", "Dishes"),
        InventoryFood(3, 2, 8, "Food/Milk Bottle", "Milk Bottle", "BabyFood"),
    };
    EXPECT_EQ(Names(list.RowsOfCategory("BabyFood")), (NameList{"Apple Jar", "Milk Bottle"}));
    EXPECT_TRUE(list.RowsOfCategory("Drinks").empty());
    ASSERT_NE(list.Find("Pizza"), nullptr);
    EXPECT_EQ(list.Find("Pizza")->energyFillAmount, 25);
    // The search is exact in upper and lower case.
    EXPECT_EQ(list.Find("pizza"), nullptr);
}

TEST(InventoryLists, ResourcePathsOfRows) {
    EXPECT_EQ(InventoryItem("BedRoom", 5, 75, "Moon Lamp", "Object03").ResourcePath(),
              "Textures/Furnitures/BedRoom/Object03/Prefabs/Moon Lamp");
    EXPECT_EQ(InventoryItem("KitchenRoom", 0, 0, "Shelf", "Object010").ResourcePath(),
              "Textures/Furnitures/KitchenRoom/Object010/Prefabs/Shelf");
    EXPECT_EQ(InventoryWardrobe(0, 0, "Brown Bob Hairstyle", "Hair").ResourcePath(),
              "Clothes/Hair/Brown Bob Hairstyle");
    EXPECT_EQ(InventoryWardrobe(0, 0, "Duck Nappy", "Pampers").ResourcePath(), "Clothes/Pampers/Duck Nappy");

    // Rows made empty carry the names new rows start with.
    EXPECT_EQ(InventoryItem().itemName, "New item");
    EXPECT_EQ(InventoryWardrobe().itemName, "New item");
}

TEST(InventoryLists, AFoodWithoutAPictureShowsTheOneNamedAfterIt) {
    std::vector<std::string> errors;
    nlohmann::json document = {
        {"itemList",
         {{{"foodName", "Pear"},
           {"foodCategory", "FruitsAndVegetables"},
           {"price", 3},
           {"energyFillAmount", 9}},
          {{"foodName", "Plum"}, {"foodCategory", "FruitsAndVegetables"}, {"spriteFood", "Food/Pear"}}}}};
    game::InventoryFoodList list = game::InventoryFoodList::Read(document, errors);
    // The message is evaluated only when the assertion fails, and then errors holds at least one
    // entry for front() to return.
    ASSERT_TRUE(errors.empty()) << errors.front();
    ASSERT_EQ(list.itemList.size(), 2u);
    // Pear has no spriteFood and gets "Food/" plus its own name. Plum below keeps the picture it
    // was given, and its missing price and energy are read as 0 without an error.
    EXPECT_EQ(list.itemList[0], InventoryFood(0, 3, 9, "Food/Pear", "Pear", "FruitsAndVegetables"));
    EXPECT_EQ(list.itemList[1], InventoryFood(0, 0, 0, "Food/Pear", "Plum", "FruitsAndVegetables"));
}
