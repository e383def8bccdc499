#pragma once
// Draws one sprite at its object's transform: colour with alpha, flips, sorting, and a texture offset
// and tiling for endlessly scrolling backgrounds.

#include "engine/core/Math.h"
#include "engine/render/Renderable.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode {
    Simple,  // the sprite at its own size (times the transform's scale)
    Tiled,   // repeated to fill `size` (world units) at the sprite's own scale
    Sliced,  // 9-slice to `size` using the sprite's border
};

class SpriteRenderer : public Renderable {
  public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(SpritePtr s) : sprite(std::move(s)) {}

    SpritePtr sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vector2 size{1.0f, 1.0f};  // world units, for Tiled and Sliced
    // Texture coordinates are uv * textureScale + textureOffset and the picture repeats, so moving the
    // offset scrolls a background without moving the object.
    Vector2 textureOffset{0.0f, 0.0f};
    Vector2 textureScale{1.0f, 1.0f};

    // World-space size of what is drawn (before the transform's rotation).
    Vector2 drawnSize() const;
    // Axis-aligned world bounds of the drawn quad.
    Rect bounds() const;

    void Draw(RenderContext& context) override;
    std::optional<Rect> worldBounds() const override;
};

}  // namespace engine
