/*
 * Builds the level map scene in code: a canvas with a sky, a scrolling map, a header and a hidden
 * rewards panel, plus one LevelsRoom component that the buttons call. The helpers create the
 * widgets and store pointers to them in that component, in the UILevels map and in the strip that
 * follows the map's scrolling. The LevelsRoom therefore has to exist before the header and the
 * panel are made, and the sky and map before the strip that links them. The order in which the
 * helpers run also sets the order of the canvas's children, from the sky at the back to the panel
 * in front.
 */
#include "game/scenes/LevelsRoomScene.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/SceneKit.h"
#include "game/progression/XpLevel.h"
#include "game/progression/levels/LevelsRoom.h"
#include "game/scenes/PersistentObjects.h"
#include "game/ui/ScrollRectEnsureVisible.h"
#include "game/ui/UILevels.h"
#include "game/ui/WardrobePictures.h"

namespace game {

using engine::Color;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr float HEADER_HEIGHT = 250.0f;
constexpr Color INK = Color::Hex(0x3A2E4F);
constexpr Vector2 CARD_SIZE{880, 1000};
constexpr Vector2 SLOT_SIZE{250, 300};
// Measured from centre to centre: with slots 250 wide, 25 stays free between neighbours. Three
// slots span 2 * 275 + 250 = 800, which leaves 40 on each side of the 880 wide card.
constexpr float SLOT_GAP = 275.0f;
constexpr float SLOT_ROW_Y = -40.0f;  // from the card's centre
constexpr float SKY_HEIGHT = 3840.0f;
constexpr Vector2 MINI_PLAYER{130, 160};

// Creates a white label with an outline and returns it, so that a caller whose text changes later
// can keep its address, as the rewards panel does for the level number.
engine::Text& OutlinedText(engine::GameObject& parent, std::string name, std::string text, float size,
                           Anchors anchors, Vector2 box, Vector2 position, float outline) {
    auto& label = engine::ui::CreateText(parent, std::move(name), std::move(text), size, anchors, box,
                                         position, Color::White());
    label.outlineWidth = outline;
    return label;
}

void AddHeader(engine::GameObject& canvas, LevelsRoom& room) {
    auto& assets = engine::AssetRegistry::Get();
    // Ten units taller than the strip kept free for it, so the bar overlaps the top edge of the
    // scroll views and no gap shows between them.
    engine::ui::CreateImage(canvas, "Header", assets.GetSprite("ui/hud/top_bar"), Anchors::StretchTop(),
                            {0, HEADER_HEIGHT + 10})
        .raycastTarget = false;
    OutlinedText(canvas, "Title", "Levels", 92, Anchors::Top(), {620, 120}, {0, -30}, 7);
    // Worked out once, while the scene is built; the label does not follow points that change
    // while the scene is open.
    const int level = XpLevel::LevelOf(XpLevel::Points());
    OutlinedText(canvas, "textCurrentLevel", "You are on level " + std::to_string(level), 46, Anchors::Top(),
                 {760, 70}, {0, -150}, 4);
    engine::ui::CreateButton(canvas, "buttonCloseLevelsRoom", assets.GetSprite("ui/hud/close"),
                             Anchors::TopRight(), {170, 170}, {-28, -40},
                             [&room] { room.OnButton_CloseLevelsRoom(); });
}

// The sky behind the map: a scroll view of its own that the map's strip moves at half its speed.
engine::ScrollRect& AddSky(engine::GameObject& canvas) {
    // The height shrinks by 250 and the centre moves down by half of that, 125, so the view's top
    // edge drops by 250 while its bottom edge stays on the canvas edge. The map uses the same
    // numbers, which keeps the two views exactly on top of each other.
    auto& sky = engine::ui::CreateScrollView(canvas, "LevelsSky", Anchors::Stretch(), {0, -HEADER_HEIGHT},
                                             {0, -HEADER_HEIGHT * 0.5f}, false, {0, SKY_HEIGHT});
    sky.movementType = engine::ScrollMovement::Clamped;
    // Keeps the sky's own images from catching touches, as it is moved by the strip and not by the
    // finger. The loop sees only images that exist already, so the sky picture created below has
    // to switch its raycast off itself.
    for (engine::Image* image : sky.gameObject().GetComponentsInChildren<engine::Image>(true))
        image->raycastTarget = false;
    engine::ui::CreateImage(sky.content->gameObject(), "Sky",
                            engine::AssetRegistry::Get().GetSprite("ui/levels/map_sky"), Anchors::Stretch(),
                            {0, 0})
        .raycastTarget = false;
    return sky;
}

// Puts the scroll follower on the map's object and gives it the sky to move and the small player
// figure to place. It needs the finished map, because the figure becomes a child of the map's
// content and so scrolls along with it.
void AddStrip(engine::ScrollRect& map, engine::ScrollRect& sky) {
    auto& assets = engine::AssetRegistry::Get();
    // Added after the map's blocks are made, so it starts after them and finds every marker.
    auto& strip = map.gameObject().AddComponent<ScrollRectEnsureVisible>();
    strip.MaskTransform = map.gameObject().GetComponent<engine::RectTransform>();
    strip.paralax = &sky;
    // Stands on its marker.
    auto& player = engine::ui::CreateImage(map.content->gameObject(), "miniPlayer", nullptr,
                                           engine::ui::Anchors::At({0.5f, 0.0f}), MINI_PLAYER, {0, 0});
    // The pivot lies 0.2 * 160 = 32 units below the picture's bottom edge, so the figure is drawn
    // that much above the point it is placed at.
    player.rectTransform()->pivot = {0.5f, -0.2f};  // a little under its feet: it stands on the rim
    player.preserveAspect = true;
    player.raycastTarget = false;
    strip.miniPlayer = &player;
    // The figure is created without a sprite; the strip gets both pictures, one for the baby and
    // one for the grown-up.
    strip.spriteBabyMiniPlayer = assets.GetSprite("ui/levels/mini_player_baby");
    strip.spriteAdultMiniPlayer = assets.GetSprite("ui/levels/mini_player_adult");
}

UILevels& AddMap(engine::GameObject& canvas) {
    auto& scroll = engine::ui::CreateScrollView(canvas, "LevelsMap", Anchors::Stretch(), {0, -HEADER_HEIGHT},
                                                {0, -HEADER_HEIGHT * 0.5f}, false, {0, 0});
    engine::RectTransform* content = scroll.content.get();
    // The map climbs from level 0 at the bottom, so the content hangs from the view's bottom edge.
    content->anchorMin = {0, 0};
    // Both anchors lie on the bottom edge and span its full width. With the pivot at the bottom
    // too, any height the content gets extends upwards and level 0 stays in place.
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0};
    // No size beyond the anchors: as wide as the view and, for now, zero high.
    content->sizeDelta = {0, 0};
    auto& map = scroll.gameObject().AddComponent<UILevels>();
    map.content = content;
    map.scroll = &scroll;
    return map;
}

