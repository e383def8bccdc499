// The fart, free-coins and furniture buttons of the room HUD.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/platform/services/desktop/SimulatedAdNetwork.h"
#include "game/characters/Character.h"
#include "game/characters/CharacterBaby.h"
#include "game/progression/Wallet.h"
#include "game/services/AdsManager.h"
#include "game/ui/furniture/FurnitureUtils.h"
#include "game/ui/hud/AdvertisementPanel.h"
#include "tests/game/ui/HudButtonsTestFixture.h"

using engine::AdCallKind;
using engine::AdEventType;
using engine::Prefs;
using game::AdsManager;
using game::Constants;
using game::UIButtonHandler;

namespace {

// The state of the pet the saved experience puts on screen.
std::string PetState(int xp) {
    // Both ages are reached through the shared controller base. The cast on the first branch gives
    // the conditional a common type, to which the baby pointer then converts by itself.
    const game::CharacterController* pet =
        xp >= Constants::GROWNUP_LEVEL_THRESHOLD
            ? static_cast<game::CharacterController*>(game::Character::instance)
            : game::CharacterBaby::instance;
    // Layer 0 of the animator holds the state that the tests compare with names such as FART and
    // HAPPINES.
    return pet->anim->CurrentStateName(0);
}

// Runs both ages awake and asleep. A sleeping pet must answer with the wake-up message and stay
// out of the FART state, and an awake one must do the reverse, so message and farts are opposites
// in each row.
TEST(HudButtonsFart, AsleepAsksToWakeUpAwakeThePetOnScreenBreaksWind) {
    struct Case {
        int xp;
        int sleeping;
        bool message;
        bool farts;
    };
    const Case cases[] = {
        {300, 1, true, false}, {300, 0, false, true}, {0, 1, true, false}, {0, 0, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("xp " + std::to_string(c.xp) + " sleeping " + std::to_string(c.sleeping));
        test::HudRoom room(c.xp);
        // Written before Load, so the sleeping flag is already in the store when the room's
        // components start.
        Prefs::SetInt(Constants::IS_SLEEPING, c.sleeping);
        room.Load(Constants::LIVINGROOM);
        room.Seconds(0.5f);
        room.ButtonNamed("buttonFart")->onClick.Invoke();
        // The press is followed by two frames before anything is read, which gives the animator
        // time to enter its new state.
        room.Frames(2);
        EXPECT_EQ(room.hud().isPurchaseItemPanelOpen, c.message);
        if (c.message) {
            EXPECT_EQ(room.title(), UIButtonHandler::WAKE_ME_UP);
        }
        // Comparing two bools checks both directions: with farts false the test fails if the pet
        // is in FART, and with farts true it fails if the pet is in any other state.
        EXPECT_EQ(PetState(c.xp) == Constants::FART, c.farts);
    }
}

// Opens the offer with its button and declines it. The panel's own flag is read right after the
// click, with no frame in between, so opening has to happen inside the handler.
TEST(HudButtonsFreeCoins, TheOfferOpensAndNoClosesIt) {
    test::HudRoom room;
    room.Load(Constants::LIVINGROOM);
    room.ButtonNamed("buttonFreeCoins")->onClick.Invoke();
    engine::GameObject* offer = room.hud().advertisementPanel;
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_EQ(room.Find("advertisementPanelTitle")->GetComponent<engine::Text>()->text,
              game::AdvertisementPanel::OFFER);
    room.Seconds(0.3f);
    room.ButtonNamed("buttonAdsNo")->onClick.Invoke();
    room.Seconds(0.3f);
    EXPECT_FALSE(offer->activeInHierarchy());
    // Declining must not raise the message panel, which is what the offer uses when no video is
    // available.
    EXPECT_FALSE(room.hud().isPurchaseItemPanelOpen);
}

// Follows the path from the coin counter to the balance panel and on to the offer, then checks
// that a quick open and close leaves nothing on screen.
TEST(HudButtonsFreeCoins, TappingTheCoinsShowsTheBalanceAndLeadsToTheOffer) {
    // The balance of 75 differs from the fixture's default of 0, so the text "75" below can come
    // only from the saved coins.
    test::HudRoom room(300, 75);
    room.Load(Constants::LIVINGROOM);
    room.ButtonNamed("coinCounter")->onClick.Invoke();
    EXPECT_TRUE(room.hud().coinsAdsPanel->activeSelf());
    EXPECT_EQ(room.Find("coinAdsText")->GetComponent<engine::Text>()->text, "75");
    room.Seconds(0.3f);
    room.ButtonNamed("buttonCoinsAdsFreeCoins")->onClick.Invoke();
    // No frame runs between the click and these two checks: the balance panel must give way to the
    // offer within the same call.
    EXPECT_FALSE(room.hud().coinsAdsPanel->activeSelf());
    EXPECT_TRUE(room.hud().advertisementPanel->activeSelf());
    room.ButtonNamed("buttonAdsNo")->onClick.Invoke();
    // Opening and closing without a frame in between is the hard case for an animated panel,
    // because the close arrives before the opening has been drawn. After 0.3 seconds it must still
    // have ended closed.
    room.hud().ActivateCoinAdsPanel(true);
    room.hud().ActivateCoinAdsPanel(false);
    room.Seconds(0.3f);
    EXPECT_FALSE(room.hud().coinsAdsPanel->activeInHierarchy());
    EXPECT_FALSE(room.hud().advertisementPanel->activeInHierarchy());
}

// Each row sets which networks have a video ready and how many shows each should receive. With
// both ready, the secondary gets one call and the primary none; with neither ready, no call is
// made and the message panel explains why.
TEST(HudButtonsFreeCoins, YesPrefersTheSecondaryNetworkThenThePrimaryElseSaysSo) {
    struct Case {
        bool secondaryReady;
        bool primaryReady;
        int secondaryShows;
        int primaryShows;
    };
    const Case cases[] = {{true, true, 1, 0}, {false, true, 0, 1}, {false, false, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.secondaryReady) + std::to_string(c.primaryReady));
        test::HudRoom room;
        auto [primary, secondary] = room.FakeAds();
        room.Load(Constants::LIVINGROOM);
        // Readiness is set after Load, so the choice has to be made from the state at the time of
        // the Yes press and not from the state at start.
        primary->SetRewardedVideoReady(c.primaryReady);
        secondary->SetRewardedVideoReady(c.secondaryReady);
        room.hud().OnButton_FreeCoins();
        room.ButtonNamed("buttonAdsYes")->onClick.Invoke();
        EXPECT_EQ(secondary->Count(AdCallKind::ShowRewardedVideo), static_cast<size_t>(c.secondaryShows));
        EXPECT_EQ(primary->Count(AdCallKind::ShowRewardedVideo), static_cast<size_t>(c.primaryShows));
        // For the row without a ready video 0 + 0 == 0 makes this true, and the message panel is
        // expected. In the other two rows the sum is 1 and the panel must stay shut.
        const bool none = c.secondaryShows + c.primaryShows == 0;
        EXPECT_EQ(room.hud().isPurchaseItemPanelOpen, none);
        if (none) {
            EXPECT_EQ(room.title(), AdsManager::NO_ADS_MESSAGE);
        }
        room.Seconds(0.3f);
        EXPECT_FALSE(room.hud().advertisementPanel->activeSelf()) << "the offer closes either way";
        // The fakes record the show call, but no rewarded event is posted here, so asking for a
        // video must leave the balance at 0.
        EXPECT_EQ(Prefs::GetInt(Constants::COINS), 0);
    }
}

// Separates the two halves of a payment: pumping the services delivers the network's event, and
// the next engine frame adds the coins. Repeated events before that frame must collapse into one
// payment.
TEST(HudButtonsFreeCoins, RewardedEventsPayOnceInTheNextFrameAndTheNextVideoIsRequested) {
    test::HudRoom room(300, 40);
    auto [primary, secondary] = room.FakeAds();
    room.Load(Constants::LIVINGROOM);
    // Taken as a baseline after the room has started, so the later check counts just the request
    // that follows the watched video.
    const size_t loads = primary->Count(AdCallKind::LoadRewardedVideo);
    EXPECT_GE(loads, 1u) << "a rewarded video is requested at start";
    secondary->Post({AdEventType::RewardedVideoRewarded, "placement", ""});
    secondary->Post({AdEventType::RewardedVideoRewarded, "placement", ""});
    // Pumps the services without running an engine frame, which room.Frames would do as well. This
    // leaves a moment between callback and payment in which the balance can be read.
    room.services.Pump(test::TestEngine::FRAME);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 40) << "the network's callback pays nothing itself";
    // Runs the components alone, without another pump. The pending reward is paid here once: 40 +
    // 100 = 140, where paying per event would give 240.
    room.t.Frames(1);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 140);
    EXPECT_EQ(game::Wallet::instance->coinText->text, "140");
    EXPECT_EQ(game::Wallet::instance->coinAdsText->text, "140") << "the coins panel's counter too";
    room.Frames(5);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 140) << "two events before the frame pay once";

    // The second reward comes from the other network and is followed by its closed event. One
    // frame must deliver both and pay, 140 + 100 = 240, and the pair must lead to exactly one more
    // load request.
    primary->Post({AdEventType::RewardedVideoRewarded, "", ""});
    primary->Post({AdEventType::RewardedVideoClosed, "", ""});
    room.Frames(1);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 240);
    EXPECT_EQ(primary->Count(AdCallKind::LoadRewardedVideo), loads + 1);
    // The last recorded call must carry the rewarded unit id that the fixture put into the
    // settings.
    EXPECT_EQ(primary->Calls().back().argument, "rewarded-unit");
}

