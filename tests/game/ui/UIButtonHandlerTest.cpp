// The room HUD: navigation gating, the purchase panel and buying, gauges and the panel flags.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/Prefs.h"
#include "game/frame/Constants.h"
#include "game/progression/Wallet.h"
#include "game/scenes/RoomScene.h"
#include "game/ui/UIButtonHandler.h"
#include "game/ui/hud/RoomStrip.h"
#include "tests/game/GameWorld.h"
#include "tests/support/TestEngine.h"

using engine::Prefs;
using game::Constants;
using game::UIButtonHandler;

namespace {

struct HudFixture : test::GameWorld {
    explicit HudFixture(int xp = 300, int coins = 5000, const char* room = Constants::LIVINGROOM) {
        Prefs::SetInt(Constants::XP_LEVEL, xp);
        Prefs::SetInt(Constants::COINS, coins);
        Prefs::SetInt(Constants::SOUND, 0);
        for (const char* name : {Constants::GYMROOM, Constants::KITCHENROOM, Constants::STAGEROOM})
            t->scenes().Register(name, [](engine::Scene& scene) { scene.CreateObject("Loaded"); });
        BuildRoom(room);
        t.Frames(1);
    }
    UIButtonHandler& hud() { return *UIButtonHandler::instance; }
    std::string title() { return hud().purchaseItemPanelTitle->text; }
    std::string active() { return t->scenes().activeSceneName(); }
    bool shown(engine::Button* button) { return button->gameObject().activeSelf(); }
    // Reads the label the player sees, not the stored energy. The child is looked up by name and
    // used at once, so the button must have one called Percent.
    std::string percent(engine::GameObject* button) {
        return button->transform().Find("Percent")->gameObject().GetComponent<engine::Text>()->text;
    }
    float fill(engine::GameObject* button) {
        return button->transform().Find("Gauge/Fill")->gameObject().GetComponent<engine::Image>()->fillAmount;
    }
    // Fires the click handlers directly, without a touch, so the result does not depend on where
    // the button lies in the scrolling strip.
    void Press(engine::GameObject* button) { button->GetComponent<engine::Button>()->onClick.Invoke(); }
    // Half a second at 60 frames a second, to let a requested scene change finish before the
    // active scene is read.
    void LoadFrames() { t.Frames(30); }
};

// The strip's position is static and outlives each HudFixture. Resetting it after every test keeps
// a scrolled strip from leaking into the next one.
class UIButtonHandlerTest : public ::testing::Test {
  protected:
    void TearDown() override { game::RoomStrip::scrollPosition = 0.0f; }
};

// Each row asks for one room and checks both what the panel says and which scene is active in the
// end.
TEST_F(UIButtonHandlerTest, NavigationGatesGrownUpRoomsAndPurchases) {
    struct Case {
        int xp;
        bool gymBought;
        const char* scene;
        const char* expectedTitle;  // empty: no panel
        const char* expectedScene;
    };
    // The rows show the order of the checks. At 299 XP a gym already bought is still refused, so
    // size comes before ownership; at 300 XP an unbought gym brings up the price question and a
    // bought one opens. The kitchen opens at 0 XP without a purchase.
    const Case cases[] = {
        {299, true, Constants::GYMROOM, UIButtonHandler::TOO_SMALL_MESSAGE.c_str(), Constants::LIVINGROOM},
        {0, false, Constants::STAGEROOM, UIButtonHandler::TOO_SMALL_MESSAGE.c_str(), Constants::LIVINGROOM},
        {300, false, Constants::GYMROOM, "Do you want to buy Gym Room for 1000", Constants::LIVINGROOM},
        {300, true, Constants::GYMROOM, "", Constants::GYMROOM},
        {0, false, Constants::KITCHENROOM, "", Constants::KITCHENROOM},
        {300, false, Constants::LIVINGROOM, "", Constants::LIVINGROOM},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " xp " + std::to_string(c.xp));
        HudFixture f(c.xp);
        // Ownership is stored under the item's name followed by "unlocked". Writing the key
        // directly gives the gym away without going through the purchase.
        if (c.gymBought) Prefs::SetInt(std::string(Constants::GYMROOM) + "unlocked", 1);
        f.hud().OnButton_LoadLevel(c.scene);
        // A question needs Yes and No, a plain message only OK. The expected title's first words
        // decide which buttons must be visible.
        const bool question = std::string(c.expectedTitle).starts_with("Do you");
        EXPECT_EQ(f.hud().isPurchaseItemPanelOpen, *c.expectedTitle != 0);
        if (*c.expectedTitle) {
            EXPECT_EQ(f.title(), c.expectedTitle);
            EXPECT_EQ(f.shown(f.hud().purchaseItemPanelYesButton), question);
            EXPECT_EQ(f.shown(f.hud().purchaseItemPanelNoButton), question);
            EXPECT_EQ(f.shown(f.hud().purchaseItemPanelOkButton), !question);
        }
        // Runs for the refused rows as well, so a room that loaded late despite the message would
        // be caught.
        f.LoadFrames();
        EXPECT_EQ(f.active(), c.expectedScene);
    }
}