// Fills the picture and text arrays of room.slots, then passes them on for the wardrobe pictures,
// so the loop has to finish first. Object names count from 1 while the arrays count from 0:
// "Slot1" is index 0. The x offset 275 * (i - 1) puts indices 0, 1 and 2 at -275, 0 and 275.
void AddSlots(engine::GameObject& card, LevelsRoom& room) {
    auto& assets = engine::AssetRegistry::Get();
    for (int i = 0; i < RewardSlots::SLOT_COUNT; ++i) {
        const std::string n = std::to_string(i + 1);
        auto& slot =
            engine::ui::CreateImage(card, "Slot" + n, assets.GetSprite("ui/panel"), Anchors::Center(),
                                    SLOT_SIZE, {SLOT_GAP * static_cast<float>(i - 1), SLOT_ROW_Y});
        auto& picture = engine::ui::CreateImage(slot.gameObject(), "imageUnlockedItem" + n, nullptr,
                                                Anchors::Top(), {180, 180}, {0, -22});
        picture.preserveAspect = true;
        auto& name = engine::ui::CreateText(slot.gameObject(), "textUnlockedItem" + n, "", 38,
                                            Anchors::Bottom(), {220, 80}, {0, 14}, INK);
        name.bestFit = true;
        room.slots.imageUnlockedItem[static_cast<size_t>(i)] = &picture;
        room.slots.textUnlockedItem[static_cast<size_t>(i)] = &name;
        // Hidden until there is a reward to show. The room holds only the picture and the text, so
        // the slot itself is reached as their parent.
        slot.gameObject().SetActive(false);
    }
    SetWardrobePictures(room.slots);
    // Rewards of a level not reached yet lie under a cover with a padlock; the words sit over the
    // pictures so the item names below stay readable.
    auto& fade = engine::ui::CreateImage(card, "imageFade", assets.GetSprite("ui/panel"), Anchors::Center(),
                                         {SLOT_GAP * 2 + SLOT_SIZE.x + 40, SLOT_SIZE.y + 60}, {0, SLOT_ROW_Y},
                                         Color::Hex(0x3A2E4F, 0.6f));
    // The cover measures 840 by 360 against the 800 by 300 of three slots, so it reaches 20 beyond
    // the row on every side. It is created after the slots and so lies over them.
    fade.raycastTarget = false;
    engine::ui::CreateImage(fade.gameObject(), "Lock", assets.GetSprite("ui/hud/lock"), Anchors::Center(),
                            {130, 130}, {0, 80})
        .raycastTarget = false;
    OutlinedText(fade.gameObject(), "LockedText", "Reach this level to unlock", 44, Anchors::Center(),
                 {720, 80}, {0, -10}, 4);
    room.imageFade = &fade.gameObject();
}

