// The rules a catalogue must follow: each broken one is reported with the file, the row and the reason,
// and a catalogue with errors is not served half-read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/shop/Catalogues.h"
#include "game/shop/SavedStateKeys.h"

using game::Catalogues;
using nlohmann::json;

namespace {

// List is one of the catalogue types; its static Read adds a message to the vector for each broken
// rule. The return value is ignored, since these tests look at the messages alone.
template <class List>
std::vector<std::string> ErrorsOf(const json& document) {
    std::vector<std::string> errors;
    List::Read(document, errors);
    return errors;
}

// Wraps rows in the object a catalogue file has at its top level.
json Rows(std::vector<json> rows) {
    return json{{"itemList", std::move(rows)}};
}
// Works on a copy of the row, so the caller's row stays as it was. The field is overwritten if
// present and added if not, which is how a furniture row gets a price.
json With(json row, const char* field, json value) {
    row[field] = std::move(value);
    return row;
}
// Searching backwards from position 0 can match only at the very start, so the rest of the text is
// not scanned.
bool StartsWith(const std::string& text, const std::string& start) {
    return text.rfind(start, 0) == 0;
}

// A food row that keeps every rule by default, as long as its name is free. A test then breaks one
// thing, and the expected message can come from that alone.
json Food(const char* name, const char* category = "Dishes") {
    return {{"foodName", name}, {"foodCategory", category}, {"price", 5}, {"energyFillAmount", 10}};
}
// Price and level are left out on purpose: a row without them is accepted as free from level 0,
// which the first variant of a slot has to be.
json Furniture(const char* name, const char* scene = "LivingRoom", const char* slot = "Object01") {
    return {{"itemName", name}, {"sceneName", scene}, {"objectParentName", slot}};
}
// The defaults make an item free from level 0, as the first item of a group must be.
json Wardrobe(const char* name, const char* group, int level = 0, int price = 0) {
    return {{"itemName", name}, {"wardrobeType", group}, {"requiredLevelToUnlock", level}, {"price", price}};
}

// The smallest wardrobe that keeps every rule; rows 7 to 11 are the five costumes.
std::vector<json> WardrobeRows() {
    // The rule tests change these rows by index: 0 Outfit, 1 Skins, 2 Glasses, 3 Hats, 4 Hair, 5
    // Footwear, 6 the empty costume and 12 Pampers. There are 13 rows, so an appended one is
    // reported as row 13. Moving or adding a row here shifts the row numbers in the expected
    // messages.
    return {Wardrobe("None", "Outfit"),
            Wardrobe("Pink", "Skins"),
            Wardrobe("None", "Glasses"),
            Wardrobe("None", "Hats"),
            Wardrobe("Brown Bob Hairstyle", "Hair"),
            Wardrobe("None", "Footwear"),
            Wardrobe("None", "Costumes"),
            Wardrobe("Fairy Costume", "Costumes", 11, 200),
            Wardrobe("Pirate Costume", "Costumes", 15, 250),
            Wardrobe("Skeleton Costume", "Costumes", 18, 300),
            Wardrobe("Diva", "Costumes", 22, 350),
            Wardrobe("Princess", "Costumes", 26, 400),
            Wardrobe("White Nappy", "Pampers")};
}

// One broken document with the complete list of messages it must give, in order. An extra message
// fails the case just as a missing one does.
struct Case {
    const char* what;
    json document;
    std::vector<std::string> errors;
};

// One dish more than the eight buttons of a shop panel. Rows count from 0, so the ninth, Taco, is
// row 8 and the first one too many.
std::vector<json> NineDishes() {
    std::vector<json> rows;
    for (const char* name :
         {"Soup", "Pasta", "Pizza", "Sushi", "Burger", "Rice Bowl", "Pancakes", "Sandwich", "Taco"})
        rows.push_back(Food(name));
    return rows;
}

// Each message starts with the name of its file. These are plain character pointers, so the
// expected texts wrap them in std::string before joining.
const char* const FOOD = "InventoryFoodList.json: ";
const char* const FURNITURE = "InventoryItemList.json: ";
const char* const WARDROBE = "InventoryWardrobeList.json: ";

}  // namespace

