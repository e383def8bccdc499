/*
 * Builds the dressing room: both pets, the coin counter, the browsing and buying controls and a
 * row or two of clothing groups. Nearly everything meets in one WardrobeUtils component: the
 * buttons call it, and it receives pointers to the parts it has to show, hide or relabel. Parts
 * that depend on the current choice start hidden. The component is therefore created before the
 * buttons whose handlers capture it, and the title and buy button before the stage that takes its
 * bounds from them.
 */
#include "game/scenes/WardrobeScene.h"

#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/ui/UIFactory.h"
#include "game/characters/CharacterPrefabs.h"
#include "game/frame/Constants.h"
#include "game/frame/GrownUp.h"
#include "game/frame/Messages.h"
#include "game/frame/SceneKit.h"
#include "game/progression/Wallet.h"
#include "game/ui/wardrobe/WardrobeStage.h"
#include "game/ui/wardrobe/WardrobeUtils.h"

namespace game {

using engine::ui::Anchors;
using C = Constants;

namespace {

constexpr engine::Vector3 GROWN_UP_SPOT{0.0f, -3.4f, 0.0f};
constexpr engine::Vector3 BABY_SPOT{0.0f, -3.2f, 0.0f};
constexpr engine::Vector2 ROUND{170, 170};
constexpr engine::Vector2 GROUP_BUTTON{170, 170};
constexpr engine::Vector2 RING{196, 196};
// From centre to centre: buttons 170 wide leave 20 between them. The 196 wide ring stands out by
// 13 on each side, so it still ends 7 short of the neighbouring button.
constexpr float GROUP_GAP = 190.0f;
constexpr engine::Color INK = engine::Color::Hex(0x3A2E4F);

// One entry of a group row. The group string is both the key in utils.groupButtons and the
// argument of OnButton_SelectCloth, so it has to match the wardrobe's own group name exactly.
struct GroupButton {
    const char* group;
    const char* icon;
};

// The grown-up's groups in two rows; the baby has its nappies only.
const std::vector<std::vector<GroupButton>>& GrownUpRows() {
    // Built on the first call and then kept, so the returned reference stays valid for the whole
    // run.
    static const std::vector<std::vector<GroupButton>> rows = {
        {{C::SKINS, "ui/wardrobe/skins"},
         {C::OUTFIT, "ui/wardrobe/outfit"},
         {C::GLASSES, "ui/wardrobe/glasses"},
         {C::HATS, "ui/wardrobe/hats"}},
        {{C::HAIR, "ui/wardrobe/hair"},
         {C::FOOTWEAR, "ui/wardrobe/footwear"},
         {C::COSTUMES, "ui/wardrobe/costumes"}},
    };
    return rows;
}

// Adds one centred row of group buttons at height y and registers each with the wardrobe under its
// group name.
void AddGroupRow(engine::GameObject& canvas, WardrobeUtils& utils, const std::vector<GroupButton>& row,
                 float y) {
    auto& assets = engine::AssetRegistry::Get();
    // Half the row's width to the left of the middle: four buttons start at -190 * 3 / 2 = -285
    // and stand at -285, -95, 95 and 285, three start at -190, and a single one stands at 0.
    const float first = -GROUP_GAP * static_cast<float>(row.size() - 1) / 2.0f;
    for (size_t i = 0; i < row.size(); ++i) {
        // Copied into a string that the handler captures by value, because the row may be a
        // temporary, as the baby's is, and is gone by the time the button is pressed.
        const std::string group = row[i].group;
        auto& button = engine::ui::CreateButton(canvas, "button" + group, assets.GetSprite(row[i].icon),
                                                Anchors::Bottom(), GROUP_BUTTON,
                                                {first + GROUP_GAP * static_cast<float>(i), y},
                                                [&utils, group] { utils.OnButton_SelectCloth(group); });
        // The ring of the browsed group, a little wider than the button; the wardrobe shows one at a time.
        auto& ring =
            engine::ui::CreateImage(button.gameObject(), "ring", assets.GetSprite("ui/wardrobe/group_ring"),
                                    Anchors::Center(), RING, {0, 0});
        ring.raycastTarget = false;
        ring.gameObject().SetActive(false);
        utils.groupButtons[group] = &button.gameObject();
    }
}

}  // namespace

// Both pets are built whatever the saved state is; only the group buttons at the end depend on
// which one is current.
void BuildWardrobeScene(engine::Scene& scene) {
    auto& assets = engine::AssetRegistry::Get();
    AddBackdrop(scene, "rooms/wardrobe");
    engine::GameObject& grownUp = BuildGrownUp(scene, GROWN_UP_SPOT);
    engine::GameObject& baby = BuildBaby(scene, BABY_SPOT);

    engine::GameObject& canvas = AddCanvas(scene, "WardrobeCanvas");
    Wallet& wallet = Wallet::CreateCounter(canvas, Anchors::TopRight(), {-24, -24});
    auto& utils = AddWardrobeUtils(scene);
    // The wardrobe writes to the same text object as the wallet's counter, so there is one coin
    // display to keep right.
    utils.coinText = wallet.coinText;
    utils.selectedSprite = assets.GetSprite("ui/wardrobe/button_current");
    utils.selectSprite = assets.GetSprite("ui/wardrobe/button_select");
    utils.buySprite = assets.GetSprite("ui/wardrobe/button_buy");
    utils.audioSource = &canvas.AddComponent<engine::AudioSource>();
    utils.purchaseSound = assets.GetAudioClip("coins/coin");

    engine::ui::CreateButton(canvas, "buttonBack", assets.GetSprite("ui/hud/back"), Anchors::TopLeft(), ROUND,
                             {30, -24}, [&utils] { utils.OnButton_Back(); });

    // The title on a card above the pet's head, the padlock with the level at its right end.
    auto& title = engine::ui::CreateImage(canvas, "title", assets.GetSprite("ui/panel"), Anchors::Top(),
                                          {760, 130}, {0, -230});
    title.raycastTarget = false;
    auto& titleText = engine::ui::CreateText(title.gameObject(), "titleText", "", 60, Anchors::Stretch(),
                                             {-200, -20}, {0, 0}, C::colorBlue);
    // The text may shrink from 60 to fit the card, but not below 40.
    titleText.bestFit = true;
    titleText.minSize = 40;
    titleText.raycastTarget = false;
    auto& lock = engine::ui::CreateImage(title.gameObject(), "imageLock", assets.GetSprite("ui/hud/lock"),
                                         Anchors::Right(), {150, 150}, {20, 10});
    lock.raycastTarget = false;
    auto& level = engine::ui::CreateText(lock.gameObject(), "imageLockLevel", "", 46, Anchors::Bottom(),
                                         {100, 60}, {0, 28}, engine::Color::White());
    level.outlineWidth = 6;
    level.outlineColor = INK;
    level.raycastTarget = false;
    // The padlock is a child of the title yet has its own switch, so showing the title does not
    // bring up the lock as well.
    lock.gameObject().SetActive(false);
    title.gameObject().SetActive(false);
    utils.title = &title.gameObject();
    utils.imageLock = &lock.gameObject();

    // Arrows at the height of the pet's middle.
    engine::ui::CreateButton(canvas, "buttonPreviousCloth", assets.GetSprite("ui/wardrobe/arrow_previous"),
                             Anchors::Left(), ROUND, {24, 40}, [&utils] { utils.OnButton_PreviousCloth(); });
    engine::ui::CreateButton(canvas, "buttonNextCloth", assets.GetSprite("ui/wardrobe/arrow_next"),
                             Anchors::Right(), ROUND, {-24, 40}, [&utils] { utils.OnButton_NextCloth(); });

    // The buy button: its picture, its text (child 0) and the coin beside the price (child 1).
    auto& buy = engine::ui::CreateButton(canvas, "buyButton", utils.selectedSprite, Anchors::Bottom(),
                                         {460, 170}, {0, 415}, [&utils] { utils.buy(); });
    // The order of creation gives the child numbers, so the text has to be made before the coin.
    auto& buyText = engine::ui::CreateText(buy.gameObject(), "buyButtonText", "", 64, Anchors::Stretch(),
                                           {-200, -40}, {60, 4}, engine::Color::White());
    buyText.outlineWidth = 7;
    buyText.outlineColor = INK;
    buyText.bestFit = true;
    buyText.minSize = 40;
    buyText.raycastTarget = false;
    auto& coin = engine::ui::CreateImage(buy.gameObject(), "buyButtonCoin", assets.GetSprite("ui/coin"),
                                         Anchors::Left(), {100, 100}, {50, 4});
    coin.raycastTarget = false;
    coin.gameObject().SetActive(false);
    // Hidden as a whole, with the coin switched off separately, so the button can appear without a
    // price.
    buy.gameObject().SetActive(false);
    utils.buyButton = &buy.gameObject();

    auto& stage = scene.CreateObject("WardrobeStage").AddComponent<WardrobeStage>();
    // The stage gets the title and the buy button as its upper and lower limits, and both pets'
    // transforms. Moving either widget therefore also changes the space between those limits.
    stage.top = title.gameObject().GetComponent<engine::RectTransform>();
    stage.bottom = buy.gameObject().GetComponent<engine::RectTransform>();
    stage.pets = {&grownUp.transform(), &baby.transform()};

    // Asleep, the pet stays in its bed; the wardrobe shows the bed and says why nothing changes.
    auto& sign = engine::ui::CreateImage(canvas, "sleepingSign", assets.GetSprite("ui/hud/room_bedroom"),
                                         Anchors::Center(), {420, 420}, {0, 120});
    sign.raycastTarget = false;
    auto& words =
        engine::ui::CreateText(sign.gameObject(), "sleepingSignText", Messages::Text("hud.wakeMeUp"), 72,
                               Anchors::Bottom(), {900, 110}, {0, -130});
    words.color = INK;
    words.raycastTarget = false;
    // Created after the other controls but still hidden; the wardrobe gets the pointer and decides
    // when it shows.
    sign.gameObject().SetActive(false);
    utils.sleepingSign = &sign.gameObject();

    // Read once, while the scene is built, so the groups stay the same until the scene is built
    // again. The two rows are 235 - 50 = 185 apart, which leaves 15 between buttons 170 high; the
    // baby's single button stands at a height between them.
    if (IsGrownUp()) {
        AddGroupRow(canvas, utils, GrownUpRows()[0], 235);
        AddGroupRow(canvas, utils, GrownUpRows()[1], 50);
    } else {
        AddGroupRow(canvas, utils, {{WardrobeUtils::PAMPERS, "ui/wardrobe/pampers"}}, 150);
    }
}

}  // namespace game
