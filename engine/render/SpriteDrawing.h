#pragma once
// Drawing helpers shared by world sprites and interface images: 9-slice and repeated sprites.

#include "engine/core/Math.h"
#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace engine {

// Draws the sprite stretched over localRect keeping its border (in texture pixels times borderScale local
// units) unstretched; borders shrink evenly when the rectangle is smaller than both borders together.
// With `visible`, only the part of the panel inside that local rectangle is drawn (a gauge's fill).
void DrawSlicedSprite(RenderContext& context, const Sprite& sprite, Rect localRect, float borderScale,
                      const Affine2D& transform, Color color, const Rect* visible = nullptr);

// Repeats the sprite over localRect, each copy tileSize local units large, starting at the bottom-left.
void DrawTiledSprite(RenderContext& context, const Sprite& sprite, Rect localRect, Vector2 tileSize,
                     const Affine2D& transform, Color color);

}  // namespace engine