// Runs the whole reward path with the simulated network in place of a scripted fake, from
// automatic loading through the showing of the video to the payment.
TEST(HudButtonsFreeCoins, AWatchedSimulatedVideoPaysOneHundredCoinsInTheNextFrame) {
    test::HudRoom room(300, 0);
    engine::SimulatedAdNetwork::Options options;
    options.role = "secondary";
    options.simulation = {true, 1.0, 0.5, 1.0};
    options.autoLoadRewardedVideo = true;
    // A constant draw takes chance out of the simulation, so each run goes the same way.
    options.draw = [] { return 0.0; };
    auto network = std::make_unique<engine::SimulatedAdNetwork>(options);
    // The raw pointer is taken before the move, because afterwards the room's services own the
    // network and the unique_ptr here is empty.
    engine::SimulatedAdNetwork* video = network.get();
    room.services.secondaryAds = std::move(network);
    room.Load(Constants::LIVINGROOM);
    // Gives the automatic load time to finish. The assertion after it stops the test early if no
    // video is ready, since the Yes button would then take the refusal path.
    room.Seconds(1.0f);
    ASSERT_TRUE(video->IsRewardedVideoReady());
    room.hud().OnButton_FreeCoins();
    room.ButtonNamed("buttonAdsYes")->onClick.Invoke();
    ASSERT_NE(video->HouseAd(), nullptr) << "the video shows";
    // The engine frame comes before the pump on purpose. The loop then ends directly after the
    // pump that raised shouldRewardUser, before any component has had a frame to pay. In the
    // opposite order the coins would already be there when the check for 0 runs. The limit of 200
    // frames keeps a video that does not finish from hanging the test.
    int frames = 0;
    while (!AdsManager::instance->shouldRewardUser && frames++ < 200) {
        room.t.Frames(1);
        room.services.Pump(test::TestEngine::FRAME);
    }
    ASSERT_TRUE(AdsManager::instance->shouldRewardUser) << "the video ran to its end";
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), 0);
    room.t.Frames(1);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), AdsManager::FREE_COINS);
    // Closing the finished ad and running more frames must not pay a second time.
    EXPECT_TRUE(video->CloseHouseAd());
    room.Frames(3);
    EXPECT_EQ(Prefs::GetInt(Constants::COINS), AdsManager::FREE_COINS);
}

