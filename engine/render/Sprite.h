#pragma once
// A rectangle of a texture with a pivot and a scale (pixels per world unit), optionally with borders
// for 9-slice drawing.

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

// Distances in texture pixels from each edge that must not stretch in sliced drawing.
struct SpriteBorder {
    float left = 0.0f;
    float bottom = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    constexpr bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
    constexpr bool operator==(const SpriteBorder&) const = default;
};

class Sprite;
using SpritePtr = std::shared_ptr<Sprite>;

class Sprite {
  public:
    // pixelRect is in texture pixels (origin bottom-left); pivot is normalised within the rect.
    static SpritePtr Create(TexturePtr texture, Rect pixelRect, Vector2 pivot = {0.5f, 0.5f},
                            float pixelsPerUnit = 100.0f, SpriteBorder border = {});
    // The whole texture as one sprite.
    static SpritePtr Create(TexturePtr texture, float pixelsPerUnit = 100.0f, Vector2 pivot = {0.5f, 0.5f});
    // Loads a picture file as a whole-texture sprite; null after a log line on failure.
    static SpritePtr LoadFromFile(const std::string& path, float pixelsPerUnit = 100.0f,
                                  Vector2 pivot = {0.5f, 0.5f}, SpriteBorder border = {});

    Sprite(TexturePtr texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border);

    std::string name;
    const TexturePtr& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }  // normalised
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    const SpriteBorder& border() const { return border_; }
    void SetBorder(SpriteBorder border) { border_ = border; }
    // Size in world units.
    Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
    // Texture coordinates (0..1) of the sprite's rectangle as x, y, width, height.
    Rect uvRect() const;

  private:
    TexturePtr texture_;
    Rect rect_;
    Vector2 pivot_;
    float pixelsPerUnit_;
    SpriteBorder border_;
};

}  // namespace engine
