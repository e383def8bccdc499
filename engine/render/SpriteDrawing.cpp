/*
 * Turns a sprite and a local rectangle into textured draws on the render context. Sliced drawing
 * cuts both the rectangle and the sprite's texture area into a 3 x 3 grid and draws the matching
 * cells; tiled drawing passes a repeat count to the context in one call. Both return without
 * drawing when the sprite has no texture.
 */
#include "engine/render/SpriteDrawing.h"

#include <algorithm>

namespace engine {
namespace {
// Fits two borders into a length, shrinking them proportionally when they do not fit.
void FitBorders(float length, float& a, float& b) {
    const float total = a + b;
    if (total > length && total > 0.0f) {
        // Borders of 30 and 10 in a length of 20 give k = 0.5 and become 15 and 5, meeting with no
        // middle left.
        const float k = length / total;
        a *= k;
        b *= k;
    }
}
}  // namespace

void DrawSlicedSprite(RenderContext& context, const Sprite& sprite, Rect localRect, float borderScale,
                      const Affine2D& transform, Color color, const Rect* visible) {
    const Texture* texture = sprite.texture().get();
    if (!texture || texture->width() == 0 || texture->height() == 0) return;
    const SpriteBorder& border = sprite.border();
    float left = border.left * borderScale, right = border.right * borderScale;
    float bottom = border.bottom * borderScale, top = border.top * borderScale;
    FitBorders(std::fabs(localRect.width), left, right);
    FitBorders(std::fabs(localRect.height), bottom, top);
    const Rect uv = sprite.uvRect();
    const float tw = static_cast<float>(texture->width()), th = static_cast<float>(texture->height());
    const float xs[4] = {localRect.x, localRect.x + left, localRect.x + localRect.width - right,
                         localRect.x + localRect.width};
    const float ys[4] = {localRect.y, localRect.y + bottom, localRect.y + localRect.height - top,
                         localRect.y + localRect.height};
    // Texture cuts use the border's own size, without the scale or the fitting, so a shrunken
    // corner still shows its whole picture.
    const float us[4] = {uv.x, uv.x + border.left / tw, uv.x + uv.width - border.right / tw, uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + border.bottom / th, uv.y + uv.height - border.top / th,
                         uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            float x0 = xs[i], x1 = xs[i + 1], y0 = ys[j], y1 = ys[j + 1];
            float u0 = us[i], u1 = us[i + 1], v0 = vs[j], v1 = vs[j + 1];
            // Cells without area are skipped; a sprite with no borders draws just the middle one.
            if (x1 <= x0 || y1 <= y0) continue;
            if (visible) {
                // Cut the cell to the visible rectangle, moving its texture coordinates along.
                const float cx0 = std::max(x0, visible->x), cx1 = std::min(x1, visible->x + visible->width);
                const float cy0 = std::max(y0, visible->y), cy1 = std::min(y1, visible->y + visible->height);
                if (cx1 <= cx0 || cy1 <= cy0) continue;
                const float du = (u1 - u0) / (x1 - x0), dv = (v1 - v0) / (y1 - y0);
                // u1 comes before u0, and v1 before v0, because both need the old start value. For
                // a cell from 0 to 10 with u from 0 to 0.5, a visible area starting at 4 moves u0
                // to 0.2.
                u1 = u0 + (cx1 - x0) * du;
                u0 = u0 + (cx0 - x0) * du;
                v1 = v0 + (cy1 - y0) * dv;
                v0 = v0 + (cy0 - y0) * dv;
                x0 = cx0, x1 = cx1, y0 = cy0, y1 = cy1;
            }
            context.DrawTexture(texture, {u0, v0, u1 - u0, v1 - v0}, {x0, y0, x1 - x0, y1 - y0}, transform,
                                color);
        }
}

void DrawTiledSprite(RenderContext& context, const Sprite& sprite, Rect localRect, Vector2 tileSize,
                     const Affine2D& transform, Color color) {
    const Texture* texture = sprite.texture().get();
    if (!texture || tileSize.x <= 0.0f || tileSize.y <= 0.0f) return;
    // A rectangle 5 wide with tiles 2 wide gives 2.5 repeats. The check above keeps these
    // divisions away from zero.
    const Rect repeats{0, 0, localRect.width / tileSize.x, localRect.height / tileSize.y};
    context.DrawTextureRepeated(*texture, repeats, localRect, transform, color, sprite.uvRect());
}

}  // namespace engine
