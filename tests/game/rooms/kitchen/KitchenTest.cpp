// Kitchen and food shop: feeding by real drags, the payout, refusals, paging the table, buying and locks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/characters/PetVoice.h"
#include "game/rooms/foodshop/FoodShop.h"
#include "game/rooms/kitchen/FoodBiteEffects.h"
#include "game/rooms/kitchen/FoodBiteStage.h"
#include "game/rooms/kitchen/FoodUtils.h"
#include "game/shop/Catalogues.h"
#include "tests/game/minigames/MiniGameSceneFixture.h"

namespace test {
namespace {

using C = game::Constants;
using engine::Prefs;

// Open saves the pet's stage, energies and food before it loads the kitchen, so the table is built
// from them. Feed then needs that food lying on the table.
struct KitchenTest : MiniGameSceneFixture {
    void Open(int xp, float kitchen, std::initializer_list<std::pair<const char*, int>> owned) {
        Prefs::SetInt(C::XP_LEVEL, xp);
        Prefs::SetFloat(C::KITCHENROOM_ENERGY, kitchen);
        // A fixed middle value, so that the cost of eating can be read off it afterwards.
        Prefs::SetFloat(C::BATHROOM_ENERGY, 50);
        for (const auto& [name, count] : owned) Prefs::SetInt(name, count);
        Load(C::KITCHENROOM);
        Seconds(2.5f);  // the table is laid
    }
    void Feed(const std::string& food) {
        // The drop target is the object named Collider, and the food is carried there in ten moves
        // so that the game sees it approach.
        Drag(OnScreen(Object(food).transform().position()),
             OnScreen(Object("Collider").transform().position()), 10);
        Seconds(0.1f);
    }
    static float Energy(const char* key) { return Prefs::GetFloat(key, 0); }
};

TEST_F(KitchenTest, PayoutByCase) {
    struct Case {
        int xp;
        float kitchen;
        bool eats;
        float kitchenAfter;
    };
    // The apple gives 8 (catalogue); energies cap at 100; a full pet eats nothing.
    for (const Case& c : {Case{400, 50, true, 58}, Case{400, 97, true, 100}, Case{400, 100, false, 100},
                          Case{0, 50, true, 58}, Case{0, 100, false, 100}}) {
        SCOPED_TRACE(testing::Message() << "xp " << c.xp << " kitchen " << c.kitchen);
        // Each row gets a new game, so stock and energy left by one row can't reach the next.
        TearDown();
        SetUp();
        const int fill = game::Catalogues::Get().food.Find("Apple")->energyFillAmount;
        Open(c.xp, c.kitchen, {{"Apple", 2}});
        Feed("Apple");
        Seconds(1.5f);
        EXPECT_EQ(Prefs::GetInt("Apple"), c.eats ? 1 : 2);
        // The gain is read from the catalogue and capped. With 8 per apple, 50 becomes 58 and 97
        // becomes 100 instead of 105.
        EXPECT_NEAR(Energy(C::KITCHENROOM_ENERGY), c.eats ? std::min(100.0f, c.kitchen + fill) : c.kitchen,
                    0.01);
        const float bathroom = Energy(C::BATHROOM_ENERGY);
        if (c.eats) {
            // A meal lowers the bathroom energy by 3 to 5 from its 50, while a refused one leaves
            // it alone.
            EXPECT_GE(bathroom, 45);
            EXPECT_LE(bathroom, 47);
        } else {
            EXPECT_EQ(bathroom, 50);
        }
        // The food is back on its plate either way.
        EXPECT_NEAR(Object("Apple").transform().children()[1]->localPosition.x, 0, 1e-4);
    }
}

// The grown-up leans in as food nears and turns it away when full; the baby does neither.
TEST_F(KitchenTest, LeaningAndRefusalAreTheGrownUpsOnly) {
    for (const int xp : {400, 0}) {
        SCOPED_TRACE(xp);
        TearDown();
        SetUp();
        Open(xp, 100, {{"Apple", 1}});
        const bool grownUp = xp >= C::GROWNUP_LEVEL_THRESHOLD;
        // The two pets are different classes, so both are cast to the shared base to give the
        // conditional one type.
        game::CharacterController* pet =
            grownUp ? static_cast<game::CharacterController*>(game::Character::instance)
                    : static_cast<game::CharacterController*>(game::CharacterBaby::instance);
        ASSERT_NE(pet, nullptr);
        const auto from = OnScreen(Object("Apple").transform().position());
        const auto to = OnScreen(Object("Collider").transform().position());
        // The drag is done by hand and not through Feed, because the lean has to be checked while
        // the food is still held near the mouth.
        Touch(0, engine::TouchPhase::Began, from);
        for (int i = 1; i <= 10; ++i)
            Touch(0, engine::TouchPhase::Moved,
                  {from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
        Seconds(0.5f);
        EXPECT_EQ(pet->anim->GetLayerWeight(game::Character::OVERLAY_LAYER) > 0.5f, grownUp);
        Touch(0, engine::TouchPhase::Ended, to);
        Seconds(0.2f);
        EXPECT_EQ(pet->CurrentStateName(0), grownUp ? C::REFUSES_TO_EAT : C::IDLE);
        // At a full 100 neither pet uses up the apple. They differ only in how they show it.
        EXPECT_EQ(Prefs::GetInt("Apple"), 1);
    }
}

// The stages repeat every three bites, so three bites with 2 units left look whole again. The last
// unit breaks the cycle once anything has been eaten: four bites would give Bitten, but with 1
// left the result is AlmostGone. With no bites the food is whole even if it is the only one.
TEST(BiteStage, FollowsTheBitesAndTheLastUnit) {
    using game::BiteStage;
    struct Case {
        int bites, unitsLeft;
        BiteStage stage;
    };
    for (const Case& c :
         {Case{0, 5, BiteStage::Whole}, Case{0, 1, BiteStage::Whole}, Case{1, 4, BiteStage::Bitten},
          Case{2, 3, BiteStage::AlmostGone}, Case{3, 2, BiteStage::Whole}, Case{4, 1, BiteStage::AlmostGone},
          Case{1, 1, BiteStage::AlmostGone}}) {
        SCOPED_TRACE(testing::Message() << c.bites << " bites, " << c.unitsLeft << " left");
        EXPECT_EQ(game::StageAfterBites(c.bites, c.unitsLeft), c.stage);
    }
    // The stage becomes a folder placed before the file name, and a whole food keeps its path
    // unchanged.
    EXPECT_EQ(game::StageSprite("Food/Milk Bottle", BiteStage::Whole), "Food/Milk Bottle");
    EXPECT_EQ(game::StageSprite("Food/Milk Bottle", BiteStage::Bitten), "Food/Bitten/Milk Bottle");
    EXPECT_EQ(game::StageSprite("Food/Apple", BiteStage::AlmostGone), "Food/AlmostGone/Apple");
}

// Bites fed by real drags step the table item's picture; every stage picture is a real drawing.
TEST_F(KitchenTest, TablePictureShowsTheBiteStage) {
    Open(400, 0, {{"Apple", 4}});
    // The renderer is looked up on every call, so the check does not hold on to one from before
    // the last bite.
    auto picture = [&] {
        return Object("Apple").transform().children()[1]->gameObject().GetComponent<engine::SpriteRenderer>();
    };
    // With 4 apples the loop checks the picture and then feeds one. The fourth picture follows
    // three bites with 1 left, so it stays AlmostGone and does not return to the whole apple.
    for (const char* expected :
         {"Food/Apple", "Food/Bitten/Apple", "Food/AlmostGone/Apple", "Food/AlmostGone/Apple"}) {
        SCOPED_TRACE(expected);
        ASSERT_NE(picture()->sprite, nullptr);
        EXPECT_EQ(picture()->sprite->name, expected);
        // Energy is emptied before every bite, otherwise the pet could fill up and refuse.
        Prefs::SetFloat(C::KITCHENROOM_ENERGY, 0);
        Feed("Apple");
        Seconds(1.5f);
    }
    EXPECT_EQ(Prefs::GetInt("Apple"), 0);
    // Covers the whole catalogue, so a new food needs both a bitten and an almost finished
    // picture.
    for (const game::InventoryFood& row : game::Catalogues::Get().food.itemList)
        for (const game::BiteStage stage : {game::BiteStage::Bitten, game::BiteStage::AlmostGone})
            EXPECT_TRUE(engine::AssetRegistry::Get().HasSprite(game::StageSprite(row.spriteFood, stage)))
                << row.spriteFood;
}

// Each bite bursts crumbs at the mouth; its "yum" sounds only with the sound switched on.
TEST_F(KitchenTest, BiteCrumbsAndYumFollowTheSoundSwitch) {
    for (const int sound : {1, 0}) {
        SCOPED_TRACE(sound);
        TearDown();
        SetUp();
        // Set before the scene loads and after SetUp, so it belongs to this pass's game.
        Prefs::SetInt(C::SOUND, sound);
        Open(400, 0, {{"Apple", 3}});
        auto* effects = Object("foodCrumbs").GetComponent<game::FoodBiteEffects>();
        ASSERT_NE(effects, nullptr);
        EXPECT_EQ(effects->crumbs->particleCount(), 0);
        Feed("Apple");
        // Crumbs fly whether the sound is on or off. Only the audio source follows the switch.
        EXPECT_GT(effects->crumbs->particleCount(), 0);
        EXPECT_EQ(effects->audioSource->isPlaying(), sound == 1);
        Seconds(2.0f);
        EXPECT_EQ(effects->crumbs->particleCount(), 0);  // they have fallen away
    }
    using game::BiteStage;
    EXPECT_STREQ(game::FoodBiteEffects::YumClip(BiteStage::Bitten, false), "kitchen/yum1");
    EXPECT_STREQ(game::FoodBiteEffects::YumClip(BiteStage::AlmostGone, false), "kitchen/yum2");
    EXPECT_STREQ(game::FoodBiteEffects::YumClip(BiteStage::Whole, false), "kitchen/yum3");
    // With the flag set, AlmostGone gets yum3 in place of its usual yum2.
    EXPECT_STREQ(game::FoodBiteEffects::YumClip(BiteStage::AlmostGone, true), "kitchen/yum3");
    for (const int n : {1, 2, 3})
        EXPECT_GT(engine::AssetRegistry::Get().GetAudioClip("kitchen/yum" + std::to_string(n))->length(), 0.5)
            << n;  // the real recipe, not the short silent stand-in
}

TEST_F(KitchenTest, DropAwayFromTheMouthUsesNothing) {
    Open(400, 50, {{"Apple", 1}});
    const auto at = OnScreen(Object("Apple").transform().position());
    // The food is let go 40 units from its start on both axes, so it is moved but not fed.
    Drag(at, {at.x + 40, at.y - 40});
    Seconds(0.5f);
    EXPECT_EQ(Prefs::GetInt("Apple"), 1);
    EXPECT_EQ(Energy(C::KITCHENROOM_ENERGY), 50);
}

TEST_F(KitchenTest, LastUnitEmptiesTheTableAndOffersTheShop) {
    Open(400, 50, {{"Apple", 1}});
    // Checked first with one apple left, so the button's later appearance is due to the last unit
    // being eaten.
    EXPECT_FALSE(Object("buttonFoodShopNoMoreFood").activeInHierarchy());
    Feed("Apple");
    Seconds(0.5f);
    EXPECT_EQ(Prefs::GetInt("Apple"), 0);
    EXPECT_TRUE(Object("buttonFoodShopNoMoreFood").activeInHierarchy());
}

// Numbering the foods 0 to 4 in catalogue order, the row starts as 2, 1, 0. The left arrow makes
// it 3, 2, 1, so one press moves it by a single food. Two right presses go back to 2, 1, 0 and on
// to 1, 0, 4, where it wraps.
TEST_F(KitchenTest, ArrowsPageThreeAtATime) {
    // Catalogue order of these five: Milk Bottle, Rusk Biscuit, Apple Jar, Carrot Jar, Banana Jar.
    Open(400, 50,
         {{"Milk Bottle", 1}, {"Rusk Biscuit", 1}, {"Apple Jar", 1}, {"Carrot Jar", 1}, {"Banana Jar", 1}});
    auto* table = game::FoodUtils::instance;
    ASSERT_NE(table, nullptr);
    auto shown = [&] {
        std::string names;
        // An empty place shows as a dash, so a gap in the row makes the comparison fail visibly
        // and does not crash.
        for (auto* item : table->foodOnPosition) names += (item ? item->name : "-") + "|";
        return names;
    };
    EXPECT_EQ(shown(), "Apple Jar|Rusk Biscuit|Milk Bottle|");
    Press("buttonLeftArrow");
    Seconds(2.5f);
    EXPECT_EQ(shown(), "Carrot Jar|Apple Jar|Rusk Biscuit|");
    Press("buttonRightArrow");
    Press("buttonRightArrow");
    Seconds(2.5f);
    EXPECT_EQ(shown(), "Rusk Biscuit|Milk Bottle|Banana Jar|");  // wraps from the first row to the last
}

// A child presses the arrows while the first foods are still sliding in: the table still ends with three
// of the owned foods, each once, and paging goes on from there.
TEST_F(KitchenTest, ArrowsPressedWhileTheTableIsLaidChangeNothing) {
    // Open is not used here because it waits until the table is laid, and the presses must land
    // before that.
    Prefs::SetInt(C::XP_LEVEL, 400);
    for (const char* name : {"Milk Bottle", "Rusk Biscuit", "Apple Jar", "Carrot Jar"})
        Prefs::SetInt(name, 1);
    Load(C::KITCHENROOM);
    // Twelve presses 0.1 s apart, alternating from the right arrow, fill the first 1.2 s after
    // loading.
    for (int i = 0; i < 12; ++i) {
        Press(i % 2 ? "buttonLeftArrow" : "buttonRightArrow");
        Seconds(0.1f);
    }
    Seconds(2.5f);
    auto* table = game::FoodUtils::instance;
    ASSERT_NE(table, nullptr);
    std::string names;
    for (auto* item : table->foodOnPosition) names += (item ? item->name : "-") + "|";
    EXPECT_EQ(names, "Apple Jar|Rusk Biscuit|Milk Bottle|");
    Press("buttonLeftArrow");
    Seconds(2.5f);
    // One left press brings the fourth food to the first place, which shows that paging still
    // works after the early presses.
    EXPECT_EQ(table->foodOnPosition[0]->name, "Carrot Jar");
}

// Three foods already fill the three places, so there is no further one to bring in.
TEST_F(KitchenTest, FewerThanFourFoodsKeepTheArrowsStill) {
    Open(400, 50, {{"Apple", 1}, {"Banana", 1}, {"Carrot", 1}});
    const std::string before = game::FoodUtils::instance->foodOnPosition[0]->name;
    Press("buttonRightArrow");
    Seconds(2.5f);
    EXPECT_EQ(game::FoodUtils::instance->foodOnPosition[0]->name, before);
}

// Stage and coins are saved before the shop loads, so each test opens it with a known balance.
struct FoodShopTest : MiniGameSceneFixture {
    game::FoodShop* shop = nullptr;
    void Open(int xp, int coins) {
        Prefs::SetInt(C::XP_LEVEL, xp);
        Prefs::SetInt(C::COINS, coins);
        Load(C::FOOD_SHOP);
        shop = (*t)->FindObjectOfType<game::FoodShop>();
    }
};

TEST_F(FoodShopTest, BuyingTakesCoinsAndExactPriceLeavesZero) {
    const int price = game::Catalogues::Get().food.Find("Milk Bottle")->price;
    // Coins for exactly two bottles: the second purchase spends a balance equal to the price, and
    // the third press finds nothing left.
    Open(0, price + price);
    Press("buttonBabyFood");
    Press("BabyFoodFood1");
    EXPECT_EQ(Coins(), price);
    EXPECT_EQ(Prefs::GetInt("Milk Bottle"), 1);
    Press("BabyFoodFood1");
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Prefs::GetInt("Milk Bottle"), 2);
    Press("BabyFoodFood1");  // one coin too few
    Seconds(0.5f);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(Prefs::GetInt("Milk Bottle"), 2);
    EXPECT_TRUE(Object("panelMessage").activeInHierarchy());
    EXPECT_EQ(Object("textMessage").GetComponent<engine::Text>()->text,
              "You don't have enough coins to buy Milk Bottle");
}

// Each category is tried one point below its threshold and exactly on it, so the limit itself must
// open the panel. At 299 the fruits stay shut and at 300 they open.
TEST_F(FoodShopTest, CategoriesOpenAtTheirLevel) {
    struct Case {
        int xp;
        const char* button;
        const char* panel;
        bool opens;
    };
    for (const Case& c :
         {Case{299, "buttonFruits", "panelFruitsAndVegetables", false},
          Case{300, "buttonFruits", "panelFruitsAndVegetables", true},
          Case{1499, "buttonDishes", "panelDishes", false}, Case{1500, "buttonDishes", "panelDishes", true},
          Case{4999, "buttonDrinks", "panelDrinks", false},
          Case{5000, "buttonDrinks", "panelDrinks", true}}) {
        SCOPED_TRACE(c.button + std::to_string(c.xp));
        TearDown();
        SetUp();
        Open(c.xp, 0);
        Press(c.button);
        EXPECT_EQ(Object(c.panel).activeInHierarchy(), c.opens);
        // The category list and an opened panel replace each other, so exactly one of the two is
        // in view.
        EXPECT_EQ(Object("panelBackground").activeInHierarchy(), !c.opens);
    }
}

// The shop's sentences come from the catalogue; no pet is in view here, so each is said in the sleepy voice
// from the speaker, and Ok ends it.
TEST_F(FoodShopTest, ItsMessagesAreShownAndSaidOutOfViewUntilOk) {
    using game::PetVoice;
    // The experience in a row decides both which category is still locked and which voice is
    // expected: 0 gives the baby's line, 300 and above the adult's.
    struct Case {
        int xp;
        std::vector<const char*> presses;
        const char* text;
        const char* line;
    };
    const Case cases[] = {
        {0, {"buttonFruits"}, "Reach level 3", "voice/baby/foodShop.reachLevel3"},
        {300, {"buttonDishes"}, "Reach Level 15", "voice/adult/foodShop.reachLevel15"},
        {1500, {"buttonCandyFood"}, "Reach Level 30", "voice/adult/foodShop.reachLevel30"},
        {3000, {"buttonDrinks"}, "Reach Level 50", "voice/adult/foodShop.reachLevel50"},
        // A food's name: the words before it are said.
        {0,
         {"buttonBabyFood", "BabyFoodFood1"},
         "You don't have enough coins to buy Milk Bottle",
         "voice/baby/foodShop.notEnoughCoins"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TearDown();
        SetUp();
        // No coins at all, so the milk bottle in the last row is refused and its message appears.
        Open(c.xp, 0);
        Prefs::SetInt(C::SOUND, 1);
        for (const char* button : c.presses) Press(button);
        Seconds(0.5f);
        EXPECT_EQ(Object("textMessage").GetComponent<engine::Text>()->text, c.text);
        ASSERT_NE(PetVoice::instance, nullptr);
        // The line is a key without the food's name, so it is compared apart from the text on the
        // panel, which does carry the name.
        EXPECT_EQ(PetVoice::instance->line, c.line);  // in the shade of the pet the player has
        EXPECT_EQ(PetVoice::instance->way, PetVoice::Way::Sleepy);
        EXPECT_TRUE(PetVoice::instance->IsSpeaking());
        Press("buttonOk");
        EXPECT_FALSE(PetVoice::instance->IsSpeaking());
    }
}

}  // namespace
}  // namespace test