void AddRewardsPanel(engine::GameObject& canvas, LevelsRoom& room) {
    auto& assets = engine::AssetRegistry::Get();
    auto& panel = engine::ui::CreateRect(canvas, "panelLevelRewards", Anchors::Stretch(), {0, 0});
    // The dimmed room around the card closes the panel when touched; the card is its sibling, so a
    // touch on the card does not reach it.
    auto& dim = engine::ui::CreateButton(panel.gameObject(), "Dim", nullptr, Anchors::Stretch(), {0, 0}, {},
                                         [&room] { room.OnButton_CloseRewardsPanel(); });
    // The button has no sprite, so this half-transparent colour alone makes the dimming.
    if (auto* image = dim.gameObject().GetComponent<engine::Image>())
        image->color = Color::Hex(0x3A2E4F, 0.55f);
    auto& card =
        engine::ui::CreateImage(panel.gameObject(), "Card", assets.GetSprite("ui/panels/panel_large"),
                                Anchors::Center(), CARD_SIZE, {0, 20});
    auto& star =
        engine::ui::CreateImage(card.gameObject(), "LevelStar", assets.GetSprite("ui/hud/level_star"),
                                Anchors::Top(), {210, 210}, {0, -60});
    star.raycastTarget = false;
    room.textLevel =
        &OutlinedText(star.gameObject(), "textLevel", "", 76, Anchors::Stretch(), {0, 0}, {0, -4}, 6);
    AddSlots(card.gameObject(), room);
    engine::ui::CreateButton(card.gameObject(), "buttonCloseRewardsPanel",
                             assets.GetSprite("ui/panels/button_ok"), Anchors::Bottom(), {190, 190}, {0, 70},
                             [&room] { room.OnButton_CloseRewardsPanel(); });
    room.panelLevelRewards = &panel.gameObject();
    room.rewardsCard = &card.transform();
    // Hidden only after all its parts are made and handed to the room, which can then fill and
    // show the panel through its pointers.
    panel.gameObject().SetActive(false);
}

}  // namespace

// The room object comes before the widgets because the button handlers capture it by reference; it
// has to live as long as they do, which holds as they share one scene.
void BuildLevelsRoom(engine::Scene& scene) {
    engine::GameObject& canvas = AddCanvas(scene, "LevelsCanvas");

    engine::GameObject& roomObject = scene.CreateObject("LevelsRoom");
    auto& room = roomObject.AddComponent<LevelsRoom>();
    room.audioSource = &roomObject.AddComponent<engine::AudioSource>();

    engine::ScrollRect& sky = AddSky(canvas);
    UILevels& map = AddMap(canvas);
    map.levelsRoom = &room;
    AddStrip(*map.scroll, sky);
    AddHeader(canvas, room);
    AddRewardsPanel(canvas, room);
}

}  // namespace game
