#include "game/ui/HudBuilder.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/Constants.h"
#include "game/progression/Wallet.h"
#include "game/progression/XpLevel.h"
#include "game/ui/hud/AdvertisementPanel.h"
#include "game/ui/CoinPlate.h"
#include "game/ui/FurnitureWindow.h"
#include "game/ui/SlidingPanel.h"
#include "game/ui/XpHudBuilder.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;
using C = Constants;

namespace {

constexpr Color INK = Color::Hex(0x3A2E4F);
constexpr float STRIP_HEIGHT = 330.0f;
constexpr Vector2 ROOM_BUTTON{190, 190};
constexpr float ROOM_GAP = 230.0f;
constexpr Vector2 GAUGE{180, 44};
constexpr Vector2 HUD_BUTTON{150, 150};
constexpr Vector2 PANEL{860, 1000};

engine::SpritePtr Art(const std::string& path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, float size, Anchors anchors,
                    Vector2 box, Vector2 position, Color color = Color::White(), float outline = 4) {
    auto& label =
        engine::ui::CreateText(parent, std::move(name), std::move(text), size, anchors, box, position, color);
    label.outlineWidth = outline;
    label.raycastTarget = false;
    return label;
}

// A round room button with its gauge underneath and, for the rooms for sale, a lock.
GameObject& RoomButton(GameObject& content, UIButtonHandler& hud, int index, const char* name,
                       const char* scene, const char* icon, bool forSale) {
    auto& button = engine::ui::CreateButton(content, name, Art(std::string("ui/hud/") + icon),
                                            Anchors::Left(), ROOM_BUTTON, {40 + index * ROOM_GAP, 30},
                                            [&hud, scene] { hud.OnButton_LoadLevel(scene); });
    GameObject& object = button.gameObject();
    auto& gauge = engine::ui::CreateImage(object, "Gauge", Art("ui/hud/gauge_back"), Anchors::Bottom(), GAUGE,
                                          {0, -GAUGE.y - 10});
    auto& fill = engine::ui::CreateImage(gauge.gameObject(), "Fill", Art("ui/hud/gauge_fill"),
                                         Anchors::Stretch(), {-8, -8});
    fill.type = engine::ImageType::Filled;
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.raycastTarget = false;
    gauge.raycastTarget = false;
    Label(object, "Percent", "50%", 34, Anchors::Bottom(), GAUGE, {0, -GAUGE.y - 10});
    if (forSale)
        engine::ui::CreateImage(object, "Lock", Art("ui/hud/lock"), Anchors::Center(), {110, 110}, {0, 0})
            .raycastTarget = false;
    return object;
}

void AddRoomStrip(GameObject& canvas, UIButtonHandler& hud) {
    engine::ui::CreateImage(canvas, "RoomStrip", Art("ui/hud/room_strip"), Anchors::StretchBottom(),
                            {0, STRIP_HEIGHT}, {0, 0});
    struct Room {
        GameObject* UIButtonHandler::*field;
        const char* name;
        const char* scene;
        const char* icon;
        bool forSale;
    };
    const Room rooms[] = {
        {&UIButtonHandler::livingRoomButton, "livingRoomButton", C::LIVINGROOM, "room_living", false},
        {&UIButtonHandler::kitchenRoomButton, "kitchenRoomButton", C::KITCHENROOM, "room_kitchen", false},
        {&UIButtonHandler::bathRoomButton, "bathRoomButton", C::BATHROOM, "room_bathroom", false},
        {&UIButtonHandler::bedRoomButton, "bedRoomButton", C::BEDROOM, "room_bedroom", false},
        {&UIButtonHandler::gymRoomButton, "gymRoomButton", C::GYMROOM, "room_gym", true},
        {&UIButtonHandler::playgroundRoomButton, "playgroundRoomButton", C::PLAYGROUNDROOM, "room_playground",
         true},
        {&UIButtonHandler::stageRoomButton, "stageRoomButton", C::STAGEROOM, "room_stage", true},
    };
    const int count = static_cast<int>(std::size(rooms));
    auto& scroll = engine::ui::CreateScrollView(
        canvas, "RoomScroll", Anchors::StretchBottom(), {0, STRIP_HEIGHT}, {0, 0}, true,
        {80 + count * ROOM_GAP - (ROOM_GAP - ROOM_BUTTON.x), STRIP_HEIGHT});
    GameObject& content = scroll.content->gameObject();
    hud.scrollRectContent = scroll.content.get();
    for (int i = 0; i < count; ++i)
        hud.*(rooms[i].field) =
            &RoomButton(content, hud, i, rooms[i].name, rooms[i].scene, rooms[i].icon, rooms[i].forSale);
}

void AddTopBar(GameObject& canvas, UIButtonHandler& hud) {
    engine::ui::CreateImage(canvas, "TopBar", Art("ui/hud/top_bar"), Anchors::StretchTop(), {0, 220}, {0, 0});
    Wallet::CreateCounter(canvas, Anchors::TopLeft(), {24, -30});
    auto& xp = engine::ui::CreateImage(canvas, "XpBar", Art("ui/hud/xp_bar_back"), Anchors::Top(), {340, 70},
                                       {80, -70});
    auto& xpFill = engine::ui::CreateImage(xp.gameObject(), "Fill", Art("ui/hud/xp_bar_fill"),
                                           Anchors::Stretch(), {-10, -10});
    xpFill.type = engine::ImageType::Filled;
    xpFill.fillMethod = engine::FillMethod::Horizontal;
    xpFill.fillAmount = XpLevel::ProgressOf(XpLevel::Points());
    hud.imageXpBarFill = &xpFill;
    auto& star = engine::ui::CreateImage(xp.gameObject(), "LevelStar", Art("ui/hud/level_star"),
                                         Anchors::Left(), {120, 120}, {-60, 0});
    const std::string level = std::to_string(XpLevel::LevelOf(XpLevel::Points()));
    hud.textXpLevel =
        &Label(star.gameObject(), "LevelText", level, 48, Anchors::Center(), {120, 120}, {0, 0});
    engine::ui::CreateButton(canvas, "buttonSettings", Art("ui/hud/settings"), Anchors::TopRight(),
                             HUD_BUTTON, {-24, -30}, [&hud] { hud.OnButton_Settings(); });
    engine::ui::CreateButton(canvas, "buttonLevels", Art("ui/hud/levels"), Anchors::TopRight(), HUD_BUTTON,
                             {-24, -200}, [&hud] { hud.OnButton_Levels(); });
}

// A centred card with a title over a dimmed screen; hidden until its open trigger pops it in.
GameObject& Panel(GameObject& canvas, std::string name, std::string title, Vector2 size = PANEL,
                  const char* openTrigger = SlidingPanel::OPEN,
                  const char* closeTrigger = SlidingPanel::CLOSE) {
    GameObject& panel =
        engine::ui::CreateRect(canvas, std::move(name), Anchors::Stretch(), {0, 0}).gameObject();
    auto& dim = engine::ui::CreateImage(panel, "Dim", nullptr, Anchors::Stretch(), {0, 0}, {0, 0},
                                        Color{0, 0, 0, SlidingPanel::DIM_ALPHA});
    auto& card =
        engine::ui::CreateImage(panel, "Card", Art("ui/panels/panel_large"), Anchors::Center(), size, {0, 0});
    engine::Text& heading = engine::ui::CreateText(card.gameObject(), panel.name + "Title", std::move(title),
                                                   64, Anchors::Top(), {size.x - 120, 300}, {0, -60}, INK);
    heading.raycastTarget = false;
    panel.SetActive(false);
    SlidingPanel::Attach(panel, dim, card.transform(), openTrigger, closeTrigger);
    return panel;
}

GameObject& CardOf(GameObject& panel) {
    return panel.transform().Find("Card")->gameObject();
}

void AddSettingsPanels(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& settings = Panel(canvas, "settingsPanel", "Settings", PANEL, SlidingPanel::OPEN_PANEL,
                                 SlidingPanel::CLOSE_PANEL);
    GameObject& card = CardOf(settings);
    struct Entry {
        const char* name;
        const char* icon;
        Vector2 position;
        void (UIButtonHandler::*action)();
    };
    const Entry entries[] = {
        {"buttonSound", "sound_on", {-200, 80}, &UIButtonHandler::OnButton_Sound},
        {"buttonMusic", "music_on", {0, 80}, &UIButtonHandler::OnButton_Music},
        {"buttonRate", "rate", {200, 80}, &UIButtonHandler::OnButton_Rate},
        {"buttonMoreApps", "more_apps", {-200, -160}, &UIButtonHandler::OnButton_MoreApps},
        {"buttonInfo", "info", {0, -160}, &UIButtonHandler::OnButton_Info},
        {"buttonExit", "exit", {200, -160}, &UIButtonHandler::OnButton_Exit},
    };
    for (const Entry& entry : entries) {
        auto& button = engine::ui::CreateButton(card, entry.name, Art(std::string("ui/hud/") + entry.icon),
                                                Anchors::Center(), {170, 170}, entry.position,
                                                [&hud, action = entry.action] { (hud.*action)(); });
        if (std::string(entry.name) == "buttonSound") hud.buttonSound = &button.gameObject();
        if (std::string(entry.name) == "buttonMusic") hud.buttonMusic = &button.gameObject();
    }
    engine::ui::CreateButton(card, "buttonCloseSettings", Art("ui/hud/close"), Anchors::TopRight(),
                             {120, 120}, {20, 20}, [&hud] { hud.OnButton_Settings(); });
    hud.settingsPanel = &settings;

    GameObject& info = Panel(canvas, "infoPanel", "My Pet Lumi\nLook after Lumi in every room!", {820, 700},
                             SlidingPanel::OPEN_PANEL, SlidingPanel::CLOSE_PANEL);
    engine::ui::CreateButton(CardOf(info), "buttonPrivacyPolicy", Art("ui/hud/privacy"), Anchors::Bottom(),
                             {170, 170}, {-120, 60}, [&hud] { hud.OnButton_PrivacyPolicy(); });
    engine::ui::CreateButton(CardOf(info), "buttonCloseInfo", Art("ui/hud/back"), Anchors::Bottom(),
                             {170, 170}, {120, 60}, [&hud] { hud.OnButton_Info(); });
    hud.infoPanel = &info;

    GameObject& exit = Panel(canvas, "exitPanel", "Do you want to leave?", {820, 600},
                             SlidingPanel::OPEN_PANEL, SlidingPanel::CLOSE_PANEL);
    engine::ui::CreateButton(CardOf(exit), "buttonExitYes", Art("ui/panels/button_yes"), Anchors::Bottom(),
                             {190, 190}, {-140, 60}, [&hud] { hud.OnButton_ExitYes(); });
    engine::ui::CreateButton(CardOf(exit), "buttonExitNo", Art("ui/panels/button_no"), Anchors::Bottom(),
                             {190, 190}, {140, 60}, [&hud] { hud.OnButton_ExitNo(); });
    hud.exitPanel = &exit;
}

void AddPurchasePanel(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& panel = Panel(canvas, "purchaseItemPanel", "", {860, 640});
    GameObject& card = CardOf(panel);
    hud.purchaseItemPanelTitle =
        card.transform().Find("purchaseItemPanelTitle")->gameObject().GetComponent<engine::Text>();
    hud.purchaseItemPanelYesButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelYesButton", Art("ui/panels/button_yes"),
                                  Anchors::Bottom(), {200, 200}, {-150, 60});
    hud.purchaseItemPanelNoButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelNoButton", Art("ui/panels/button_no"),
                                  Anchors::Bottom(), {200, 200}, {150, 60});
    hud.purchaseItemPanelOkButton =
        &engine::ui::CreateButton(card, "purchaseItemPanelOkButton", Art("ui/panels/button_ok"),
                                  Anchors::Bottom(), {200, 200}, {0, 60});
    hud.purchaseItemPanel = &panel;
}