// 999 and 1000 coins lie on either side of the gym's price. The whole path is walked: press,
// confirm, read the answer, close it and press again.
TEST_F(UIButtonHandlerTest, BuyingARoomNeedsTheFullPriceAndUnlocksItsButton) {
    struct Case {
        int coins;
        const char* message;
        int coinsAfter;
        bool unlocked;
    };
    const Case cases[] = {
        {999, "You do not have enough money to buy Gym Room", 999, false},
        {1000, "You successfully purchased Gym Room", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        HudFixture f(300, c.coins);
        engine::GameObject* gym = f.hud().gymRoomButton;
        // Before the purchase the button shows a lock in place of its gauge; afterwards the two
        // change places. Both are checked so they can never be shown together.
        EXPECT_TRUE(gym->transform().Find("Lock")->gameObject().activeSelf());
        EXPECT_FALSE(gym->transform().Find("Gauge")->gameObject().activeSelf());
        f.Press(gym);
        f.hud().purchaseItemPanelYesButton->onClick.Invoke();
        EXPECT_EQ(f.title(), c.message);
        EXPECT_TRUE(f.hud().isPurchaseItemPanelOpen);  // the answer replaces the question
        EXPECT_TRUE(f.shown(f.hud().purchaseItemPanelOkButton));
        EXPECT_FALSE(f.shown(f.hud().purchaseItemPanelYesButton));
        // A refused purchase takes nothing: 999 stays 999, while 1000 - 1000 leaves 0.
        EXPECT_EQ(Prefs::GetInt(Constants::COINS), c.coinsAfter);
        EXPECT_EQ(f.hud().IsBought(Constants::GYMROOM), c.unlocked);
        EXPECT_EQ(gym->transform().Find("Lock")->gameObject().activeSelf(), !c.unlocked);
        EXPECT_EQ(gym->transform().Find("Gauge")->gameObject().activeSelf(), c.unlocked);
        f.hud().purchaseItemPanelOkButton->onClick.Invoke();
        EXPECT_FALSE(f.hud().isPurchaseItemPanelOpen);
        EXPECT_FALSE(f.hud().purchaseItemPanel->activeSelf());
        // The second press proves the result is usable: the bought gym now loads, while the unpaid
        // one asks again and the living room stays active.
        f.Press(gym);
        f.LoadFrames();
        EXPECT_EQ(f.active(), c.unlocked ? Constants::GYMROOM : Constants::LIVINGROOM);
    }
}

TEST_F(UIButtonHandlerTest, PurchaseListPricesAndDisplayNames) {
    HudFixture kitchen(300, 0, Constants::KITCHENROOM);
    // Covers two rooms and two potions with a price, a known item that has none and an unknown
    // name. The last two both give 0.
    const std::pair<const char*, int> prices[] = {
        {Constants::GYMROOM, 1000},   {Constants::STAGEROOM, 1000}, {Constants::POTION_HUNGRY, 250},
        {Constants::POTION_MAX, 500}, {Constants::PIANO, 0},        {"Nothing", 0}};
    for (const auto& [name, price] : prices) {
        EXPECT_EQ(kitchen.hud().GetItemPrice(name), price) << name;
        EXPECT_EQ(kitchen.hud().IsBought(name), price == 0) << name;  // what is not for sale here is free
    }
    // A space goes in where a small letter meets a capital: "KickBall" becomes "Kick Ball". A name
    // that already has its space gets no second one, and in "ABc" no small letter comes before a
    // capital, so it stays as it is.
    const std::pair<const char*, const char*> names[] = {
        {"GymRoom", "Gym Room"}, {"KickBall", "Kick Ball"}, {"Max Potion", "Max Potion"}, {"ABc", "ABc"}};
    for (const auto& [name, shown] : names) EXPECT_EQ(UIButtonHandler::DisplayName(name), shown);
    // With the flag off the panel shows the given text as it is. With the flag on, as in the next
    // call, it builds the question from the item's name and price and ignores the text.
    kitchen.hud().ShowItemPurchasePanel("", false, "Wake me up");
    EXPECT_EQ(kitchen.title(), "Wake me up");
    kitchen.hud().ShowItemPurchasePanel(Constants::POTION_MAX, true, "ignored");
    EXPECT_EQ(kitchen.title(), "Do you want to buy Max Potion for 500");
    kitchen.hud().purchaseItemPanelNoButton->onClick.Invoke();
    EXPECT_FALSE(kitchen.hud().isPurchaseItemPanelOpen);
}

// Halves go to the even neighbour: 37.5 and 38.5 both show 38%, and 0.5 shows 0%. Ordinary
// rounding up would give 39% and 1% for the last two.
TEST_F(UIButtonHandlerTest, GaugesRefreshWithHalvesToEvenOnTrigger) {
    HudFixture f;
    const std::pair<float, const char*> values[] = {
        {37.5f, "38%"}, {38.5f, "38%"}, {0.5f, "0%"}, {99.6f, "100%"}};
    for (const auto& [value, text] : values) {
        Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, value);
        // Changing the preference alone is not what the test relies on: the flag asks for a
        // refresh, and the next frame carries it out and clears the flag.
        f.hud().updateButtonsTrigger = true;
        f.t.Frames(1);
        EXPECT_FALSE(f.hud().updateButtonsTrigger);
        EXPECT_EQ(f.percent(f.hud().kitchenRoomButton), text);
        // The bar uses the unrounded energy, so at 37.5 it is filled to 0.375 while the label says
        // 38%.
        EXPECT_FLOAT_EQ(f.fill(f.hud().kitchenRoomButton), value / 100.0f);
    }
}

