/*
 * Builds the cover as a UI image whose size on screen is set through its transform's scale alone.
 */
#include "game/frame/CircleCover.h"

#include "engine/render/ShapeSprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIFactory.h"

namespace game {

namespace {
constexpr float DIAMETER = 100.0f;
constexpr int TEXTURE_SIZE = 512;
// Baked into the sprite's pixels; the white image tint then leaves it unchanged.
constexpr engine::Color COLOR = engine::Color::Hex(0x4AA3FF);
}  // namespace

engine::RectTransform& CircleCover::Create(engine::GameObject& parent, engine::Vector3 scale) {
    engine::ShapeStyle style;
    style.fill = engine::Color32::From(COLOR);
    auto& cover = engine::ui::CreateImage(
        parent, "imageXpFade", engine::MakeCircleSprite(TEXTURE_SIZE, style), engine::ui::Anchors::Center(),
        {DIAMETER, DIAMETER}, {0, 0}, engine::Color::White());
    cover.raycastTarget = false;
    // At CLOSED_SCALE the 100-unit circle measures 100 * 40 = 4000 units across.
    cover.transform().localScale = scale;
    return *cover.gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace game
