/*
 * Works out the local rectangle, transform and texture coordinates for one sprite and hands them
 * to the render context or the 9-slice helper. Drawing and bounds share the same rectangle, which
 * puts the pivot at the local origin. Draw picks the call from the draw mode, and the texture
 * offset and scale take effect in the Simple and Tiled modes.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {
// Example: size (4, 2) with pivot (0.5, 0) gives {-2, 0, 4, 2}.
Rect PivotRect(Vector2 size, Vector2 pivot) {
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}
}  // namespace

Vector2 SpriteRenderer::drawnSize() const {
    if (drawMode != SpriteDrawMode::Simple) return size;
    return sprite ? sprite->size() : Vector2{};
}

Rect SpriteRenderer::bounds() const {
    // Without a sprite a centred pivot is assumed; Simple mode then gives a zero-size rectangle at
    // the object's position.
    const Rect local = PivotRect(drawnSize(), sprite ? sprite->pivot() : Vector2{0.5f, 0.5f});
    return Affine2D::FromTransform(transform()).Bounds(local);
}

std::optional<Rect> SpriteRenderer::worldBounds() const {
    if (!sprite) return std::nullopt;
    return bounds();
}

void SpriteRenderer::Draw(RenderContext& context) {
    if (!sprite || !sprite->texture() || color.a <= 0.0f) return;
    const Affine2D m = Affine2D::FromTransform(transform());
    const Rect local = PivotRect(drawnSize(), sprite->pivot());
    // Flips mirror the drawn quad about the pivot, as a negative scale would.
    const Affine2D world = m * Affine2D::Scaling({flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    const bool scrolled = textureOffset != Vector2{0, 0} || textureScale != Vector2{1, 1};
    switch (drawMode) {
        case SpriteDrawMode::Simple:
            if (!scrolled) {
                context.DrawSprite(*sprite, world, color);
            } else {
                const Rect uv{textureOffset.x, textureOffset.y, textureScale.x, textureScale.y};
                context.DrawTextureRepeated(*sprite->texture(), uv, local, world, color, sprite->uvRect());
            }
            break;
        case SpriteDrawMode::Tiled: {
            const Vector2 tile = sprite->size();
            // The uv size counts repeats: a local width of 10 with tiles 2 wide and a texture
            // scale of 1 gives 5 copies.
            const Rect uv{textureOffset.x, textureOffset.y, local.width / tile.x * textureScale.x,
                          local.height / tile.y * textureScale.y};
            context.DrawTextureRepeated(*sprite->texture(), uv, local, world, color, sprite->uvRect());
            break;
        }
        case SpriteDrawMode::Sliced:
            DrawSlicedSprite(context, *sprite, local, 1.0f / sprite->pixelsPerUnit(), world, color);
            break;
    }
}

}  // namespace engine