// The kitchen's cabinet button and the shelf of its three potions, each with its lock.
void AddPotionCabinet(GameObject& buttons, GameObject& canvas, UIButtonHandler& hud) {
    engine::ui::CreateButton(buttons, "buttonPotionCabinet", Art("ui/hud/potions"), Anchors::TopLeft(),
                             HUD_BUTTON, {24, -370}, [&hud] { hud.OnButton_PotionCabinet(); });
    GameObject& cabinet = Panel(canvas, "potionCabinet", "Potions", {860, 560});
    struct Potion {
        GameObject* UIButtonHandler::*field;
        const char* name;
        const char* art;
        float x;
        void (UIButtonHandler::*action)();
    };
    const Potion potions[] = {
        {&UIButtonHandler::potionHungryButton, "potionHungryButton", "potion_hungry", -250,
         &UIButtonHandler::OnButton_PotionHungry},
        {&UIButtonHandler::potionEnergyButton, "potionEnergyButton", "potion_energy", 0,
         &UIButtonHandler::OnButton_PotionEnergy},
        {&UIButtonHandler::potionMaxButton, "potionMaxButton", "potion_max", 250,
         &UIButtonHandler::OnButton_PotionMax},
    };
    for (const Potion& potion : potions) {
        auto& button = engine::ui::CreateButton(
            CardOf(cabinet), potion.name, Art(std::string("ui/potions/") + potion.art), Anchors::Center(),
            {200, 200}, {potion.x, -60}, [&hud, action = potion.action] { (hud.*action)(); });
        engine::ui::CreateImage(button.gameObject(), "Lock", Art("ui/hud/lock"), Anchors::BottomRight(),
                                {90, 90}, {10, -10})
            .raycastTarget = false;
        hud.*(potion.field) = &button.gameObject();
    }
    engine::ui::CreateButton(CardOf(cabinet), "buttonClosePotionCabinet", Art("ui/hud/close"),
                             Anchors::TopRight(), {120, 120}, {20, 20},
                             [&hud] { hud.OnButton_PotionCabinet(); });
    hud.potionCabinet = &cabinet;
}

