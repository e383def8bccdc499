/*
 * Builds the runner's interface on one canvas: the start screen, the play display, the menu with
 * its four sub-panels, the pause panel, the mission banner and two yes/no dialogs. Links run both
 * ways: buttons call the GUI manager through small handlers, and the texts, images and panels
 * created here are stored in the fields of the GUI manager, mission manager and music handler,
 * which change them later. The handlers hold the GUI manager by reference, so it has to outlive
 * the buttons. Panels other than the start screen are switched off as they are built, and the
 * stored pointers are the way to show them.
 */
#include "game/minigames/runner/MiniGame1Screens.h"

#include <string>

#include "engine/ui/UIFactory.h"
#include "game/minigames/kit/MiniGameUI.h"
#include "game/minigames/runner/MiniGame1GUIManager.h"
#include "game/minigames/runner/MiniGame1MissionManager.h"
#include "game/minigames/runner/MiniGame1MusicHandler.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;
using namespace minigame;

namespace {

constexpr Color GOLD = Color::Hex(0xFFCF3F);

// For the runner's own pictures only. Shared art, such as the names under ui/hud and
// minigames/kit, is passed with its full path.
std::string Path(const char* name) {
    return std::string("minigames/runner/") + name;
}

// Centred text in the standard ink colour. It is no touch target, so a tap on a caption reaches
// the button or card behind it.
engine::Text& Ink(GameObject& parent, std::string name, std::string text, float size, Vector2 box,
                  Vector2 at) {
    auto& label = engine::ui::CreateText(parent, std::move(name), std::move(text), size, Anchors::Center(),
                                         box, at, INK);
    label.raycastTarget = false;
    return label;
}

// Builds a dimmed screen with a titled card and a close button that leads back to the menu. It
// returns the card, because callers add their content there; the object to show or hide is the
// card's parent, the screen. The title hangs 80 units below the top edge: on a card 700 high that
// is y 270.
GameObject& Panel(GameObject& canvas, const char* name, const char* title, Vector2 size,
                  MiniGame1GUIManager& gui) {
    GameObject& screen = Screen(canvas, name, DIM);
    GameObject& card = Card(screen, "Card", size);
    Ink(card, "Title", title, 64, {size.x - 200, 90}, {0, size.y * 0.5f - 80});
    IconButton(
        card, "buttonBackToMenuPanel", "ui/hud/close", Anchors::TopRight(), {-20, -20},
        [&gui] { gui.BackToMenuPanel(); }, 150);
    screen.SetActive(false);
    return card;
}

// Fills three rows 110 units apart: with top 120 they stand at y 120, 10 and -100. The text column
// spans -0.47 to 0.23 of the width and the status column 0.235 to 0.485, so the two never overlap.
// Both start empty and are written through the stored pointers. The menu and the pause panel each
// pass their own arrays.
void MissionRows(GameObject& card, std::array<engine::Text*, 3>& texts,
                 std::array<engine::Text*, 3>& statuses, float top, float width) {
    for (size_t i = 0; i < 3; ++i) {
        const float y = top - 110.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        texts[i] = &Ink(card, "missionText" + n, "", 44, {width * 0.7f, 90}, {-width * 0.12f, y});
        statuses[i] = &engine::ui::CreateText(card, "missionStatus" + n, "", 44, Anchors::Center(),
                                              {width * 0.25f, 90}, {width * 0.36f, y}, Color::Hex(0xE8916B));
    }
}

// Adds a sound and a music switch, the second 200 units to the right. The pair exists twice, with
// index 0 on the start screen and 1 on the pause panel, and the index also picks the slot in the
// music handler. Reusing an index would overwrite the earlier buttons, which would then no longer
// be reachable for changing their on or off picture.
void SwitchButtons(GameObject& parent, MiniGame1GUIManager& gui, MiniGame1MusicHandler& music, size_t index,
                   Anchors anchors, Vector2 at) {
    const std::string n = index == 0 ? "" : "Pause";
    auto& sound =
        engine::ui::CreateButton(parent, "buttonSound" + n, Art("ui/hud/sound_on"), anchors,
                                 {ROUND_BUTTON, ROUND_BUTTON}, at, [&gui] { gui.OnSoundButtonClicked(); });
    auto& tune = engine::ui::CreateButton(parent, "buttonMusic" + n, Art("ui/hud/music_on"), anchors,
                                          {ROUND_BUTTON, ROUND_BUTTON}, {at.x + 200, at.y},
                                          [&gui] { gui.OnMusicButtonClicked(); });
    music.soundButton[index] = sound.gameObject().GetComponent<engine::Image>();
    music.musicButton[index] = tune.gameObject().GetComponent<engine::Image>();
}

void MainScreen(GameObject& canvas, MiniGame1GUIManager& gui, MiniGame1MusicHandler& music) {
    // The title hangs on the canvas, not on mainPanel, so hiding the panel does not hide it; the
    // GUI manager has a separate pointer for it.
    auto& title = engine::ui::CreateImage(canvas, "backgroundMover", Art(Path("title")), Anchors::Top(),
                                          {1000, 360}, {0, -40});
    title.raycastTarget = false;
    gui.backgroundMover = &title.gameObject();
    GameObject& main = engine::ui::CreateRect(canvas, "mainPanel", Anchors::Stretch(), {0, 0}).gameObject();
    gui.mainPanel = &main;
    IconButton(
        main, "buttonPlay", "minigames/kit/icon_play", Anchors::Center(), {0, -160},
        [&gui] { gui.OnPlayButtonClicked(); }, 260);
    IconButton(main, "buttonMenu", "ui/hud/settings", Anchors::BottomRight(), {-40, 40},
               [&gui] { gui.OnMenuButtonClicked(); });
    // The exit dialog is created after this button, so the handler looks up gui.exitPanel at the
    // moment of the tap. Copying the pointer here would store it before it is set.
    IconButton(main, "buttonExit", "ui/hud/back", Anchors::TopLeft(), {40, -40}, [&gui] {
        if (gui.exitPanel) gui.exitPanel->SetActive(true);
    });
    SwitchButtons(main, gui, music, 0, Anchors::BottomLeft(), {40, 40});
}

// Does not use Panel, because its close button has to return to the start screen, whereas Panel's
// returns to this menu.
void MenuPanel(GameObject& canvas, MiniGame1GUIManager& gui) {
    GameObject& screen = Screen(canvas, "menuPanel", DIM);
    gui.menuPanel = &screen;
    GameObject& card = Card(screen, "Card", {1300, 800});
    Ink(card, "Title", "Submarine", 72, {900, 100}, {0, 300});
    engine::ui::CreateImage(card, "BestIcon", Art(Path("flag")), Anchors::Center(), {90, 90}, {-380, 180});
    gui.distanceBest = &Ink(card, "distanceBest", "0M", 56, {300, 80}, {-200, 180});
    engine::ui::CreateImage(card, "CoinIcon", Art(Path("coin")), Anchors::Center(), {80, 80}, {150, 180});
    gui.coinAmmountShop = &Ink(card, "coinAmmountShop", "0", 56, {260, 80}, {310, 180});
    // Four buttons in two columns: at x -300 and 300 with a width of 540 they leave 60 units
    // between them, and the rows at 10 and -180 with a height of 160 leave 30.
    WordButton(card, "buttonMissions", "Missions", Path("flag"), Anchors::Center(), {-300, 10},
               [&gui] { gui.OnMissionsButtonClicked(); }, {540, 160});
    WordButton(card, "buttonShop", "Shop", "ui/hud/shop", Anchors::Center(), {300, 10},
               [&gui] { gui.OnShopButtonClicked(); }, {540, 160});
    WordButton(card, "buttonHowToUse", "How to play", "minigames/kit/icon_info", Anchors::Center(),
               {-300, -180}, [&gui] { gui.OnHowToUseButtonClicked(); }, {540, 160});
    WordButton(card, "buttonInfo", "About", "ui/hud/info", Anchors::Center(), {300, -180},
               [&gui] { gui.OnButtonInfoClicked(); }, {540, 160});
    IconButton(
        card, "buttonBackToMainMenu", "ui/hud/close", Anchors::TopRight(), {-20, -20},
        [&gui] { gui.BackToMainMenu(); }, 150);
    screen.SetActive(false);
}

void SubPanels(GameObject& canvas, MiniGame1GUIManager& gui, MiniGame1MissionManager& missions) {
    GameObject& list = Panel(canvas, "missionsPanel", "Missions", {1400, 700}, gui);
    // Panel returned the card, so the GUI manager is given its parent; storing the card would
    // leave the dimmed backdrop behind when the panel is switched.
    gui.missionsPanel = list.transform().parent() ? &list.transform().parent()->gameObject() : nullptr;
    MissionRows(list, missions.missionText, missions.missionStatus, 120, 1300);

    GameObject& shop = Panel(canvas, "shopPanel", "Shop", {1700, 960}, gui);
    gui.shopPanel = &shop.transform().parent()->gameObject();
    // The position in this list is the item number minus one: ExtraSpeed is item 1 and Revive item
    // 4. PlayPanel lists the icons in the same order, so buying and using a power-up pass the same
    // number; change both lists together.
    const char* icons[] = {"powerup_ExtraSpeed", "powerup_Shield", "powerup_SonicBlast", "powerup_Revive"};
    for (size_t i = 0; i < 4; ++i) {
        // The columns stand at x -600, -200, 200 and 600; with buttons 300 wide that leaves 100
        // units between neighbours.
        const float x = -600.0f + 400.0f * static_cast<float>(i);
        const std::string n = std::to_string(i + 1);
        engine::ui::CreateImage(shop, "ShopIcon" + n, Art(Path(icons[i])), Anchors::Center(), {150, 150},
                                {x, 230});
        gui.shopItemsAmmount[i] = &Ink(shop, "shopItemsAmmount" + n, "0", 48, {150, 64}, {x + 110, 170});
        // The index is captured by value, so each button keeps its own number after the loop has
        // ended. A reference to i would no longer be valid when the button is tapped.
        auto& buy = WordButton(shop, "buttonBuyPowerUp" + n, "", Path("coin"), Anchors::Center(), {x, 50},
                               [&gui, i] { gui.BuyPowerUp(static_cast<int>(i) + 1); }, {300, 130});
        // The price is written on the buy button itself, which starts with an empty caption. The
        // lookup result is used without a check, so WordButton has to name its text child Label.
        gui.shopItemsPrices[i] =
            buy.gameObject().transform().Find("Label")->gameObject().GetComponent<engine::Text>();
    }
    // The two submarines continue the numbering as items 5 and 6. The button's own image is stored
    // so that its frame can be swapped, and the submarine picture on top ignores touches to let
    // the tap through to the button.
    for (size_t i = 0; i < 2; ++i) {
        const float x = i == 0 ? -350.0f : 350.0f;
        const std::string n = std::to_string(i + 5);
        auto& pick = engine::ui::CreateButton(shop, "buttonBuyPowerUp" + n, Art(Path("shop_sub_sale")),
                                              Anchors::Center(), {420, 220}, {x, -230},
                                              [&gui, i] { gui.BuyPowerUp(static_cast<int>(i) + 5); });
        gui.playerShopButtons[i] = pick.gameObject().GetComponent<engine::Image>();
        engine::ui::CreateImage(pick.gameObject(), "Picture", Art(Path(i == 0 ? "sub1" : "sub2")),
                                Anchors::Center(), {300, 150}, {0, 10})
            .raycastTarget = false;
    }
    // Entry 4 is the price under the right-hand button at x 350, which is item 6. The index does
    // not follow the item number here as it does for the four power-ups.
    gui.shopItemsPrices[4] = &Ink(shop, "shopItemsPrices5", "", 44, {200, 60}, {350, -380});
    engine::ui::CreateImage(shop, "BalanceIcon", Art(Path("coin")), Anchors::TopLeft(), {90, 90}, {50, -40});
    // The balance shows on the menu card and in the shop: the shop has its own copy, kept equal.
    gui.buttonSprites = {Art(Path("shop_sub_sale")), Art(Path("shop_sub_owned")),
                         Art(Path("shop_sub_selected"))};

    GameObject& how = Panel(canvas, "howToUsePanel", "How to play", {1400, 800}, gui);
    gui.howToUsePanel = &how.transform().parent()->gameObject();
    engine::ui::CreateImage(how, "Picture", Art(Path("how_to_play")), Anchors::Center(), {900, 400}, {0, 40})
        .raycastTarget = false;
    Ink(how, "Text", "Hold to swim up, let go to sink. Catch coins, dodge rocks, mines and torpedoes!", 44,
        {1200, 160}, {0, -270});

    GameObject& info = Panel(canvas, "infoPanel", "About", {1200, 600}, gui);
    gui.infoPanel = &info.transform().parent()->gameObject();
    Ink(info, "Text", "The submarine's coins buy power-ups in its shop. Every trip also gives Lumi coins!",
        44, {1000, 300}, {0, -40});
}

// The display shown during a run. Coins and distance start at zero, and the whole panel stays
// hidden until the GUI manager switches it on.
void PlayPanel(GameObject& canvas, MiniGame1GUIManager& gui) {
    GameObject& play = engine::ui::CreateRect(canvas, "playPanel", Anchors::Stretch(), {0, 0}).gameObject();
    gui.playPanel = &play;
    engine::ui::CreateImage(play, "CoinIcon", Art(Path("coin")), Anchors::TopLeft(), {90, 90}, {40, -30})
        .raycastTarget = false;
    gui.coinAmmountPlayPage =
        &Label(play, "coinAmmountPlayPage", "0", 64, Anchors::TopLeft(), {160, 90}, {130, -30}, GOLD);
    gui.distancePlayPage = &Label(play, "distancePlayPage", "0M", 64, Anchors::Top(), {400, 90}, {0, -30});
    IconButton(
        play, "buttonPause", "minigames/kit/icon_pause", Anchors::TopRight(), {-30, -20},
        [&gui] { gui.OnPauseButtonClicked(); }, 150);
    const char* icons[] = {"powerup_ExtraSpeed", "powerup_Shield", "powerup_SonicBlast", "powerup_Revive"};
    for (size_t i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i + 1);
        // The first three power-ups form a row from the bottom right corner leftwards, at x -40,
        // -240 and -440; being 180 wide they leave 20 units between them. The fourth, Revive,
        // stands alone and larger in the middle of the screen.
        const Vector2 at =
            i < 3 ? Vector2{-40.0f - 200.0f * static_cast<float>(i), 40.0f} : Vector2{0.0f, -60.0f};
        auto& button = engine::ui::CreateButton(play, "powerupIcons" + n, Art(Path(icons[i])),
                                                i < 3 ? Anchors::BottomRight() : Anchors::Center(),
                                                i < 3 ? Vector2{180, 180} : Vector2{300, 300}, at,
                                                [&gui, i] { gui.UsePowerUp(static_cast<int>(i) + 1); });
        // Each icon is hidden separately, so showing the play panel does not bring up a power-up
        // button by itself.
        gui.powerupIcons[i] = &button.gameObject();
        button.gameObject().SetActive(false);
    }
    play.SetActive(false);
}

