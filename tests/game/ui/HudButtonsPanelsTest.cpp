// The HUD's panels pop in and out on their triggers while their flags change at once, and the settings
// button refuses to open while something else has the player's attention.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/rooms/bathroom/BathRoom.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/hud/AdvertisementPanel.h"
#include "tests/game/ui/HudButtonsTestFixture.h"

using game::Constants;
using game::SlidingPanel;
using game::UIButtonHandler;

namespace {

// One row per panel, so that a single test body can drive panels that are opened and closed
// through different calls.
struct PanelCase {
    const char* panel;
    const char* button;  // a button on the panel
    std::function<void(UIButtonHandler&)> open, close;
    // A pointer to member, resolved against the current room's handler as hud.*flag. It can be
    // stored in a constant table although each case builds a new HUD.
    bool UIButtonHandler::*flag;  // null: the panel has no flag
};

// Settings and cabinet list the same handler twice because it toggles. The message panel has
// separate calls for showing and for OK.
const PanelCase PANELS[] = {
    {"settingsPanel", "soundButton", [](UIButtonHandler& h) { h.OnButton_Settings(); },
     [](UIButtonHandler& h) { h.OnButton_Settings(); }, &UIButtonHandler::isSettingsOpen},
    {"purchaseItemPanel", "purchaseItemPanelOkButton",
     [](UIButtonHandler& h) { h.ShowItemPurchasePanel("", false, "Hello"); },
     [](UIButtonHandler& h) { h.OnButton_PurchaseItemOK(); }, &UIButtonHandler::isPurchaseItemPanelOpen},
    {"potionCabinet", "potionHungryButton", [](UIButtonHandler& h) { h.OnButton_PotionCabinet(); },
     [](UIButtonHandler& h) { h.OnButton_PotionCabinet(); }, &UIButtonHandler::isPotionCabinetOpen},
    {"advertisementPanel", "buttonAdsNo", [](UIButtonHandler& h) { h.OnButton_FreeCoins(); },
     [](UIButtonHandler& h) {
         // The offer is closed by the component on its own panel, not by the HUD's handler, so the
         // lambda fetches that component first.
         h.advertisementPanel->GetComponent<game::AdvertisementPanel>()->OnButton_No();
     },
     nullptr},
};

// Walks each panel through Opening, Open, Closing and Closed. Flags and the panel's active state
// must switch inside the call, while the card's animation follows over the next frames.
TEST(HudButtonsPanels, PanelsPopInAndOutAndEndInTheirState) {
    for (const PanelCase& c : PANELS) {
        SCOPED_TRACE(c.panel);
        test::HudRoom room;
        // The kitchen is used for all rows because it is the room that also has the potion
        // cabinet.
        room.Load(Constants::KITCHENROOM);
        UIButtonHandler& hud = room.hud();
        engine::GameObject* panel = room.Find(c.panel);
        ASSERT_NE(panel, nullptr);
        auto* sliding = panel->GetComponent<SlidingPanel>();
        ASSERT_NE(sliding, nullptr);
        // Looked up while the panel is still closed, which works because Find also visits inactive
        // objects. The pointer is kept because the card sits under another parent while it closes.
        engine::Button* button = room.ButtonNamed(c.button);
        ASSERT_NE(button, nullptr);

        c.open(hud);
        if (c.flag) {
            EXPECT_TRUE(hud.*c.flag) << "the flag changes with the trigger";
        }
        EXPECT_TRUE(panel->activeSelf());
        room.Frames(1);
        EXPECT_EQ(sliding->CurrentStateName(0), "Opening");
        // After one frame the card must still be smaller than full size, which shows that it grows
        // in and does not simply appear.
        EXPECT_LT(sliding->card->localScale.x, 1.0f);
        std::string whyNot;
        EXPECT_TRUE(button->CanPress(&whyNot)) << "pressable while it pops in: " << whyNot;
        room.Seconds(0.3f);
        EXPECT_EQ(sliding->CurrentStateName(0), "Open");
        EXPECT_NEAR(sliding->card->localScale.x, 1.0f, 1e-4f);
        EXPECT_NEAR(sliding->dim->color.a, SlidingPanel::DIM_ALPHA, 1e-4f);

        c.close(hud);
        if (c.flag) {
            EXPECT_FALSE(hud.*c.flag);
        }
        EXPECT_FALSE(panel->activeSelf()) << "closed at once; only its picture leaves";
        room.Frames(1);
        EXPECT_EQ(sliding->CurrentStateName(0), "Closing");
        // The panel itself is already inactive, and an inactive parent would hide the card. The
        // separate closing layer must therefore be active to keep the leaving card visible.
        EXPECT_TRUE(sliding->closingLayer->activeInHierarchy());
        EXPECT_FALSE(button->CanPress(nullptr)) << "a leaving panel takes no presses";
        room.Seconds(0.3f);
        EXPECT_EQ(sliding->CurrentStateName(0), "Closed");
        EXPECT_FALSE(sliding->closingLayer->activeSelf());
        // If the card stayed in the closing layer, the next opening would activate a panel without
        // its content.
        EXPECT_EQ(sliding->card->parent(), &panel->transform()) << "the card is back in its panel";
        EXPECT_FALSE(button->gameObject().activeInHierarchy());
    }
}

// Reverses the animation halfway. The card is in the closing layer at that moment, so reopening
// has to bring it back as well as restore its size and state.
TEST(HudButtonsPanels, ReopeningWhileClosingEndsOpen) {
    test::HudRoom room;
    room.Load(Constants::LIVINGROOM);
    UIButtonHandler& hud = room.hud();
    auto* sliding = hud.settingsPanel->GetComponent<SlidingPanel>();
    hud.OnButton_Settings();
    room.Seconds(0.3f);
    hud.OnButton_Settings();
    room.Frames(3);
    // An assertion and not an expectation: if the panel had already reached Closed after three
    // frames, the rest would test an ordinary opening.
    ASSERT_EQ(sliding->CurrentStateName(0), "Closing");
    hud.OnButton_Settings();
    room.Seconds(0.5f);
    EXPECT_TRUE(hud.isSettingsOpen);
    EXPECT_EQ(sliding->CurrentStateName(0), "Open");
    EXPECT_NEAR(sliding->card->localScale.x, 1.0f, 1e-4f);
    EXPECT_EQ(sliding->card->parent(), &hud.settingsPanel->transform());
    EXPECT_FALSE(sliding->closingLayer->activeSelf());
    // A button on the returned card must accept presses again, as it was blocked while the panel
    // was leaving.
    EXPECT_TRUE(room.ButtonNamed("soundButton")->CanPress(nullptr));
}

// Each row puts the room into one situation and then presses settings once. The rows with nothing
// going on and with brushing must open, which keeps a handler that refuses everything from
// passing.
TEST(HudButtonsPanels, SettingsRefuseWhileSomethingElseIsGoingOn) {
    struct Case {
        const char* name;
        const char* room;
        std::function<void(test::HudRoom&)> before;
        bool opens;
    };
    const Case cases[] = {
        {"shower running", Constants::BATHROOM,
         [](test::HudRoom&) { game::BathRoom::instance->isInShower = true; }, false},
        // Only the shower blocks: brushing or the toilet leave the settings alone.
        {"brushing", Constants::BATHROOM, [](test::HudRoom&) { game::BathRoom::instance->isBrushing = true; },
         true},
        {"microphone recording", Constants::LIVINGROOM,
         [](test::HudRoom& r) { r.hud().isMicrophoneEnabled = true; }, false},
        {"furniture window", Constants::LIVINGROOM,
         [](test::HudRoom& r) { r.hud().OnButton_FurnitureUpgrade(); }, false},
        {"potion cabinet", Constants::KITCHENROOM, [](test::HudRoom& r) { r.hud().OnButton_PotionCabinet(); },
         false},
        {"nothing", Constants::BATHROOM, [](test::HudRoom&) {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::HudRoom room;
        room.Load(c.room);
        // Runs after Load because the lambdas reach into the HUD and the bathroom through
        // instances that the loaded room provides.
        c.before(room);
        room.hud().OnButton_Settings();
        room.Seconds(0.3f);
        // The flag and the panel are compared with the same expected value, so a refusal that
        // changes just one of them fails.
        EXPECT_EQ(room.hud().isSettingsOpen, c.opens);
        EXPECT_EQ(room.hud().settingsPanel->activeSelf(), c.opens);
    }
}

}  // namespace