// Makes the same choice by experience as PetState, but returns the object itself, so its active
// flag can be checked while the pet is hidden.
engine::GameObject& Pet(int xp) {
    return xp < Constants::GROWNUP_LEVEL_THRESHOLD ? game::CharacterBaby::instance->gameObject()
                                                   : game::Character::instance->gameObject();
}

// Opens and closes the window once per row. While it is open the HUD's buttons are off and the pet
// is hidden, except in the bedroom, where it stays visible. Closing must restore both.
TEST(HudButtonsFurniture, TheWindowTakesOverTheScreenAndHidesThePetOutsideTheBedroom) {
    struct Case {
        const char* room;
        int xp;
        bool petHidden;
    };
    const Case cases[] = {{Constants::LIVINGROOM, 300, true},
                          {Constants::LIVINGROOM, 0, true},
                          {Constants::BEDROOM, 300, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " xp " + std::to_string(c.xp));
        test::HudRoom room(c.xp, 10);
        room.Load(c.room);
        UIButtonHandler& hud = room.hud();
        // Preset to true so that the check for false below proves that opening the window clears a
        // leftover purchase flag.
        hud.isAnythingBought = true;
        Prefs::SetInt(Constants::COINS, 1234);  // changed behind the window's back
        room.ButtonNamed("furnitureButton")->onClick.Invoke();
        EXPECT_TRUE(hud.isFurnitureUpgradeWindowOpen);
        EXPECT_FALSE(hud.isAnythingBought);
        EXPECT_TRUE(hud.furnitureUpgradeWindowPanel->activeSelf());
        EXPECT_FALSE(hud.UIButtons_Panel->activeSelf());
        EXPECT_EQ(Pet(c.xp).activeSelf(), !c.petHidden);
        auto* window = game::FurnitureUtils::instance;
        // The room started with 10 coins, so "1234" shows that the window reads the store each
        // time it opens and does not keep the earlier balance.
        EXPECT_EQ(window->coinText->text, "1234");
        room.Frames(1);
        std::string whyNot;
        // CanPress is asserted before Press so that a blocked back button fails with its reason in
        // whyNot and not through the later state checks.
        ASSERT_TRUE(window->backButton->CanPress(&whyNot)) << whyNot;
        window->backButton->Press();
        EXPECT_FALSE(hud.isFurnitureUpgradeWindowOpen);
        EXPECT_FALSE(hud.furnitureUpgradeWindowPanel->activeSelf());
        EXPECT_TRUE(hud.UIButtons_Panel->activeSelf());
        EXPECT_TRUE(Pet(c.xp).activeSelf());
    }
}