void PausePanel(GameObject& canvas, MiniGame1GUIManager& gui, MiniGame1MissionManager& missions,
                MiniGame1MusicHandler& music) {
    GameObject& screen = Screen(canvas, "pausePanel", DIM);
    gui.pausePanel = &screen;
    GameObject& card = Card(screen, "Card", {1500, 980});
    Ink(card, "Title", "Missions", 60, {800, 80}, {0, 400});
    // The three rows stand at y 260, 150 and 40. The last one ends at -5, exactly where the
    // 210-unit buttons at -110 begin, so a fourth row would need the buttons moved down.
    MissionRows(card, missions.missionTextPause, missions.missionStatusPause, 260, 1400);
    gui.resumeButton = &IconButton(
        card, "buttonResume", "minigames/kit/icon_play", Anchors::Center(), {-330, -110},
        [&gui] { gui.OnResumeButtonClicked(); }, 210);
    IconButton(
        card, "buttonRetry", "minigames/kit/icon_replay", Anchors::Center(), {-110, -110},
        [&gui] { gui.OnRetryButtonClicked(); }, 210);
    // Going home opens the confirmation dialog first; the run is left only by that dialog's yes
    // button. Resume, retry and exit call their handlers directly.
    IconButton(
        card, "buttonHome", "minigames/kit/icon_home", Anchors::Center(), {110, -110},
        [&gui] { gui.ShowConfirmationWindow(); }, 210);
    IconButton(
        card, "buttonExitGame", "ui/hud/back", Anchors::Center(), {330, -110},
        [&gui] { gui.OnExitButtonClicked(); }, 210);
    // The first switch at x -100 puts the second at 100, so the pair is centred under the buttons.
    SwitchButtons(card, gui, music, 1, Anchors::Bottom(), {-100, 45});
    screen.SetActive(false);
}

