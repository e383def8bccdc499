/*
 * Builds the mini-game menu from two constant tables, one of game cards and one of other apps. The
 * MiniGames component is created before the buttons because their callbacks capture a reference to
 * it. A card's callback calls the menu method stored in its row, while an app's callback asks the
 * parental gate first and opens the store page from the callback it hands to the gate.
 */
#include "game/minigames/hub/MiniGamesScene.h"

#include <array>
#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"
#include "game/minigames/hub/MiniGames.h"
#include "game/ui/ParentalGate.h"

namespace game {

using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr Vector2 CARD_SIZE{400, 400};
constexpr Vector2 APP_SIZE{190, 190};

// Holds a pointer to a MiniGames method, so one loop can wire all the cards although each opens a
// different game. Another card needs its own handler in MiniGames and a larger array size in
// CARDS.
struct GameCard {
    const char* picture;
    Vector2 position;  // from the screen's centre
    void (MiniGames::*open)();
};

// Two columns of pictures, the fifth game alone on the last row.
constexpr std::array<GameCard, 5> CARDS = {{
    {"minigames/hub/game1", {-225, 400}, &MiniGames::OnButton_MiniGame1},
    {"minigames/hub/game2", {225, 400}, &MiniGames::OnButton_MiniGame2},
    {"minigames/hub/game3", {-225, -40}, &MiniGames::OnButton_MiniGame3},
    {"minigames/hub/game4", {225, -40}, &MiniGames::OnButton_MiniGame4},
    {"minigames/hub/game5", {0, -480}, &MiniGames::OnButton_MiniGame5},
}};

struct OtherApp {
    const char* picture;
    const char* packageId;
    Vector2 position;
};

// The publisher's other apps, each opening its store page.
constexpr std::array<OtherApp, 2> OTHER_APPS = {{
    {"minigames/hub/app1", "studio.lumi.colouring", {-370, -480}},
    {"minigames/hub/app2", "studio.lumi.puzzle", {370, -480}},
}};

}  // namespace

void BuildMiniGamesScene(engine::Scene& scene) {
    auto& assets = engine::AssetRegistry::Get();
    AddBackdrop(scene, "minigames/hub/background");
    auto& menu = scene.CreateObject("MiniGames").AddComponent<MiniGames>();
    engine::GameObject& canvas = AddCanvas(scene, "MiniGamesCanvas");
    engine::ui::CreateButton(canvas, "buttonClose", assets.GetSprite("ui/hud/back"), Anchors::TopLeft(),
                             {170, 170}, {30, -40}, [&menu] { menu.OnButton_Close(); });
    engine::ui::CreateImage(canvas, "Title", assets.GetSprite("minigames/hub/title"), Anchors::Top(),
                            {440, 195}, {0, -20})
        .raycastTarget = false;
    // Object names count from 1 and the index from 0, so CARDS[0] becomes buttonMiniGame1. The
    // method pointer is copied into the callback, which outlives the loop.
    for (size_t i = 0; i < CARDS.size(); ++i) {
        const GameCard& card = CARDS[i];
        engine::ui::CreateButton(canvas, "buttonMiniGame" + std::to_string(i + 1),
                                 assets.GetSprite(card.picture), Anchors::Center(), CARD_SIZE, card.position,
                                 [&menu, open = card.open] { (menu.*open)(); });
    }
    // Other apps leave the game: a grown-up opens them.
    ParentalGate& gate = ParentalGate::Create(canvas);
    for (size_t i = 0; i < OTHER_APPS.size(); ++i) {
        const OtherApp& app = OTHER_APPS[i];
        engine::ui::CreateButton(canvas, "buttonOpenApp" + std::to_string(i + 1),
                                 assets.GetSprite(app.picture), Anchors::Center(), APP_SIZE, app.position,
                                 [&menu, &gate, id = std::string(app.packageId)] {
                                     // The id is copied into the inner callback too, so it does
                                     // not depend on the outer one still existing when the gate
                                     // calls it.
                                     gate.Ask([&menu, id] { menu.OnButton_OpenApp(id); });
                                 });
    }
}

}  // namespace game
