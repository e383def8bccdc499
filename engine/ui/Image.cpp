/*
 * Turns a sprite or plain colour into draw calls for the chosen image type. The drawn rectangle is
 * settled first, with the aspect ratio kept if asked, and the simple, sliced, tiled and filled
 * paths then work inside it. Partial radial fills are built as a triangle fan, while linear fills
 * cut the rectangle and its texture area together. Hit testing uses the same drawn rectangle, so
 * touches match the picture's placement.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/SpriteDrawing.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

// Maps a point of the rectangle to the same relative place in the texture area; a zero-sized side
// maps to the area's start instead of dividing by zero.
Vector2 UvAt(Vector2 p, const Rect& rect, const Rect& uv) {
    const float tx = rect.width != 0 ? (p.x - rect.x) / rect.width : 0.0f;
    const float ty = rect.height != 0 ? (p.y - rect.y) / rect.height : 0.0f;
    return {uv.x + tx * uv.width, uv.y + ty * uv.height};
}

// Degrees counter-clockwise from the right, with y pointing up, to match the cosine and sine used
// for the radial fill.
float StartAngle(FillOrigin origin) {
    switch (origin) {
        case FillOrigin::Bottom:
            return -90.0f;
        case FillOrigin::Right:
            return 0.0f;
        case FillOrigin::Top:
            return 90.0f;
        case FillOrigin::Left:
            return 180.0f;
    }
    return 90.0f;
}

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270.
    return d < 0 ? d + 360.0f : d;
}
}  // namespace

void Image::SetNativeSize() {
    const SpritePtr& s = activeSprite();
    RectTransform* r = rectTransform();
    if (!s || !r) return;
    // A sprite 200 pixels wide at 50 pixels per unit gets k = 2 and becomes 400 canvas units wide.
    const float k = REFERENCE_PIXELS_PER_UNIT / s->pixelsPerUnit();
    r->sizeDelta = {s->rect().width * k, s->rect().height * k};
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the actual
    // size.
    r->anchorMax = r->anchorMin;
}

float Image::BorderScale() const {
    const SpritePtr& s = activeSprite();
    if (!s) return 1.0f;
    // The floor of 0.01 keeps a zero or negative multiplier from causing a division by zero or a
    // flipped border. At 200 pixels per unit and a multiplier of 1, the result is 0.5 canvas units
    // per border pixel.
    const float multiplied =
        s->pixelsPerUnit() / REFERENCE_PIXELS_PER_UNIT * std::max(pixelsPerUnitMultiplier, 0.01f);
    return 1.0f / multiplied;
}

Rect Image::DrawnRect(const Rect& rect) const {
    const SpritePtr& s = activeSprite();
    if (!preserveAspect || !s || s->rect().height <= 0 || rect.height <= 0 ||
        (type != ImageType::Simple && type != ImageType::Filled))
        return rect;
    // Fit the sprite's proportions inside the rectangle, placed by the pivot as the rectangle is.
    const float spriteAspect = s->rect().width / s->rect().height;
    const float rectAspect = rect.width / rect.height;
    Rect out = rect;
    // The rectangle is in its own space with the pivot at the origin, so its corner offset gives
    // the pivot back: x = -100 at width 200 means 0.5.
    const Vector2 pivot = rect.width != 0 && rect.height != 0
                              ? Vector2{-rect.x / rect.width, -rect.y / rect.height}
                              : Vector2{0.5f, 0.5f};
    // The relatively wider sprite keeps the full width and loses height; otherwise the width
    // shrinks. A square sprite in a 200 x 100 rectangle with a centred pivot becomes 100 wide, and
    // x moves from -100 to -50.
    if (spriteAspect > rectAspect) {
        out.height = rect.width / spriteAspect;
        out.y = rect.y + (rect.height - out.height) * pivot.y;
    } else {
        out.width = rect.height * spriteAspect;
        out.x = rect.x + (rect.width - out.width) * pivot.x;
    }
    return out;
}

void Image::DrawGraphic(RenderContext& context, const UIDrawArgs& args) {
    const Color c = FinalColor(color, args.alpha);
    if (c.a <= 0.0f) return;
    const Sprite* s = activeSprite().get();
    const Texture* texture = s ? s->texture().get() : nullptr;
    // Without a sprite the texture is null and the full 0 to 1 range stands in for its area.
    const Rect uv = s ? s->uvRect() : Rect{0, 0, 1, 1};
    const Rect rect = DrawnRect(args.rect);
    switch (type) {
        case ImageType::Simple:
            context.DrawTexture(texture, uv, rect, args.toScreen, c);
            break;
        case ImageType::Sliced:
            if (s && !s->border().IsZero())
                DrawSlicedSprite(context, *s, rect, BorderScale(), args.toScreen, c);
            else
                context.DrawTexture(texture, uv, rect, args.toScreen, c);
            break;
        case ImageType::Tiled:
            if (s)
                DrawTiledSprite(context, *s, rect,
                                {s->rect().width * BorderScale(), s->rect().height * BorderScale()},
                                args.toScreen, c);
            else
                context.DrawTexture(nullptr, uv, rect, args.toScreen, c);
            break;
        case ImageType::Filled:
            DrawFilled(context, s, rect, args.toScreen, c);
            break;
    }
}

void Image::DrawFilled(RenderContext& context, const Sprite* s, Rect rect, const Affine2D& m, Color c) const {
    const float amount = math::Clamp01(fillAmount);
    if (amount <= 0.0f) return;
    const Texture* texture = s ? s->texture().get() : nullptr;
    Rect uv = s ? s->uvRect() : Rect{0, 0, 1, 1};
    if (fillMethod == FillMethod::Radial360) {
        // A full turn needs no fan, as it covers the whole rectangle.
        if (amount >= 1.0f)
            context.DrawTexture(texture, uv, rect, m, c);
        else
            DrawRadial(context, texture, uv, rect, m, c);
        return;
    }
    // A linear fill shows the part of the picture from the origin edge, without squeezing it.
    if (s && !s->border().IsZero()) {
        // The panel is still laid out over the full rectangle and only clipped to this part, so
        // its borders keep their size as the gauge moves.
        Rect visible = rect;
        if (fillMethod == FillMethod::Horizontal) {
            visible.width = rect.width * amount;
            // Only Right changes the side here; other origins, including the default Top, fill
            // from the left. With x = -100, width 200 and amount 0.25, the visible part is 50 wide
            // and starts at 50.
            if (fillOrigin == FillOrigin::Right) visible.x = rect.x + rect.width - visible.width;
        } else {
            visible.height = rect.height * amount;
            if (fillOrigin == FillOrigin::Top) visible.y = rect.y + rect.height - visible.height;
        }
        DrawSlicedSprite(context, *s, rect, BorderScale(), m, c, &visible);
        return;
    }
    if (fillMethod == FillMethod::Horizontal) {
        // Rectangle and texture area shrink by the same share. At 0.25 from the right, a 0 to 1
        // range becomes 0.75 to 1, so the picture keeps its scale.
        const float w = rect.width * amount, uw = uv.width * amount;
        if (fillOrigin == FillOrigin::Right) {
            rect.x += rect.width - w;
            uv.x += uv.width - uw;
        }
        rect.width = w;
        uv.width = uw;
    } else {
        const float h = rect.height * amount, uh = uv.height * amount;
        if (fillOrigin == FillOrigin::Top) {
            rect.y += rect.height - h;
            uv.y += uv.height - uh;
        }
        rect.height = h;
        uv.height = uh;
    }
    context.DrawTexture(texture, uv, rect, m, c);
}

void Image::DrawRadial(RenderContext& context, const Texture* texture, Rect uv, Rect rect, const Affine2D& m,
                       Color c) const {
    const Vector2 centre = rect.Center();
    const float hw = rect.width * 0.5f, hh = rect.height * 0.5f;
    if (hw <= 0 || hh <= 0) return;
    const float start = StartAngle(fillOrigin);
    const float sweep = math::Clamp01(fillAmount) * 360.0f;
    const float dir = fillClockwise ? -1.0f : 1.0f;
    // The point where a ray from the centre at this angle leaves the rectangle.
    auto edgePoint = [&](float degrees) {
        const float r = degrees * math::DEG2RAD;
        const float dx = std::cos(r), dy = std::sin(r);
        // Distances along the ray to the vertical and horizontal sides; the nearer one is where it
        // exits. A ray almost parallel to a side gets a huge distance, so the other side decides.
        const float tx = std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e9f;
        const float ty = std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e9f;
        const float t = std::min(tx, ty);
        return Vector2{centre.x + dx * t, centre.y + dy * t};
    };
    // Corners the sweep passes, in sweep order, so the filled shape keeps the rectangle's edges.
    std::array<std::pair<float, Vector2>, 4> corners{};
    int cornerCount = 0;
    const Vector2 cornerPoints[4] = {{rect.x + rect.width, rect.y + rect.height},
                                     {rect.x, rect.y + rect.height},
                                     {rect.x, rect.y},
                                     {rect.x + rect.width, rect.y}};
    for (const Vector2& p : cornerPoints) {
        const float angle = std::atan2(p.y - centre.y, p.x - centre.x) * math::RAD2DEG;
        // Measured from the start in the fill direction. For a square filled clockwise from the
        // top by a quarter, the top-right corner lies at 45, inside the sweep of 90, while the
        // top-left one lies at 315 and is left out.
        const float along = Wrap360((angle - start) * dir);
        if (along > 0.0f && along < sweep) corners[static_cast<size_t>(cornerCount++)] = {along, p};
    }
    // Insertion sort of at most four corners.
    for (int i = 1; i < cornerCount; ++i)
        for (int j = i;
             j > 0 && corners[static_cast<size_t>(j)].first < corners[static_cast<size_t>(j - 1)].first; --j)
            std::swap(corners[static_cast<size_t>(j)], corners[static_cast<size_t>(j - 1)]);

    // Room for the centre, both edge points and four corners; the fan then has at most five
    // triangles, hence 15 indices.
    Vertex v[7];
    int n = 0;
    auto add = [&](Vector2 p) { v[n++] = {m.Apply(p), c, UvAt(p, rect, uv)}; };
    add(centre);
    add(edgePoint(start));
    for (int i = 0; i < cornerCount; ++i) add(corners[static_cast<size_t>(i)].second);
    add(edgePoint(start + dir * sweep));
    int idx[15];
    int k = 0;
    // Every triangle shares the centre, which keeps the fan valid for sweeps beyond half a turn.
    for (int i = 1; i + 1 < n; ++i) idx[k++] = 0, idx[k++] = i, idx[k++] = i + 1;
    context.DrawTriangles(texture, v, n, idx, k);
}

bool Image::HitTest(Vector2 localPoint, const Rect& rect) const {
    const Rect drawn = DrawnRect(rect);
    // The margins left by preserveAspect do not count as hits.
    if (!drawn.Contains(localPoint)) return false;
    const SpritePtr& s = activeSprite();
    if (alphaHitTestMinimumThreshold <= 0.0f || !s || !s->texture()) return true;
    const Vector2 uv = UvAt(localPoint, drawn, s->uvRect());
    const Texture& t = *s->texture();
    // A coordinate of 1 on a 64-pixel texture would give column 64, so it is clamped to 63.
    const int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(t.width())), 0, t.width() - 1);
    const int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(t.height())), 0, t.height() - 1);
    return t.GetPixel(x, y).a >= alphaHitTestMinimumThreshold;
}

}  // namespace engine
