/*
 * Paints each sprite pixel by pixel: a distance function tells how far the pixel's centre lies
 * from the shape's edge, Shade turns that distance into a colour, and Paint stores it in a new
 * texture. The two public makers first clamp their sizes, then pick the distance function and wrap
 * the painted texture in a sprite.
 */
#include "engine/render/ShapeSprites.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Signed distance from a point to a rounded rectangle's edge (negative inside).
float RoundedRectDistance(float px, float py, float w, float h, float r) {
    // Folding around the centre lets one corner stand for all four. For a 20 x 10 rectangle with
    // radius 4, the point (19, 5) gives qx = 3 and qy = -1, so the result is 3 - 4 = -1, one pixel
    // inside.
    const float qx = std::fabs(px - w * 0.5f) - (w * 0.5f - r);
    const float qy = std::fabs(py - h * 0.5f) - (h * 0.5f - r);
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Color32 Shade(float distance, const ShapeStyle& style) {
    // Coverage falls from 1 at half a pixel inside the edge to 0 at half a pixel outside.
    const float shape = math::Clamp01(0.5f - distance);
    if (shape <= 0.0f) return {};
    float inner = 1.0f;
    // The same ramp moved inwards by the outline's width: the fill's share, with the outline
    // taking the rest.
    if (style.outlineWidth > 0.0f) inner = math::Clamp01(0.5f - (distance + style.outlineWidth));
    const Color f = style.fill.ToColor(), o = style.outline.ToColor();
    // Fill over outline inside, the whole shape faded at the outer edge; straight alpha.
    const float a = (o.a * (1.0f - inner) + f.a * inner) * shape;
    if (a <= 0.0f) return {};
    const float wf = f.a * inner * shape / a, wo = 1.0f - wf;
    return Color32::From({f.r * wf + o.r * wo, f.g * wf + o.g * wo, f.b * wf + o.b * wo, a});
}

template <class Distance>
TexturePtr Paint(int w, int h, const ShapeStyle& style, Distance distance) {
    auto t = Texture::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t->SetPixel32(x, y,
                          Shade(distance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), style));
    return t;
}
}  // namespace

SpritePtr MakeRoundedRectSprite(int width, int height, float radius, const ShapeStyle& style,
                                float pixelsPerUnit) {
    // With a shorter side of 2 the border below comes to floor(1 - 1) = 0; anything smaller would
    // make it negative.
    width = std::max(width, 2);
    height = std::max(height, 2);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    radius = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    TexturePtr t = Paint(width, height, style,
                         [&](float x, float y) { return RoundedRectDistance(x, y, w, h, radius); });
    t->name = "rounded-rect";
    // Borders just past the corners, so slicing stretches only straight edges.
    const float b = std::min(std::ceil(radius + 1.0f), std::floor(std::min(w, h) * 0.5f - 1.0f));
    return Sprite::Create(t, {0, 0, w, h}, {0.5f, 0.5f}, pixelsPerUnit, {b, b, b, b});
}

SpritePtr MakeCircleSprite(int diameter, const ShapeStyle& style, float pixelsPerUnit) {
    diameter = std::max(diameter, 2);
    const float d = static_cast<float>(diameter), r = d * 0.5f;
    TexturePtr t =
        Paint(diameter, diameter, style, [&](float x, float y) { return std::hypot(x - r, y - r) - r; });
    t->name = "circle";
    return Sprite::Create(t, pixelsPerUnit);
}

}  // namespace engine
