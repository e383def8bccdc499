/*
 * Builds sprites as a texture plus a pixel rectangle and converts that rectangle to texture
 * coordinates on request. The factory functions all end in the first Create and return null when
 * there is no texture.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

// A scale of zero or less becomes 100, because size() divides by it.
Sprite::Sprite(TexturePtr texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit, SpriteBorder border)
    : texture_(std::move(texture)),
      rect_(pixelRect),
      pivot_(pivot),
      pixelsPerUnit_(pixelsPerUnit > 0.0f ? pixelsPerUnit : 100.0f),
      border_(border) {}

SpritePtr Sprite::Create(TexturePtr texture, Rect pixelRect, Vector2 pivot, float pixelsPerUnit,
                         SpriteBorder border) {
    if (!texture) return nullptr;
    return std::make_shared<Sprite>(std::move(texture), pixelRect, pivot, pixelsPerUnit, border);
}

SpritePtr Sprite::Create(TexturePtr texture, float pixelsPerUnit, Vector2 pivot) {
    if (!texture) return nullptr;
    // The size has to be read before the texture pointer is moved away below.
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    return Create(std::move(texture), whole, pivot, pixelsPerUnit);
}

SpritePtr Sprite::LoadFromFile(const std::string& path, float pixelsPerUnit, Vector2 pivot,
                               SpriteBorder border) {
    TexturePtr texture = Texture::LoadFromFile(path);
    if (!texture) return nullptr;
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    SpritePtr sprite = Create(std::move(texture), whole, pivot, pixelsPerUnit, border);
    sprite->name = path;
    return sprite;
}

Rect Sprite::uvRect() const {
    if (!texture_ || texture_->width() == 0 || texture_->height() == 0) return {0, 0, 1, 1};
    const float w = static_cast<float>(texture_->width()), h = static_cast<float>(texture_->height());
    // A rectangle at x = 32, 32 wide and 64 high, in a 128 x 64 texture gives {0.25, 0, 0.25, 1}.
    return {rect_.x / w, rect_.y / h, rect_.width / w, rect_.height / h};
}

}  // namespace engine