// The happy reaction needs all three conditions: something was bought, the room is not the
// bedroom, and the pet is awake. Each row after the first breaks one of them.
TEST(HudButtonsFurniture, ClosingAfterAPurchaseMakesTheGrownUpHappyOutsideTheBedroom) {
    struct Case {
        const char* room;
        bool bought;
        int sleeping;
        bool happy;
        bool petShown;
    };
    const Case cases[] = {
        {Constants::LIVINGROOM, true, 0, true, true},
        {Constants::LIVINGROOM, false, 0, false, true},
        {Constants::BEDROOM, true, 0, false, true},
        {Constants::LIVINGROOM, true, 1, false, false},  // the sleeping pet stays in its bed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.room) + " bought " + std::to_string(c.bought) + " sleeping " +
                     std::to_string(c.sleeping));
        test::HudRoom room;
        Prefs::SetInt(Constants::IS_SLEEPING, c.sleeping);
        room.Load(c.room);
        room.Seconds(0.5f);
        UIButtonHandler& hud = room.hud();
        hud.OnButton_FurnitureUpgrade();
        // Has to come after the opening call, because opening resets this flag; set any earlier,
        // the purchase would be lost.
        hud.isAnythingBought = c.bought;  // as a purchase in the window does
        // The same handler toggles the window: the first call opened it and this one closes it,
        // which is where the purchase flag is acted on.
        hud.OnButton_FurnitureUpgrade();
        room.Frames(2);
        // Passing the threshold itself satisfies the >= in PetState, so the grown-up is read
        // without repeating the fixture's default experience.
        EXPECT_EQ(PetState(Constants::GROWNUP_LEVEL_THRESHOLD) == Constants::HAPPINES, c.happy);
        EXPECT_EQ(game::Character::instance->gameObject().activeSelf(), c.petShown);
    }
}

TEST(HudButtonsFurniture, TheWindowStaysShutWhileSettingsAreOpenAndThePlaygroundHasNoButton) {
    {
        // The inner block destroys this room before the playground is built. Both reach their HUD
        // through the same static instance, so they should not be alive together.
        test::HudRoom living;
        living.Load(Constants::LIVINGROOM);
        EXPECT_TRUE(living.hud().furnitureButton->activeSelf());
        living.hud().OnButton_Settings();
        // With the settings open this call must change nothing at all: the flag, the panel and the
        // HUD's buttons are each checked, since a partial refusal could leave the screen without
        // buttons.
        living.hud().OnButton_FurnitureUpgrade();
        EXPECT_FALSE(living.hud().isFurnitureUpgradeWindowOpen);
        EXPECT_FALSE(living.hud().furnitureUpgradeWindowPanel->activeSelf());
        EXPECT_TRUE(living.hud().UIButtons_Panel->activeSelf());
    }
    test::HudRoom playground;
    playground.Load(Constants::PLAYGROUNDROOM);
    EXPECT_FALSE(playground.hud().furnitureButton->activeSelf());
}

}  // namespace
