#include "game/ui/UILevels.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/AssetRegistry.h"
#include "engine/motion/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"
#include "game/progression/XpLevel.h"
#include "game/progression/levels/LevelsRoom.h"
#include "game/ui/ScrollRectEnsureVisible.h"

namespace game {

using engine::Vector2;
using engine::ui::Anchors;

namespace {
constexpr float TRAIL_SWING = 300.0f;  // how far the trail winds left and right
constexpr Vector2 MARKER_SIZE{150, 150};
constexpr Vector2 DOT_SIZE{34, 34};
// Dots sit in the middle of each gap, clear of both markers.
constexpr float DOT_STEPS[] = {0.36f, 0.5f, 0.64f};
constexpr float CURRENT_SCALE = 1.2f;
constexpr float PULSE = 1.08f;
constexpr float PULSE_SECONDS = 0.8f;
constexpr Vector2 STAR_SIZE{96, 96};
constexpr float STAR_SIDE = 125.0f;  // beside the current marker, on the outer side of the trail
constexpr float STAR_BOB = 14.0f;
constexpr const char* TRAIL = "Trail";  // the dots from one marker to the next
// Of a step, above the block's bottom: level 0 stands clear of the map's lower edge, pulsing star and all.
constexpr float MARKER_RAISE = 0.75f;
constexpr Vector2 LOCK_SIZE{64, 64};
constexpr Vector2 LOCK_SPOT{2, 6};  // its lower right corner: the badge sits on the marker's rim
}  // namespace

int UILevels::BlockCount(int points) {
    if (points < POINTS_FOR_MORE_BLOCKS) return MIN_BLOCKS;
    return points / 1000 + 1;
}

Vector2 UILevels::MarkerPosition(int indexInBlock, float height) {
    const float spacing = height / LEVELS_PER_BLOCK;
    const float turn = 2.0f * std::numbers::pi_v<float> * static_cast<float>(indexInBlock) / LEVELS_PER_BLOCK;
    return {TRAIL_SWING * std::sin(turn),
            -height * 0.5f + spacing * (static_cast<float>(indexInBlock) + MARKER_RAISE)};
}

engine::Prefab UILevels::MarkerBlock(float height) {
    return [height](engine::GameObject& root) {
        auto& assets = engine::AssetRegistry::Get();
        auto& rect = root.AddComponent<engine::RectTransform>();
        rect.anchorMin = {0, 0};
        rect.anchorMax = {1, 0};
        rect.sizeDelta = {0, height};
        // The trail first, so that the markers cover its ends; the last gap leads into the next block.
        auto dot = assets.GetSprite("ui/levels/map_path_dot");
        for (int i = 0; i < LEVELS_PER_BLOCK; ++i) {
            auto& trail = engine::ui::CreateRect(root, TRAIL, Anchors::Stretch(), {0, 0});
            const Vector2 from = MarkerPosition(i, height), to = MarkerPosition(i + 1, height);
            for (float step : DOT_STEPS)
                engine::ui::CreateImage(trail.gameObject(), "TrailDot", dot, Anchors::Center(), DOT_SIZE,
                                        Vector2::Lerp(from, to, step))
                    .raycastTarget = false;
        }
        auto marker = assets.GetSprite("ui/levels/level_marker_locked");
        auto lock = assets.GetSprite("ui/levels/level_lock_badge");
        for (int i = 0; i < LEVELS_PER_BLOCK; ++i) {
            auto& button = engine::ui::CreateButton(root, "Level", marker, Anchors::Center(), MARKER_SIZE,
                                                    MarkerPosition(i, height));
            auto& number = engine::ui::CreateText(button.gameObject(), "Number", "", 58, Anchors::Stretch(),
                                                  {0, 0}, {0, 6}, engine::Color::White());
            number.outlineWidth = 5;
            // Child 1: the padlock, taken off the levels reached.
            engine::ui::CreateImage(button.gameObject(), "Lock", lock, Anchors::BottomRight(), LOCK_SIZE,
                                    LOCK_SPOT)
                .raycastTarget = false;
        }
    };
}

void UILevels::Start() {
    if (!content || !blockTemplate) return;
    const int points = XpLevel::Points();
    const int currentLevel = XpLevel::LevelOf(points);
    const int blocks = BlockCount(points);
    std::vector<engine::GameObject*> markers;
    content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, blockHeight * static_cast<float>(blocks));
    content->SetAnchoredPosition({0, 0});
    for (int i = 0; i < blocks; ++i) {
        engine::GameObject& block = engine().Instantiate(blockTemplate, &content->transform(), "Block");
        block.transform().SetSiblingIndex(0);  // higher blocks lie behind the lower ones
        const float blockY = blockHeight * 0.5f + blockHeight * static_cast<float>(i);
        if (auto* rect = block.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, blockY});
        int gapLevel = numberOfLevel;
        for (engine::Transform* child : block.transform().children())
            if (child->gameObject().name == TRAIL && gapLevel++ >= XpLevel::MAX_LEVEL)
                child->gameObject().SetActive(false);
        for (engine::Text* text : block.GetComponentsInChildren<engine::Text>(true)) {
            const int level = numberOfLevel++;
            text->SetText(std::to_string(level));
            if (engine::Transform* marker = text->transform().parent()) {
                DressMarker(marker->gameObject(), level, currentLevel);
                if (level <= XpLevel::MAX_LEVEL) markers.push_back(&marker->gameObject());
            }
        }
    }
    // The strip centres itself on the current level when it starts, right after this.
    if (auto* strip = gameObject().GetComponent<ScrollRectEnsureVisible>()) strip->levels = markers;
}

void UILevels::DressMarker(engine::GameObject& marker, int level, int currentLevel) {
    marker.name = "Level" + std::to_string(level);
    if (level > XpLevel::MAX_LEVEL) {  // the last block runs past the last level
        marker.SetActive(false);
        return;
    }
    auto& assets = engine::AssetRegistry::Get();
    if (auto* image = marker.GetComponent<engine::Image>()) {
        const char* sprite = level < currentLevel    ? "ui/levels/level_marker_done"
                             : level == currentLevel ? "ui/levels/level_marker"
                                                     : "ui/levels/level_marker_grey";
        image->sprite = assets.GetSprite(sprite);
    }
    if (auto* button = marker.GetComponent<engine::Button>()) {
        engine::Handle<LevelsRoom> room(levelsRoom);
        button->onClick.AddListener([room, level] {
            if (room) room->OnButton_OpenLevelRewards(level);
        });
    }
    if (level != currentLevel) return;
    // The current level: bigger, breathing, with a star bobbing over it.
    engine::Transform& t = marker.transform();
    t.localScale = {CURRENT_SCALE, CURRENT_SCALE, 1};
    engine::Tween::Scale(t, CURRENT_SCALE * PULSE, PULSE_SECONDS)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
    const float side = t.localPosition.x > 1.0f ? STAR_SIDE : -STAR_SIDE;
    auto& star = engine::ui::CreateImage(marker, "CurrentLevelStar", assets.GetSprite("ui/hud/level_star"),
                                         Anchors::Center(), STAR_SIZE, {side, 0});
    star.raycastTarget = false;
    engine::Tween::LocalMove(star.transform(), {side, STAR_BOB, 0}, PULSE_SECONDS)
        ->SetEase(engine::Ease::InOutSine)
        ->SetLoops(-1, engine::LoopType::Yoyo);
}

}  // namespace game