// The round side buttons: free coins under the coin counter, furniture and fart on either side of the
// pet's feet, clear of the pet in the middle.
void AddSideButtons(GameObject& buttons, UIButtonHandler& hud) {
    engine::ui::CreateButton(buttons, "buttonFreeCoins", Art("ui/hud/free_coins"), Anchors::TopLeft(),
                             HUD_BUTTON, {24, -200}, [&hud] { hud.OnButton_FreeCoins(); });
    const float aboveStrip = STRIP_HEIGHT + 40;
    hud.furnitureButton =
        &engine::ui::CreateButton(buttons, "furnitureButton", Art("ui/hud/furniture"), Anchors::BottomLeft(),
                                  HUD_BUTTON, {24, aboveStrip}, [&hud] { hud.OnButton_FurnitureUpgrade(); })
             .gameObject();
    engine::ui::CreateButton(buttons, "buttonFart", Art("ui/hud/fart"), Anchors::BottomRight(), HUD_BUTTON,
                             {-24, aboveStrip}, [&hud] { hud.OnButton_Fart(); });
}

// The free-coins offer and the small coins panel that leads to it.
void AddFreeCoinsPanels(GameObject& canvas, UIButtonHandler& hud) {
    GameObject& offer = Panel(canvas, "advertisementPanel", AdvertisementPanel::OFFER, {820, 760});
    auto& ads = offer.AddComponent<AdvertisementPanel>();
    GameObject& card = CardOf(offer);
    engine::ui::CreateImage(card, "FreeCoinsPicture", Art("ui/hud/free_coins"), Anchors::Center(), {170, 170},
                            {0, -30})
        .raycastTarget = false;
    engine::ui::CreateButton(card, "buttonAdsYes", Art("ui/panels/button_yes"), Anchors::Bottom(), {200, 200},
                             {-150, 60}, [&ads] { ads.OnButton_Yes(); });
    engine::ui::CreateButton(card, "buttonAdsNo", Art("ui/panels/button_no"), Anchors::Bottom(), {200, 200},
                             {150, 60}, [&ads] { ads.OnButton_No(); });
    hud.advertisementPanel = &offer;

    GameObject& coins = Panel(canvas, "coinsAdsPanel", "Need more coins?", {760, 640});
    GameObject& coinsCard = CardOf(coins);
    engine::Text& balance = CreateCoinPlate(coinsCard, "coinAds", Anchors::Center(), {0, 10});
    if (auto* wallet = canvas.GetComponentInChildren<Wallet>()) {
        wallet->coinAdsText = &balance;
        // Tapping the coins asks whether the player wants more.
        if (wallet->coinCounter)
            wallet->coinCounter->AddComponent<engine::Button>().onClick.AddListener([&hud] {
                hud.PlayButtonSound();
                hud.ActivateCoinAdsPanel(true);
            });
    }
    engine::ui::CreateButton(coinsCard, "buttonCoinsAdsFreeCoins", Art("ui/hud/free_coins"),
                             Anchors::Bottom(), {200, 200}, {-150, 60}, [&hud] {
                                 hud.ActivateCoinAdsPanel(false);
                                 hud.OnButton_FreeCoins();
                             });
    engine::ui::CreateButton(coinsCard, "buttonCoinsAdsClose", Art("ui/panels/button_no"), Anchors::Bottom(),
                             {200, 200}, {150, 60}, [&hud] { hud.ActivateCoinAdsPanel(false); });
    hud.coinsAdsPanel = &coins;
}

}  // namespace

UIButtonHandler& BuildHud(GameObject& canvas, bool withPotionCabinet) {
    auto& hud = canvas.AddComponent<UIButtonHandler>();
    hud.audioSource = &canvas.AddComponent<engine::AudioSource>();
    GameObject& buttons =
        engine::ui::CreateRect(canvas, "UIButtons_Panel", Anchors::Stretch(), {0, 0}).gameObject();
    hud.UIButtons_Panel = &buttons;
    AddRoomStrip(buttons, hud);
    AddTopBar(buttons, hud);
    AddSideButtons(buttons, hud);
    if (withPotionCabinet) AddPotionCabinet(buttons, canvas, hud);
    // Under the panels: the purchase panel answers over the furniture window and the free-coins offer.
    hud.furnitureUpgradeWindowPanel =
        &FurnitureWindow::Create(canvas, [&hud] { hud.OnButton_FurnitureUpgrade(); }).gameObject();
    AddSettingsPanels(canvas, hud);
    AddFreeCoinsPanels(canvas, hud);
    AddPurchasePanel(canvas, hud);
    BuildXpHud(canvas, hud);  // the level-up overlay, over every panel
    return hud;
}

}  // namespace game
