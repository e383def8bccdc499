/*
 * Builds the level-up screens on a canvas of their own: the card with the level strip, the
 * level-complete card, the circle cover and the touch blocker. BuildXpHud first creates the
 * LevelUpSequence, then each helper makes its objects and hands pointers to the sequence, the HUD
 * or both. Nothing is played here; both cards and the blocker start hidden. The helpers run from
 * back to front, so a change in their order changes what covers what.
 */
#include "game/ui/hud/XpHudBuilder.h"

#include <string>

#include "engine/assets/AssetRegistry.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/UIFactory.h"
#include "game/frame/CircleCover.h"
#include "game/progression/XpLevel.h"
#include "game/ui/WardrobePictures.h"
#include "game/ui/hud/HudKit.h"
#include "game/ui/hud/LevelCompletePanel.h"
#include "game/ui/hud/LevelUpSequence.h"

namespace game {

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using engine::ui::Anchors;

namespace {

constexpr Color INK = Color::Hex(0x3A2E4F);
// The ink colour at 55 percent opacity, so the room still shows through behind a card.
constexpr Color DIM = Color::Hex(0x3A2E4F, 0.55f);

// The level strip.
constexpr Vector2 STRIP_CARD{1000, 800};
// With markers 240 apart, a width of 900 shows between three and four levels at a time; the others
// are reached by scrolling.
constexpr Vector2 STRIP_VIEW{900, 440};
constexpr float STRIP_Y = -70.0f;  // from the card's centre
// Measured to the centre of the first and last marker. Half a marker is 70, so 80 stays free at
// each end of the strip.
constexpr float STRIP_PAD = 150.0f;
constexpr float MARKER_GAP = 240.0f;
constexpr Vector2 MARKER{140, 140};
constexpr float MARKER_Y = -80.0f;  // from the strip's middle, leaving room above for the mini player
constexpr Vector2 LOCK{70, 70};
constexpr Vector2 DOT{30, 30};
// Fractions of the way between two marker centres. With a gap of 240 the dots sit 72, 120 and 168
// along; the outer ones reach 13 units under the markers, whose half width is 70.
constexpr float DOT_STEPS[] = {0.3f, 0.5f, 0.7f};
// The feet stand at -80 + 60 = -20, so the figure reaches up to 170 and stays inside the view's
// upper half of 220.
constexpr Vector2 MINI_PLAYER{190, 190};

// The level-complete panel.
constexpr Vector2 COMPLETE_CARD{920, 1240};
constexpr Vector2 SLOT{260, 310};
// Counted from centre to centre: slots 260 wide leave 20 between them.
constexpr float SLOT_GAP = 280.0f;
constexpr float SLOT_ROW_Y = -100.0f;

engine::SpritePtr Art(const std::string& path) {
    return engine::AssetRegistry::Get().GetSprite(path);
}

// A point anchor on the left edge with a centred pivot: x counts from the content's start.
Anchors LeftCentred(Vector2 pivot = {0.5f, 0.5f}) {
    // Both anchor corners are the same point, so the box keeps the size it is given and does not
    // stretch with the content.
    return {{0, 0.5f}, {0, 0.5f}, pivot};
}

engine::Text& Outlined(GameObject& parent, std::string name, std::string text, float size, Anchors anchors,
                       Vector2 box, Vector2 position, float outline) {
    auto& label = engine::ui::CreateText(parent, std::move(name), std::move(text), size, anchors, box,
                                         position, Color::White());
    label.outlineWidth = outline;
    // Labels let touches through, so they do not get in the way of whatever lies beneath them.
    label.raycastTarget = false;
    return label;
}

engine::Text& Ink(GameObject& parent, std::string name, std::string text, float size, Vector2 box,
                  Vector2 position) {
    auto& label = engine::ui::CreateText(parent, std::move(name), std::move(text), size, Anchors::Top(), box,
                                         position, INK);
    label.raycastTarget = false;
    // The text may shrink to fit its box, but not below the HUD's smallest readable size.
    label.bestFit = true;
    label.minSize = hud::MIN_TEXT;
    return label;
}

// A dimmed screen that takes every touch, holding a card; hidden until shown.
GameObject& Card(GameObject& overlay, std::string name, Vector2 size, Vector2 position,
                 GameObject*& cardOut) {
    auto& dim =
        engine::ui::CreateImage(overlay, std::move(name), nullptr, Anchors::Stretch(), {0, 0}, {0, 0}, DIM);
    auto& card = engine::ui::CreateImage(dim.gameObject(), "Card", Art("ui/panels/panel_large"),
                                         Anchors::Center(), size, position);
    // There are two results: the caller fills the card received here, while the returned dimmed
    // screen is what gets shown and hidden, taking the card with it.
    cardOut = &card.gameObject();
    dim.gameObject().SetActive(false);
    return dim.gameObject();
}

// Markers, trail, mini player and content width all take their positions from here, so a change of
// spacing keeps them together. Level 0 lies at 150, level 1 at 390 and level 2 at 630.
float MarkerX(int level) {
    return STRIP_PAD + MARKER_GAP * static_cast<float>(level);
}

void AddMarkers(GameObject& content, LevelUpSequence& sequence) {
    // The trail first, so the markers cover its ends.
    auto dot = Art("ui/levels/map_path_dot");
    // Starts at 1 because each pass draws the stretch that leads up to a level from the one before
    // it, and nothing leads to level 0.
    for (int level = 1; level < LevelUpSequence::LEVEL_COUNT; ++level)
        for (float step : DOT_STEPS) {
            // Between levels 0 and 1 this gives 150 + 240 * 0.3 = 222, then 270 and 318.
            const float x = MarkerX(level - 1) + (MarkerX(level) - MarkerX(level - 1)) * step;
            engine::ui::CreateImage(content, "TrailDot", dot, LeftCentred(), DOT, {x, MARKER_Y})
                .raycastTarget = false;
        }
    auto marker = Art("ui/levels/level_marker");
    auto lock = Art("ui/hud/lock");
    // Emptied first so that the position in the list is the level number, as the markers are added
    // in order from 0.
    sequence.levels.clear();
    for (int level = 0; level < LevelUpSequence::LEVEL_COUNT; ++level) {
        auto& image = engine::ui::CreateImage(content, "LevelMarker" + std::to_string(level), marker,
                                              LeftCentred(), MARKER, {MarkerX(level), MARKER_Y});
        image.raycastTarget = false;
        // Child 0 the number, child 1 the lock.
        Outlined(image.gameObject(), "Number", std::to_string(level), 60, Anchors::Stretch(), {0, 0}, {0, 8},
                 5);
        engine::ui::CreateImage(image.gameObject(), "Lock", lock, Anchors::BottomRight(), LOCK, {14, -10})
            .raycastTarget = false;
        sequence.levels.push_back(&image.gameObject());
    }
}

void AddLevelStrip(GameObject& overlay, UIButtonHandler& hud, LevelUpSequence& sequence) {
    GameObject* card = nullptr;
    hud.xpLevelPanel = &Card(overlay, "xpLevelPanel", STRIP_CARD, {0, 80}, card);
    Ink(*card, "LevelUpTitle", "Level up!", 104, {900, 140}, {0, -60});
    // A warm track behind the strip, with round ends.
    engine::ui::CreateImage(*card, "StripBack", Art("ui/panel"), Anchors::Center(),
                            STRIP_VIEW + Vector2{30, 30}, {0, STRIP_Y}, Color::Hex(0xFFE7C2))
        .raycastTarget = false;
    // The same free space follows the last marker as comes before the first. Five levels, for
    // example, would need 150 + 960 + 150 = 1260, which is wider than the view of 900.
    const float width = MarkerX(LevelUpSequence::LEVEL_COUNT - 1) + STRIP_PAD;
    auto& scroll = engine::ui::CreateScrollView(*card, "LevelStrip", Anchors::Center(), STRIP_VIEW,
                                                {0, STRIP_Y}, true, {width, 0});
    scroll.movementType = engine::ScrollMovement::Clamped;
    // The sequence gets the scroll view, its moving content and the fixed frame around it, which
    // together are what it needs to bring a level into view.
    sequence._sr = &scroll;
    sequence._content = scroll.content.get();
    sequence.MaskTransform = scroll.gameObject().GetComponent<engine::RectTransform>();
    GameObject& content = scroll.content->gameObject();
    // The markers go in before the mini player, so the figure is drawn in front of the marker it
    // stands on.
    AddMarkers(content, sequence);
    // Stands on its level's marker: the pivot is at its feet.
    auto& player = engine::ui::CreateImage(content, "miniPlayer", nullptr, LeftCentred({0.5f, 0.0f}),
                                           MINI_PLAYER, {MarkerX(0), MARKER_Y + 60});
    player.preserveAspect = true;
    player.raycastTarget = false;
    sequence.miniPlayer = &player;
    // The figure is created without a picture; the sequence receives both sprites and can put in
    // the one that suits the pet's age.
    sequence.spriteMiniPlayerBaby = Art("ui/levels/mini_player_baby");
    sequence.spriteMiniPlayerAdult = Art("ui/levels/mini_player_adult");
}

void AddRewardSlots(GameObject& card, LevelUpSequence& sequence, LevelCompletePanel& panel) {
    for (int i = 0; i < RewardSlots::SLOT_COUNT; ++i) {
        // Object names count from 1 while the arrays count from 0, so "Slot1" is index 0.
        const std::string n = std::to_string(i + 1);
        const auto index = static_cast<size_t>(i);
        auto& slot =
            engine::ui::CreateImage(card, "Slot" + n, Art("ui/panel"), Anchors::Center(), SLOT,
                                    {SLOT_GAP * static_cast<float>(i - 1), SLOT_ROW_Y}, Color::Hex(0xFFF1A8));
        slot.raycastTarget = false;
        auto& picture = engine::ui::CreateImage(slot.gameObject(), "imageUnlockedItem" + n, nullptr,
                                                Anchors::Top(), {200, 200}, {0, -20});
        picture.preserveAspect = true;
        picture.raycastTarget = false;
        auto& name = engine::ui::CreateText(slot.gameObject(), "textUnlockedItem" + n, "", 40,
                                            Anchors::Bottom(), {236, 80}, {0, 12}, INK);
        name.bestFit = true;
        name.minSize = hud::MIN_TEXT;  // a long name wraps rather than shrinking out of reach
        name.raycastTarget = false;
        // One index links both sides: the sequence fills in the picture and name of a slot, and
        // the panel holds the transform of the frame around them.
        sequence.slots.imageUnlockedItem[index] = &picture;
        sequence.slots.textUnlockedItem[index] = &name;
        panel.slots[index] = &slot.transform();
        // Each slot starts hidden, so an empty frame does not show before a reward is put in it.
        slot.gameObject().SetActive(false);
    }
    SetWardrobePictures(sequence.slots);
}

void AddLevelCompletePanel(GameObject& overlay, UIButtonHandler& hud, LevelUpSequence& sequence) {
    GameObject* card = nullptr;
    GameObject& root = Card(overlay, "levelCompletedPanel", COMPLETE_CARD, {0, 40}, card);
    hud.levelCompletedPanel = &root;
    // The panel component sits on the dimmed root and not on the card, so it is switched on and
    // off together with the whole screen.
    auto& panel = root.AddComponent<LevelCompletePanel>();
    panel.audioSource = &root.AddComponent<engine::AudioSource>();
    panel.card = &card->transform();
    sequence.levelCompletePanel = &panel;

    auto& star = engine::ui::CreateImage(*card, "LevelStar", Art("ui/hud/level_star"), Anchors::Top(),
                                         {280, 280}, {0, -30});
    star.raycastTarget = false;
    // Left empty here, as the level reached is not known until the sequence runs.
    sequence.textLevelCompletedLevel = &Outlined(star.gameObject(), "textLevelCompletedLevel", "", 104,
                                                 Anchors::Stretch(), {0, 0}, {0, -8}, 7);
    Ink(*card, "LevelCompletedTitle", "Level complete!", 80, {840, 110}, {0, -320});
    sequence.textYouHaveUnlocked =
        &Ink(*card, "textYouHaveUnlocked", "You have unlocked", 54, {800, 80}, {0, -440});
    AddRewardSlots(*card, sequence, panel);
    // A level without rewards still gets a cheer: the pet's portrait where the slots would be.
    auto& cheer =
        engine::ui::CreateImage(*card, "Cheer", nullptr, Anchors::Center(), {360, 360}, {0, SLOT_ROW_Y});
    cheer.preserveAspect = true;
    cheer.raycastTarget = false;
    // The portrait is 360 wide and shares the slots' row, so it would cover the middle slot if
    // both were shown.
    cheer.gameObject().SetActive(false);
    sequence.noRewardPicture = &cheer.gameObject();
    engine::ui::CreateButton(*card, "buttonCloseCompleteXpLevel", Art("ui/panels/button_ok"),
                             Anchors::Bottom(), {220, 220}, {0, 60},
                             [&hud] { hud.OnButton_CloseCompleteXpLevel(); });
}

void AddCover(GameObject& overlay, UIButtonHandler& hud) {
    // Added after both cards, so the circle closes over them as well as over the room.
    hud.imageXpFade = &CircleCover::Create(overlay, CircleCover::OPEN);
}

// Invisible, over everything of the HUD: while a level-up plays, the room cannot be left under the cover.
void AddTouchBlocker(GameObject& overlay, LevelUpSequence& sequence) {
    // Fully transparent, yet its raycastTarget is left alone, unlike that of the decorative
    // pictures, because catching touches is its whole purpose.
    auto& blocker = engine::ui::CreateImage(overlay, "LevelUpTouchBlocker", nullptr, Anchors::Stretch(),
                                            {0, 0}, {0, 0}, engine::Color{0, 0, 0, 0});
    // It must start switched off, since an active blocker would take the touches meant for the
    // HUD's buttons.
    blocker.gameObject().SetActive(false);
    sequence.touchBlocker = &blocker.gameObject();
}

}  // namespace

void BuildXpHud(GameObject& canvas, UIButtonHandler& hud) {
    // The sequence has to exist before the helpers run, since they write straight into its fields.
    // It sits on the main canvas and not on the overlay, so hiding a card does not switch it off.
    auto& sequence = canvas.AddComponent<LevelUpSequence>();
    sequence.hud = &hud;
    hud.levelUpSequence = &sequence;
    // A nested canvas with its own sorting order is placed by that order, not by where it stands
    // among the HUD's other children.
    GameObject& overlay = engine::ui::CreateNestedCanvas(canvas, "XpOverlay", XP_OVERLAY_SORTING_ORDER);
    AddLevelStrip(overlay, hud, sequence);
    AddLevelCompletePanel(overlay, hud, sequence);
    AddCover(overlay, hud);
    AddTouchBlocker(overlay, sequence);
}

}  // namespace game