TEST_F(UIButtonHandlerTest, AddEnergyCountsOnePointPerStepAndStopsBeforePassingTheEnd) {
    struct Case {
        float start;
        float amount;
        std::vector<std::string> shown;
        float lastFill;
    };
    // From 37.5 the bar goes to 38.5 and 39.5; one more step would be 40.5, past the target of 40,
    // so it rests at 0.395. From 40 down by 2 it lands on 38 exactly. From 99 the added 10 is cut
    // off at 100, leaving a single step.
    const Case cases[] = {
        {37.5f, 2.5f, {"38%", "39%", "40%"}, 0.395f},
        {40.0f, -2.0f, {"40%", "39%", "38%"}, 0.38f},
        {99.0f, 10.0f, {"99%", "100%"}, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start);
        HudFixture f;
        Prefs::SetFloat(Constants::KITCHENROOM_ENERGY, c.start);
        f.hud().AddEnergy(Constants::KITCHENROOM_ENERGY, f.hud().kitchenRoomButton, c.amount);
        std::vector<std::string> seen;
        // The label is read before each frame and kept only when it differs from the last one, so
        // the list holds the order of the values and not how long each was shown.
        for (int i = 0; i < 20; ++i) {
            const std::string text = f.percent(f.hud().kitchenRoomButton);
            if (seen.empty() || seen.back() != text) seen.push_back(text);
            f.t.Frames(1, 0.015f);
        }
        EXPECT_EQ(seen, c.shown);
        // Compared with a small tolerance, because repeated steps in floating point need not end
        // on the exact decimal.
        EXPECT_NEAR(f.fill(f.hud().kitchenRoomButton), c.lastFill, 1e-5f);
    }
}