void Banner(GameObject& canvas, MiniGame1MissionManager& missions) {
    auto& banner = engine::ui::CreateImage(canvas, "missionController", Art("ui/panels/panel_large"),
                                           Anchors::Top(), {1100, 160}, {0, -140});
    // Sliced drawing keeps the panel's corners in shape while its middle stretches to 1100 by 160.
    // Banner, flag and text all ignore touches, so a notice during a run does not swallow a tap
    // meant for the game.
    banner.type = engine::ImageType::Sliced;
    banner.raycastTarget = false;
    engine::ui::CreateImage(banner.gameObject(), "Flag", Art(Path("flag")), Anchors::Left(), {110, 110},
                            {30, 0})
        .raycastTarget = false;
    missions.missionNotificationText =
        &Ink(banner.gameObject(), "missionNotificationText", "", 46, {900, 120}, {60, 0});
    missions.missionController = &banner.gameObject();
    banner.gameObject().SetActive(false);
}

}  // namespace

// The order here is also the order of the children on the canvas, with the two dialogs after all
// the panels they can appear over. Keep them last when adding a screen.
void BuildMiniGame1Screens(GameObject& canvas, MiniGame1GUIManager& gui, MiniGame1MissionManager& missions,
                           MiniGame1MusicHandler& music) {
    MainScreen(canvas, gui, music);
    PlayPanel(canvas, gui);
    MenuPanel(canvas, gui);
    SubPanels(canvas, gui, missions);
    PausePanel(canvas, gui, missions, music);
    Banner(canvas, missions);
    gui.confirmationPanel = &Dialog(
        canvas, "confirmationPanel", "Back to the start?", "buttonConfirmationYes",
        [&gui] { gui.ConfirmationButtonYesClicked(); }, "buttonConfirmationNo",
        [&gui] { gui.CloseConfirmationWindow(); });
    // Sets the pointer that the start screen's exit button checks when it is tapped; until then
    // that button would do nothing.
    gui.exitPanel = &Dialog(
        canvas, "exitPanel", "Back to the games?", "buttonExitYes", [&gui] { gui.OnButton_ExitYes(); },
        "buttonExitNo", [&gui] { gui.OnButton_ExitNo(); });
}

}  // namespace game
