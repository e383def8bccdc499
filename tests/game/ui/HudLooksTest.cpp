// What the HUD shows: pictures and prices in its questions, the free-coins offer when coins are short,
// one card on screen at a time, sizes a child can hit and a parent can read, store buttons per store,
// and gauges that never show a damaged saved energy.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/platform/services/fake/FakeServices.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Messages.h"
#include "game/ui/hud/PurchasePanel.h"
#include "tests/game/ui/HudButtonsTestFixture.h"

using game::Constants;
using game::UIButtonHandler;

namespace {

// A missing object counts as not shown. Checking the hierarchy also covers an object that is
// switched on itself but sits under a closed panel.
bool Shown(engine::GameObject* object) {
    return object && object->activeInHierarchy();
}

// Returns an empty name when the object, its Image or its sprite is missing, so a comparison fails
// with a readable message and no null is followed.
std::string SpriteOf(engine::GameObject* object) {
    auto* image = object ? object->GetComponent<engine::Image>() : nullptr;
    return image && image->sprite ? image->sprite->name : "";
}

// The optional texts use an empty string for "none" and must not be null, because the test reads
// their first character.
struct PanelLook {
    const char* what;
    int coins;
    std::function<void(UIButtonHandler&)> show;
    const char* title;
    const char* picture;  // empty: none shown
    const char* price;    // empty: no price shown
    bool offer;           // the free-coins button beside OK
};

// Compares title, picture, price and offer button for each kind of message. The amounts sit at the
// boundary: 999 coins are refused for one room, while 1000 are enough to buy another.
TEST(HudLooks, QuestionsAndRefusalsShowTheirPicturePriceAndOffer) {
    const PanelLook cases[] = {
        {"room question", 0, [](UIButtonHandler& h) { h.ShowItemPurchasePanel("PlaygroundRoom", true, ""); },
         "Do you want to buy Playground Room for 1000", "ui/hud/room_playground", "1000", false},
        {"short of coins", 999, [](UIButtonHandler& h) { h.Buy("GymRoom"); },
         "You do not have enough money to buy Gym Room", "ui/hud/room_gym", "", true},
        {"bought", 1000, [](UIButtonHandler& h) { h.Buy("StageRoom"); },
         "You successfully purchased Stage Room", "ui/hud/room_stage", "", false},
        {"too small", 0, [](UIButtonHandler& h) { h.OnButton_LoadLevel(Constants::GYMROOM); },
         UIButtonHandler::TOO_SMALL_MESSAGE.c_str(), game::PurchasePanel::TOO_SMALL_PICTURE, "", false},
        {"furniture short of coins", 0,
         [](UIButtonHandler& h) {
             // Passes an item's name together with a finished message. The panel is expected to
             // show that text with the picture for missing coins, and without the free-coins
             // button that a refused room gets.
             h.ShowItemPurchasePanel("Object02", false, game::Messages::Text("furniture.notEnoughCoins"));
         },
         "You dont have enough coins to buy this item.", game::PurchasePanel::NOT_ENOUGH_COINS_PICTURE, "",
         false},
        {"plain message", 0, [](UIButtonHandler& h) { h.ShowItemPurchasePanel("", false, "Wake me up"); },
         "Wake me up", "", "", false},
    };
    for (const PanelLook& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal for being too small needs a baby, so this row starts with 0 experience and
        // the others with 300.
        const bool baby = std::string(c.what) == "too small";
        test::HudRoom room(baby ? 0 : 300, c.coins);
        room.Load(Constants::LIVINGROOM);
        UIButtonHandler& hud = room.hud();
        c.show(hud);
        room.Frames(1);
        EXPECT_EQ(room.title(), c.title);
        engine::GameObject* picture = room.Find("purchaseItemPanelPicture");
        // Visibility is checked for every row, so a picture left on a plain message fails too. The
        // sprite's name is compared just where one is expected.
        EXPECT_EQ(Shown(picture), *c.picture != '\0');
        if (*c.picture) {
            EXPECT_EQ(SpriteOf(picture), c.picture);
        }
        EXPECT_EQ(Shown(room.Find("purchaseItemPanelPrice")), *c.price != '\0');
        if (*c.price) {
            EXPECT_EQ(hud.purchaseItemPanelPrice->text, c.price);
        }
        EXPECT_EQ(Shown(room.Find("purchaseItemPanelFreeCoinsButton")), c.offer);
    }
}

// Takes the free-coins button from a refusal to the offer: the refusal must close and the offer
// must open from one click.
TEST(HudLooks, TheOfferClosesTheRefusalAndOpensTheFreeCoins) {
    test::HudRoom room(300, 10);
    room.Load(Constants::LIVINGROOM);
    UIButtonHandler& hud = room.hud();
    // With 10 coins the purchase is refused, and that refusal is what brings up the offer button.
    hud.Buy("GymRoom");
    room.Frames(1);
    engine::Button* offer = room.ButtonNamed("purchaseItemPanelFreeCoinsButton");
    ASSERT_NE(offer, nullptr);
    offer->onClick.Invoke();
    room.Frames(1);
    EXPECT_FALSE(hud.isPurchaseItemPanelOpen);
    EXPECT_TRUE(hud.advertisementPanel->activeSelf());
    // A question afterwards has no offer left over.
    hud.ShowItemPurchasePanel("GymRoom", true, "");
    room.Frames(1);
    EXPECT_FALSE(Shown(room.Find("purchaseItemPanelFreeCoinsButton")));
}

// Names a panel and the calls that open it, open a second card above it and close that card again.
struct StackCase {
    const char* what;
    const char* scene;
    const char* parent;
    std::function<void(UIButtonHandler&)> openParent, openChild, closeChild;
};

// The lower panel must keep its open state while covered. Just its card is switched off, so
// closing the upper card can bring it back without opening the panel anew.
TEST(HudLooks, ACardOverAnotherHidesTheOneBelowUntilItCloses) {
    const StackCase cases[] = {
        {"exit over settings", Constants::LIVINGROOM, "settingsPanel",
         [](UIButtonHandler& h) { h.OnButton_Settings(); }, [](UIButtonHandler& h) { h.OnButton_Exit(); },
         [](UIButtonHandler& h) { h.OnButton_ExitNo(); }},
        {"info over settings", Constants::LIVINGROOM, "settingsPanel",
         [](UIButtonHandler& h) { h.OnButton_Settings(); }, [](UIButtonHandler& h) { h.OnButton_Info(); },
         [](UIButtonHandler& h) { h.OnButton_Info(); }},
        {"question over the cabinet", Constants::KITCHENROOM, "potionCabinet",
         [](UIButtonHandler& h) { h.OnButton_PotionCabinet(); },
         [](UIButtonHandler& h) { h.OnButton_PotionHungry(); },
         [](UIButtonHandler& h) { h.OnButton_PurchaseItemNO(); }},
    };
    for (const StackCase& c : cases) {
        SCOPED_TRACE(c.what);
        test::HudRoom room;
        room.Load(c.scene);
        UIButtonHandler& hud = room.hud();
        // The search for "Card" starts at the panel, because a search from the canvas would return
        // the first object of that name, whichever panel it belongs to.
        engine::GameObject* card =
            room.Find(c.parent) ? room.FindUnder(room.Find(c.parent)->transform(), "Card") : nullptr;
        ASSERT_NE(card, nullptr);
        c.openParent(hud);
        room.Seconds(0.3f);
        EXPECT_TRUE(card->activeInHierarchy());
        c.openChild(hud);
        room.Frames(1);
        EXPECT_TRUE(room.Find(c.parent)->activeSelf()) << "the panel below stays open";
        // Reads the card's own flag and not its visibility in the hierarchy, since the panel above
        // it in the tree is still active.
        EXPECT_FALSE(card->activeSelf()) << "its card is out of sight";
        c.closeChild(hud);
        room.Frames(1);
        EXPECT_TRUE(card->activeInHierarchy()) << "and comes back when the card above closes";
    }
}

// Every button of the HUD is big enough for a small finger and every text readable, in each kind of
// room (the kitchen adds the potion cabinet).
TEST(HudLooks, ButtonsAndTextsMeetTheMinimumSizes) {
    for (const char* scene : {Constants::LIVINGROOM, Constants::KITCHENROOM}) {
        SCOPED_TRACE(scene);
        test::HudRoom room;
        room.Load(scene);
        // Walks the tree with an explicit stack. Children are pushed without asking whether they
        // are active, so buttons and texts in closed panels are measured as well.
        std::vector<engine::Transform*> pending{&room.hud().gameObject().transform()};
        int buttons = 0;
        while (!pending.empty()) {
            engine::Transform* node = pending.back();
            pending.pop_back();
            for (engine::Transform* child : node->children()) pending.push_back(child);
            engine::GameObject& object = node->gameObject();
            // The coin counter is the wallet's plate (320 x 110), a wide target drawn by the wallet.
            if (object.GetComponent<engine::Button>() && object.name != "coinCounter") {
                ++buttons;
                const engine::Vector2 size = object.GetComponent<engine::RectTransform>()->size();
                EXPECT_GE(size.x, 150.0f) << object.name;
                EXPECT_GE(size.y, 150.0f) << object.name;
            }
            if (auto* text = object.GetComponent<engine::Text>()) {
                EXPECT_GE(text->fontSize, 40.0f) << object.name;
                // Best-fit text may shrink below its nominal size, so its lower limit has to meet
                // the same minimum of 40.
                if (text->bestFit) {
                    EXPECT_GE(text->minSize, 40.0f) << object.name;
                }
            }
        }
        // Without this count the test would pass on an empty or cut-off tree, where no size is
        // ever compared.
        EXPECT_GT(buttons, 20) << "the walk reached the panels' buttons too";
    }
}

// The expected addresses in the order of the calls; an empty list means that neither button may
// open anything.
struct StoreCase {
    const char* store;
    std::vector<std::string> opened;  // rate, then more apps
};

// Builds the HUD once per store and compares the complete list of opened addresses, so an extra or
// swapped link fails as well.
TEST(HudLooks, RateAndMoreAppsFollowTheBuildsStore) {
    const std::string details = "https://play.google.com/store/apps/details?id=";
    const std::string developer = "https://play.google.com/store/apps/developer?id=";
    const std::string amazon = "https://www.amazon.com/gp/mas/dl/android?p=";
    const StoreCase cases[] = {
        {"Google_Play", {details + "studio.lumi.mypet", developer + "Lumi+Toy+Studio"}},
        {"Amazon_Store", {amazon + "studio.lumi.mypet", amazon + "studio.lumi.mypet&showAll=1"}},
        {"App_Store", {}},
    };
    for (const StoreCase& c : cases) {
        SCOPED_TRACE(c.store);
        test::HudRoom room;
        room.settings =
            engine::Settings::Load(std::filesystem::path(LUMI_TEST_DATA_DIR).parent_path().parent_path() /
                                   "assets" / "settings.json");
        // The store and publisher are changed before the fake services are made and before Load,
        // so both the services and the HUD start from these values.
        room.settings.store.selected = c.store;
        room.settings.app.publisherName = "Lumi Toy Studio";
        engine::FakeServices fakes = engine::MakeFakeServices(room.settings);
        // Just the links and device services move into the room. The fakes object keeps its own
        // pointer to the link fake, through which the opened addresses are read later.
        room.services.links = std::move(fakes.services.links);
        room.services.device = std::move(fakes.services.device);
        room.Load(Constants::LIVINGROOM);
        UIButtonHandler& hud = room.hud();
        // The buttons ask a grown-up first (the hub's tests hold the lock); here the operations behind them.
        hud.OnButton_Rate();
        hud.OnButton_MoreApps();
        EXPECT_EQ(fakes.links->OpenedAddresses(), c.opened);
        EXPECT_EQ(hud.channelName, "Lumi+Toy+Studio") << "the field keeps the address-safe name";
    }
}

// A damaged or edited store may hold any number: the gauges show it clamped to 0..100.
TEST(HudLooks, GaugesShowSavedEnergiesClamped) {
    // Covers both sides of the range and the rounding between them: 250 shows as 100%, -40 as 0%,
    // and 37.5 is rounded up to 38%.
    const std::pair<float, const char*> cases[] = {{250.0f, "100%"}, {-40.0f, "0%"}, {37.5f, "38%"}};
    for (const auto& [saved, shown] : cases) {
        SCOPED_TRACE(shown);
        test::HudRoom room;
        // Saved before Load, so the gauge meets the damaged value when it starts.
        engine::Prefs::SetFloat(Constants::LIVINGROOM_ENERGY, saved);
        room.Load(Constants::LIVINGROOM);
        ASSERT_NE(room.hud().livingRoomButton, nullptr);
        // Searched below this one button, so that the percent text of another gauge cannot be
        // picked up.
        engine::GameObject* percent = room.FindUnder(room.hud().livingRoomButton->transform(), "Percent");
        ASSERT_NE(percent, nullptr);
        EXPECT_EQ(percent->GetComponent<engine::Text>()->text, shown);
        // An animation starts from the clamped value too: from 100 down by ten ends on 90.
        if (saved > 100.0f) {
            // Tells a clamped start from an unclamped one: 100 - 10 ends on 90%, whereas 250 - 10
            // = 240 would still be shown as 100%.
            room.hud().AddEnergy(Constants::LIVINGROOM_ENERGY, room.hud().livingRoomButton, -10.0f);
            room.Frames(1);
            // stoi stops at the percent sign, so the text can be compared as a number while the
            // countdown is still running.
            EXPECT_LE(std::stoi(percent->GetComponent<engine::Text>()->text), 100) << "counts down from 100";
            room.Seconds(0.5f);
            EXPECT_EQ(percent->GetComponent<engine::Text>()->text, "90%");
        }
    }
}

}  // namespace