// Follows one HUD through a chain of presses. The order matters, since each step starts from the
// panels the one before left open.
TEST_F(UIButtonHandlerTest, SettingsInfoAndExitPanelsKeepTheirFlags) {
    HudFixture f;
    UIButtonHandler& hud = f.hud();
    hud.OnButton_Info();  // settings closed: nothing
    EXPECT_FALSE(hud.isInfoPanelOpen);
    hud.OnButton_Settings();
    EXPECT_TRUE(hud.isSettingsOpen);
    EXPECT_TRUE(hud.settingsPanel->activeSelf());
    hud.OnButton_Info();
    EXPECT_TRUE(hud.isInfoPanelOpen);
    hud.OnButton_Exit();  // closes the information first
    EXPECT_FALSE(hud.isInfoPanelOpen);
    EXPECT_TRUE(hud.isExitPanelOpen);
    hud.OnButton_ExitNo();
    EXPECT_FALSE(hud.isExitPanelOpen);
    EXPECT_FALSE(hud.exitPanel->activeSelf());
    // Opened again on purpose, so that the next press has an exit panel to close along with the
    // settings.
    hud.OnButton_Exit();
    hud.OnButton_Settings();  // closing settings closes the exit panel too
    EXPECT_FALSE(hud.isSettingsOpen);
    EXPECT_FALSE(hud.isExitPanelOpen);
    // Opening the exit panel, answering No and closing the settings have all happened by now, and
    // none of them may ask the application to quit.
    EXPECT_FALSE(f.t->quitRequested());
    hud.OnButton_ExitYes();
    EXPECT_TRUE(f.t->quitRequested());
}

TEST_F(UIButtonHandlerTest, StripPositionCarriesToTheNextRoom) {
    // Set before the fixture exists, because the strip takes its starting position while the room
    // is being built.
    game::RoomStrip::scrollPosition = -240.0f;
    HudFixture f;
    EXPECT_NEAR(f.hud().scrollRectContent->anchoredPosition().x, -240.0f, 1e-3f);
    f.hud().scrollRectContent->SetAnchoredPosition({-420.0f, 0.0f});
    f.hud().OnButton_LoadLevel(Constants::KITCHENROOM);
    // Read straight after the press with no frame run, so the position has to be saved when the
    // room change is asked for, not when the old scene goes away.
    EXPECT_NEAR(game::RoomStrip::scrollPosition, -420.0f, 1e-3f);
}

TEST_F(UIButtonHandlerTest, RoomSceneHasBothPetsOneOfThemAwake) {
    HudFixture f;
    engine::Scene& scene = *f.t->scenes().activeScene();
    // Passing true makes the search include objects that are switched off. One of the pets always
    // is, so without it one count would be 0.
    for (const char* name : {"Character", "CharacterBaby", "RoomController", "Background"})
        EXPECT_EQ(scene.FindAll(name, true).size(), 1u) << name;
    // Find returns only an object that is switched on, so a null result here means asleep and not
    // absent; the counts above have already shown that both exist.
    const bool grownUpAwake = scene.Find("Character") != nullptr,
               babyAwake = scene.Find("CharacterBaby") != nullptr;
    EXPECT_NE(grownUpAwake, babyAwake) << "exactly one of the two pets stays switched on";
}

}  // namespace

