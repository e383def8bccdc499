/*
 * Turns a string and its style settings into a pixel-sized TextStyle, keeps the rasterised result
 * in cache_ and draws it aligned inside the widget's rectangle. Sizes are held in canvas units and
 * multiplied by the canvas scale for rasterising; measured pixels are divided by it again for
 * layout. DrawGraphic picks the size first, through FittedSize when bestFit is set, then refreshes
 * the cache, and only then can it read the block size it needs for alignment.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {
HorizontalAlign HorizontalOf(TextAnchor anchor) {
    const float fx = AnchorFraction(anchor).x;
    return fx < 0.25f ? HorizontalAlign::Left : fx > 0.75f ? HorizontalAlign::Right : HorizontalAlign::Center;
}
}  // namespace

Text::Text() {
    color = Color::Hex(0x3A2E4F);
}
Text::Text(std::string value) : Text() {
    text = std::move(value);
}

// At size 40 and scale 0.5 the text is 20 pixels high. Size and a requested outline never round
// down to nothing: an outline of 0.25 pixels becomes 1.
TextStyle Text::StyleFor(float size, float canvasScale, float width) const {
    TextStyle style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(size * canvasScale)));
    style.align = HorizontalOf(alignment);
    style.lineSpacing = lineSpacing;
    style.maxWidth = wrap && width > 0 ? static_cast<int>(std::floor(width * canvasScale)) : 0;
    style.outline =
        outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth * canvasScale))) : 0;
    return style;
}

Vector2 Text::PreferredSize(float canvasScale, float width) const {
    TextRasterizer* rasterizer = GetTextRasterizer();
    if (!rasterizer || text.empty() || canvasScale <= 0) return {};
    const Vector2 px = rasterizer->Measure(text, StyleFor(fontSize, canvasScale, width));
    return px / canvasScale;
}

float Text::FittedSize(float canvasScale, Vector2 rectSize) {
    if (fitText_ == text && fitRect_ == rectSize && fitScale_ == canvasScale) return fitSize_;
    fitText_ = text;
    fitRect_ = rectSize;
    fitScale_ = canvasScale;
    fitSize_ = fontSize;
    TextRasterizer* rasterizer = GetTextRasterizer();
    if (!rasterizer) return fitSize_;
    auto fits = [&](float size) {
        const Vector2 px = rasterizer->Measure(text, StyleFor(size, canvasScale, rectSize.x));
        // Half a pixel of slack keeps rounding in the measurement from rejecting a size that fits.
        return px.x <= rectSize.x * canvasScale + 0.5f && px.y <= rectSize.y * canvasScale + 0.5f;
    };
    if (fits(fontSize)) return fitSize_;
    // Whole sizes between minSize and fontSize, largest that fits.
    int lo = static_cast<int>(std::ceil(std::min(minSize, fontSize))), hi = static_cast<int>(fontSize);
    // Stays at the lower bound when nothing fits, so the text may still overflow. With bounds 20
    // and 40 and 27 the largest fit, the search tries 30, 24, 27 and 28.
    float best = static_cast<float>(lo);
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        if (fits(static_cast<float>(mid))) {
            best = static_cast<float>(mid);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fitSize_ = best;
    return fitSize_;
}

void Text::DrawGraphic(RenderContext& context, const UIDrawArgs& args) {
    const Color fill = FinalColor(color, args.alpha);
    if (fill.a <= 0.0f || text.empty()) return;
    const float scale = args.pixelsPerUnit;
    const Rect& rect = args.rect;
    const float size = bestFit ? FittedSize(scale, {rect.width, rect.height}) : fontSize;
    if (!cache_.Update(text, StyleFor(size, scale, rect.width))) return;
    const Vector2 block = cache_.size() / scale;
    const Vector2 f = AnchorFraction(alignment);
    Vector2 origin{rect.x + (rect.width - block.x) * f.x, rect.y + (rect.height - block.y) * f.y};
    const Affine2D& m = args.toScreen;
    // Snap an upright text to whole screen pixels so it stays as sharp as it was rasterised.
    if (std::fabs(m.b) < 1e-6f && std::fabs(m.c) < 1e-6f && std::fabs(m.a) > 1e-6f &&
        std::fabs(m.d) > 1e-6f) {
        const Vector2 corner = m.Apply(origin);
        // Without rotation or shear, Apply only scales and shifts, so this undoes it for the
        // rounded corner.
        origin = {(std::round(corner.x) - m.tx) / m.a, (std::round(corner.y) - m.ty) / m.d};
    }
    const Color outline = FinalColor(outlineColor, args.alpha);
    cache_.Draw(context, {origin.x, origin.y, block.x, block.y}, m, fill, outline);
}

}  // namespace engine