TEST(CatalogueRules, FoodRowsThatBreakARuleAreNamed) {
    // These four start as a valid Apple and break one thing each. The misspelt row keeps its
    // correct price beside the wrong field, so the unknown field is its single error.
    json misspelt = Food("Apple");
    misspelt["prcie"] = 3;
    json priceAsText = Food("Apple");
    priceAsText["price"] = "3";
    json nameless = Food("Apple");
    nameless.erase("foodName");
    json farPicture = Food("Apple");
    farPicture["spriteFood"] = "../Food/Apple";
    // The message lists the allowed categories in this fixed order, so the order is part of what
    // is checked.
    const std::string categories =
        "\"BabyFood\", \"FruitsAndVegetables\", \"Dishes\", \"CandyFood\", \"Drinks\"";

    // Row numbers count from 0 and the name follows in brackets. The nameless row has none to
    // give, so its message says just "row 1". A repeated name is reported at the later row and
    // points back to the first: Apple in rows 0 and 2 gives "row 2 repeats row 0". An exact key is
    // quoted as it is, while a key family is quoted by its pattern.
    const std::vector<Case> cases = {
        {"a saved-state key",
         Rows({Food("Apple"), Food("Coins")}),
         {std::string(FOOD) + "row 1 (\"Coins\"): foodName clashes with the saved-state key \"Coins\""}},
        {"a key family",
         Rows({Food("Wardrobe_Hats_main")}),
         {std::string(FOOD) + "row 0 (\"Wardrobe_Hats_main\"): foodName clashes with the saved-state key "
                              "\"Wardrobe_<group>_main\""}},
        {"a repeated name",
         Rows({Food("Apple"), Food("Pear"), Food("Apple")}),
         {std::string(FOOD) + "row 2 (\"Apple\"): foodName repeats row 0"}},
        {"an unknown category",
         Rows({Food("Apple", "Fruit")}),
         {std::string(FOOD) + "row 0 (\"Apple\"): foodCategory \"Fruit\" is not one of " + categories}},
        {"more foods than buttons",
         Rows(NineDishes()),
         {std::string(FOOD) +
          "row 8 (\"Taco\"): category \"Dishes\" has more rows than the 8 buttons of its shop panel"}},
        {"a negative price",
         Rows({Food("Apple"), With(Food("Pear"), "price", -3)}),
         {std::string(FOOD) + "row 1 (\"Pear\"): price -3 is negative"}},
        {"more energy than a gauge holds",
         Rows({With(Food("Pear"), "energyFillAmount", 120)}),
         {std::string(FOOD) + "row 0 (\"Pear\"): energyFillAmount 120 is outside 0 to 100"}},
        {"a misspelt field",
         Rows({misspelt}),
         {std::string(FOOD) + "row 0 (\"Apple\"): unknown field \"prcie\""}},
        {"a number written as text",
         Rows({priceAsText}),
         {std::string(FOOD) + "row 0 (\"Apple\"): price must be a whole number"}},
        {"no name", Rows({Food("Pear"), nameless}), {std::string(FOOD) + "row 1: foodName is missing"}},
        {"a picture outside the assets",
         Rows({farPicture}),
         {std::string(FOOD) + "row 0 (\"Apple\"): spriteFood \"../Food/Apple\" is not a resource path"}},
        {"no list", json::array(), {std::string(FOOD) + "must be an object with the list \"itemList\""}},
        {"a row that is not an object",
         Rows({Food("Apple"), 7}),
         {std::string(FOOD) + "row 1: must be an object"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorsOf<game::InventoryFoodList>(c.document), c.errors) << c.what;
}

TEST(CatalogueRules, FurnitureRowsThatBreakARuleAreNamed) {
    // Where the broken row is not about the first variant, a free Sofa fills the slot before it,
    // so Bed with level -1 or 61 breaks the level rule alone. Lamp stands in another slot, so the
    // priced Sofa after it is still the first of its own. A name may return in another slot: of
    // the three Sofas, row 1 is in the BedRoom and passes, and row 2 repeats row 0. The number in
    // a slot name always follows a 0, so the tenth slot is "Object010" and "Object11" is unknown.
    const std::vector<Case> cases = {
        {"an unknown room",
         Rows({Furniture("Sofa", "Garden")}),
         {std::string(FURNITURE) + "row 0 (\"Sofa\"): sceneName \"Garden\" is not a room scene"}},
        {"a slot past the tenth",
         Rows({Furniture("Sofa", "LivingRoom", "Object11")}),
         {std::string(FURNITURE) +
          "row 0 (\"Sofa\"): objectParentName \"Object11\" is not one of \"Object01\" to \"Object010\""}},
        {"a slot named without its 0",
         Rows({Furniture("Sofa", "LivingRoom", "Object1")}),
         {std::string(FURNITURE) +
          "row 0 (\"Sofa\"): objectParentName \"Object1\" is not one of \"Object01\" to \"Object010\""}},
        {"a first variant with a price",
         Rows({Furniture("Lamp", "BedRoom", "Object03"), With(Furniture("Sofa"), "price", 40)}),
         {std::string(FURNITURE) + "row 1 (\"Sofa\"): the first variant of LivingRoom Object01 must be free "
                                   "from level 0: a new game shows it"}},
        {"a negative level",
         Rows({Furniture("Sofa"), With(Furniture("Bed"), "requiredLevelToUnlock", -1)}),
         {std::string(FURNITURE) + "row 1 (\"Bed\"): requiredLevelToUnlock -1 is negative"}},
        {"a level past the top",
         Rows({Furniture("Sofa"), With(Furniture("Bed"), "requiredLevelToUnlock", 61)}),
         {std::string(FURNITURE) + "row 1 (\"Bed\"): requiredLevelToUnlock 61 is outside 0 to 60"}},
        {"a name that leaves its folder",
         Rows({Furniture("../Sofa")}),
         {std::string(FURNITURE) +
          "row 0 (\"../Sofa\"): itemName \"../Sofa\" cannot be part of a resource path"}},
        {"a repeated variant",
         Rows({Furniture("Sofa"), Furniture("Sofa", "BedRoom"), Furniture("Sofa")}),
         {std::string(FURNITURE) + "row 2 (\"Sofa\"): itemName repeats row 0 of the same slot"}},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorsOf<game::InventoryItemList>(c.document), c.errors) << c.what;

    // The accepted edge cases: the tenth slot is still valid, and the tutorial's living room
    // counts as a room scene.
    EXPECT_TRUE(ErrorsOf<game::InventoryItemList>(Rows({Furniture("Shelf", "StageRoom", "Object010"),
                                                        Furniture("Floor", "LivingRoomTutorial")}))
                    .empty());
}

TEST(CatalogueRules, WardrobeGroupsKeepTheNamesTheGameWears) {
    // The unchanged rows must pass before anything is altered; otherwise the errors below could
    // come from the base rows and not from the change.
    ASSERT_TRUE(ErrorsOf<game::InventoryWardrobeList>(Rows(WardrobeRows())).empty());
    // Both lists appear inside messages, so their order has to match the order the rules print
    // them in.
    const std::string costumes =
        "\"Fairy Costume\", \"Pirate Costume\", \"Skeleton Costume\", \"Diva\", \"Princess\"";
    const std::string groups =
        "\"Outfit\", \"Skins\", \"Glasses\", \"Hats\", \"Hair\", \"Footwear\", \"Costumes\", \"Pampers\"";

    // The function edits a full, valid set of rows in place, so each case states just what differs
    // from it.
    struct Change {
        const char* what;
        std::function<void(std::vector<json>&)> change;
        std::vector<std::string> errors;
    };
    // One change can break several rules, and the messages come in a fixed order. Swapping rows 6
    // and 7 puts the Fairy Costume first: it is neither free nor named "None", and "None" in row 7
    // is now judged as a costume, which makes three errors. Renaming Diva gives two: Ninja is
    // unknown and Diva is missing. Hats and Hair need a certain name in first place, while Glasses
    // and Footwear are reported for having no "None" at all. Names repeat only within a group, as
    // "None" stands first in several.
    const std::vector<Change> changes = {
        {"a hat first",
         [](auto& rows) { rows[3]["itemName"] = "Cap"; },
         {std::string(WARDROBE) +
          "row 3 (\"Cap\"): the first item of group \"Hats\" must be named \"None\""}},
        {"another hairstyle first",
         [](auto& rows) { rows[4]["itemName"] = "Curly Afro"; },
         {std::string(WARDROBE) +
          "row 4 (\"Curly Afro\"): the first item of group \"Hair\" must be named \"Brown Bob Hairstyle\""}},
        {"a costume first",
         [](auto& rows) { std::swap(rows[6], rows[7]); },
         {std::string(WARDROBE) +
              "row 6 (\"Fairy Costume\"): the first item of group \"Costumes\" must be free "
              "from level 0: a new game wears it",
          std::string(WARDROBE) +
              "row 6 (\"Fairy Costume\"): the first item of group \"Costumes\" must be named \"None\"",
          std::string(WARDROBE) + "row 7 (\"None\"): costume \"None\" is not one of " + costumes}},
        {"a costume missing",
         [](auto& rows) { rows.erase(rows.begin() + 10); },
         {std::string(WARDROBE) + "group \"Costumes\" has no item named \"Diva\""}},
        {"a costume the grown-up cannot wear",
         [](auto& rows) { rows[10]["itemName"] = "Ninja"; },
         {std::string(WARDROBE) + "row 10 (\"Ninja\"): costume \"Ninja\" is not one of " + costumes,
          std::string(WARDROBE) + "group \"Costumes\" has no item named \"Diva\""}},
        {"shoes without bare feet",
         [](auto& rows) { rows[5]["itemName"] = "Sneakers"; },
         {std::string(WARDROBE) + "group \"Footwear\" has no item named \"None\""}},
        {"glasses without bare eyes",
         [](auto& rows) { rows[2]["itemName"] = "Round Glasses"; },
         {std::string(WARDROBE) + "group \"Glasses\" has no item named \"None\""}},
        {"a group with no items",
         [](auto& rows) { rows.erase(rows.begin() + 1); },
         {std::string(WARDROBE) + "group \"Skins\" has no items"}},
        {"an unknown group",
         [](auto& rows) { rows.push_back(Wardrobe("Boots", "Shoes")); },
         {std::string(WARDROBE) + "row 13 (\"Boots\"): wardrobeType \"Shoes\" is not one of " + groups}},
        {"a first skin with a price",
         [](auto& rows) { rows[1]["price"] = 10; },
         {std::string(WARDROBE) + "row 1 (\"Pink\"): the first item of group \"Skins\" must be free from "
                                  "level 0: a new game wears it"}},
        {"a repeated item",
         [](auto& rows) { rows.push_back(Wardrobe("None", "Hats", 4, 40)); },
         {std::string(WARDROBE) + "row 13 (\"None\"): itemName repeats row 3 of group \"Hats\""}},
        {"a negative price",
         [](auto& rows) { rows.push_back(Wardrobe("Duck Nappy", "Pampers", 0, -5)); },
         {std::string(WARDROBE) + "row 13 (\"Duck Nappy\"): price -5 is negative"}},
    };
    for (const Change& c : changes) {
        // A new copy for each case, so that changes do not add up and the row numbers stay those
        // of the base list.
        std::vector<json> rows = WardrobeRows();
        c.change(rows);
        EXPECT_EQ(ErrorsOf<game::InventoryWardrobeList>(Rows(rows)), c.errors) << c.what;
    }
}

// Checks the name test directly, without a catalogue around it, so it can cover more keys and
// patterns than the food rows above.
TEST(CatalogueRules, FoodNamesStayClearOfEveryKeyFamily) {
    // The expected clash is either the key itself or the pattern of its family, in the wording the
    // catalogue messages use.
    struct Name {
        const char* name;
        const char* clash;  // null: free to use
    };
    // Odd spellings such as "puzllesoved" and "ammount" belong to the keys and must match letter
    // for letter. A family is recognised by its fixed parts: "Max Potionunlocked" matches by its
    // ending despite the blank, and the additional "_1" in "KitchenRoom_Object010_1_main" does not
    // take it out of its family. "Wardrobe" alone lacks the rest of the pattern and stays free.
    const Name names[] = {
        {"XpLevel", "XpLevel"},
        {"toiletEntered", "toiletEntered"},
        {"destroyedFinger", "destroyedFinger"},
        {"bathroomEnergy", "bathroomEnergy"},
        {"bedroomEnergy_Time", "bedroomEnergy_Time"},
        {"GymRoomunlocked", "<item>unlocked"},
        {"Max Potionunlocked", "<item>unlocked"},
        {"Wardrobe_Pampers_2_main", "Wardrobe_<group>_main"},
        {"BedRoom_Object03_main", "BedRoom_<slot>_main"},
        {"KitchenRoom_Object010_1_main", "KitchenRoom_<slot>_main"},
        {"puzzleunlocked4", "puzzleunlocked<N>"},
        {"puzllesoved12", "puzllesoved<N>"},
        {"prefsadcounter3minigame", "prefsadcounter<N>minigame"},
        {"MiniGame1Coin ammount", "MiniGame1<setting>"},
        {"MiniGame4HighScoreForEASY", "MiniGame4<setting>"},
        {"Apple", nullptr},
        {"puzzleunlockedA", nullptr},  // only numbered ones are keys
        {"coins", nullptr},            // keys are case-sensitive
        {"Wardrobe", nullptr},
        {"Ice Cream", nullptr},
    };
    for (const Name& n : names) {
        auto clash = game::SavedStateKeys::Clash(n.name);
        // A free name gives an empty optional. Comparing it with the expected text also fails when
        // it is empty, and the message that dereferences it is built only after a failure, when it
        // does hold a value.
        if (n.clash)
            EXPECT_EQ(clash, n.clash) << n.name;
        else
            EXPECT_FALSE(clash.has_value()) << n.name << " clashes with " << *clash;
    }
}

TEST(CatalogueRules, ACatalogueWithErrorsIsLeftEmptyAndTheOthersStillLoad) {
    // In this folder the food file does not parse, the wardrobe file cannot be opened and the
    // furniture file is good, so one load covers both ways a file can fail beside one that
    // succeeds.
    const std::filesystem::path broken = std::filesystem::path(LUMI_TEST_DATA_DIR) / "catalogues" / "broken";
    game::CatalogueLoad load = Catalogues::Load(broken);

    // Exactly two messages, asserted first because the next lines index them. The food error comes
    // before the wardrobe error.
    ASSERT_EQ(load.errors.size(), 2u);
    // Just the start of each message is compared: the rest is the JSON library's own wording here,
    // and depends on the file's location below.
    EXPECT_TRUE(StartsWith(load.errors[0], "InventoryFoodList.json: [json.exception.parse_error"))
        << load.errors[0];
    EXPECT_TRUE(StartsWith(load.errors[1], "InventoryWardrobeList.json: cannot open ")) << load.errors[1];
    EXPECT_FALSE(load.ok());
    EXPECT_TRUE(load.catalogues.food.itemList.empty());
    EXPECT_TRUE(load.catalogues.wardrobe.itemList.empty());
    // The good catalogue must arrive complete and in file order, although the files on either side
    // of it failed.
    const std::vector<game::InventoryItem> sofas = {
        game::InventoryItem("LivingRoom", 0, 0, "Pink Sofa", "Object02"),
        game::InventoryItem("LivingRoom", 4, 60, "Cloud Sofa", "Object02")};
    EXPECT_EQ(load.catalogues.furniture.itemList, sofas);

    // A readable file that breaks one rule is not served in part.
    auto reader = [](std::string_view path, json& out, std::string&) {
        // Stands in for the file system and picks a document by the path it is asked for. The food
        // list has one good row and one that clashes with a key; the other two lists keep every
        // rule.
        if (path == game::InventoryFoodList::DATA_PATH)
            out = Rows({Food("Apple"), Food("Sound")});
        else if (path == game::InventoryWardrobeList::DATA_PATH)
            out = Rows(WardrobeRows());
        else
            out = Rows({Furniture("Sofa")});
        // True reports that the document was read, so any error in this load comes from the rules
        // and the message parameter stays unused.
        return true;
    };
    // Replaces the whole earlier result, so neither its errors nor its sofas can reach the checks
    // below.
    load = Catalogues::Load(reader);
    EXPECT_EQ(load.errors,
              std::vector<std::string>{"InventoryFoodList.json: row 1 (\"Sound\"): foodName clashes "
                                       "with the saved-state key \"Sound\""});
    // Apple broke no rule, yet it is dropped together with Sound: a catalogue is served whole or
    // not at all.
    EXPECT_TRUE(load.catalogues.food.itemList.empty());
    // The food error costs the other two nothing: all 13 wardrobe rows and the single sofa are
    // there.
    EXPECT_EQ(load.catalogues.wardrobe.itemList.size(), WardrobeRows().size());
    EXPECT_EQ(load.catalogues.furniture.itemList.size(), 1u);
}