namespace {

// Uses an owned potion at and just above the limit. Energy 91 is refused with a message and leaves
// the potion in place, while 90 uses it up, fills the energy and raises the XP.
TEST_F(UIButtonHandlerTest, PotionsWorkOnlyWhenNeededAndAreUsedUp) {
    struct Case {
        // A pointer to the button's handler, so one loop can press a different button for each
        // row.
        void (UIButtonHandler::*press)();
        const char* potion;
        std::vector<std::pair<const char*, float>> energies;  // others stay at 95
        const char* message;                                  // empty: the potion is used
        std::vector<const char*> filled;
    };
    // All seven energies. They are first set to 95, above the limit of 90, so only the values
    // named in a row can make a potion needed. The Max Potion rows show that one low energy is
    // enough, and that all seven are then filled.
    const char* all[] = {Constants::LIVINGROOM_ENERGY, Constants::KITCHENROOM_ENERGY,
                         Constants::BATHROOM_ENERGY,   Constants::BEDROOM_ENERGY,
                         Constants::GYMROOM_ENERGY,    Constants::PLAYGROUNDROOM_ENERGY,
                         Constants::STAGEROOM_ENERGY};
    const Case cases[] = {
        {&UIButtonHandler::OnButton_PotionHungry,
         Constants::POTION_HUNGRY,
         {{Constants::KITCHENROOM_ENERGY, 91}},
         "Please use your potion when your Lumi is really hungry.",
         {}},
        {&UIButtonHandler::OnButton_PotionHungry,
         Constants::POTION_HUNGRY,
         {{Constants::KITCHENROOM_ENERGY, 90}},
         "",
         {Constants::KITCHENROOM_ENERGY}},
        {&UIButtonHandler::OnButton_PotionEnergy,
         Constants::POTION_ENERGY,
         {{Constants::BEDROOM_ENERGY, 91}},
         "Please use your potion when your Lumi is really tired.",
         {}},
        {&UIButtonHandler::OnButton_PotionMax,
         Constants::POTION_MAX,
         {},
         "All your energies are full, use potion when you really need it",
         {}},
        {&UIButtonHandler::OnButton_PotionMax,
         Constants::POTION_MAX,
         {{Constants::STAGEROOM_ENERGY, 90}},
         "",
         {all, all + 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.potion) + " " + c.message);
        HudFixture f(300, 0, Constants::KITCHENROOM);
        for (const char* energy : all) Prefs::SetFloat(energy, 95);
        for (const auto& [energy, value] : c.energies) Prefs::SetFloat(energy, value);
        Prefs::SetInt(std::string(c.potion) + "unlocked", 1);
        // The potion was made owned behind the HUD's back, so the locks are brought up to date
        // before the press.
        f.hud().RemoveLocks();
        // Taken before the press, because the check below compares against it: XP must rise when
        // the potion is used and stay put when it is refused.
        const int xp = Prefs::GetInt(Constants::XP_LEVEL);
        (f.hud().*c.press)();
        // One second, enough for the energy to reach its final value if it is counted up over
        // several frames.
        f.t.Frames(60);
        const bool used = *c.message == 0;
        if (!used) {
            EXPECT_EQ(f.title(), c.message);
        }
        // Using a potion takes away its ownership, so it has to be bought again before the next
        // use.
        EXPECT_EQ(f.hud().IsBought(c.potion), !used);
        EXPECT_EQ(Prefs::GetInt(Constants::XP_LEVEL) > xp, used);
        for (const char* energy : c.filled) EXPECT_FLOAT_EQ(Prefs::GetFloat(energy), 100.0f) << energy;
    }
}

// Pressing a potion that is not owned leads to the purchase question and does not touch the
// energies. The rest checks that locks follow ownership and that the cabinet button both opens and
// closes.
TEST_F(UIButtonHandlerTest, AnUnownedPotionAsksToBeBoughtAndLocksShowOwnership) {
    HudFixture f(300, 0, Constants::KITCHENROOM);
    auto lock = [&](engine::GameObject* button) {
        return button->transform().Find("Lock")->gameObject().activeSelf();
    };
    EXPECT_TRUE(lock(f.hud().potionHungryButton));
    f.hud().OnButton_PotionHungry();
    EXPECT_EQ(f.title(), "Do you want to buy Hungry Potion for 250");
    // Called directly, past the price check, so the potion becomes owned although the fixture has
    // 0 coins. Only the Hungry Potion's lock may go; the Max Potion's must stay.
    f.hud().ItemPurchased(Constants::POTION_HUNGRY);
    EXPECT_FALSE(lock(f.hud().potionHungryButton));
    EXPECT_TRUE(lock(f.hud().potionMaxButton));
    // The price question is still open from the press above and is closed before the cabinet is
    // tried.
    f.hud().OnButton_PurchaseItemOK();
    f.hud().OnButton_PotionCabinet();
    EXPECT_TRUE(f.hud().isPotionCabinetOpen);
    EXPECT_TRUE(f.hud().potionCabinet->activeSelf());
    f.hud().OnButton_PotionCabinet();
    EXPECT_FALSE(f.hud().isPotionCabinetOpen);
}

}  // namespace
