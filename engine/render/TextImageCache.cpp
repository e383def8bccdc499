/*
 * Keeps one rasterised block of text as a fill texture and an optional outline texture. Update
 * must run before Draw: it rasterises when the text or style changed and records whether there is
 * something to draw. Draw then tints the stored masks, so a colour change needs no new
 * rasterisation.
 */
#include "engine/render/TextImageCache.h"

#include "engine/core/Log.h"

namespace engine {
namespace {
// Reuses the texture object when one exists, so renderer caches keep their identity.
void Store(TexturePtr& slot, ImageData& image) {
    // An empty mask drops the old texture, so an outline from an earlier style is not drawn again.
    if (image.width <= 0 || image.height <= 0) {
        slot.reset();
        return;
    }
    // SetPixels32 ignores data of another size, so a changed size needs a new texture.
    if (!slot || slot->width() != image.width || slot->height() != image.height)
        slot = Texture::Create(image.width, image.height);
    slot->SetPixels32(std::move(image.pixels));
    slot->Apply();
}
}  // namespace

bool TextImageCache::Update(std::string_view text, const TextStyle& style) {
    if (valid_ && text == text_ && style == style_) return drawable_;
    text_.assign(text);
    style_ = style;
    // Set before the early returns, so a failure is remembered too and the same input is not tried
    // again on each call.
    valid_ = true;
    drawable_ = false;
    size_ = {};
    if (text.empty() || style.pixelSize <= 0) return false;
    TextRasterizer* rasterizer = GetTextRasterizer();
    if (!rasterizer) {
        Log::Once("text-no-rasterizer", LogLevel::Error, "Text: no font engine installed");
        return false;
    }
    TextMasks masks;
    ++rasterizations_;
    if (!rasterizer->Rasterize(text, style, masks) || masks.fill.width <= 0) return false;
    size_ = {static_cast<float>(masks.fill.width), static_cast<float>(masks.fill.height)};
    Store(fill_, masks.fill);
    Store(outline_, masks.outline);
    drawable_ = static_cast<bool>(fill_);
    return drawable_;
}

void TextImageCache::Draw(RenderContext& context, Rect localRect, const Affine2D& transform, Color fillColor,
                          Color outlineColor) const {
    if (!drawable_) return;
    if (outline_ && outlineColor.a > 0.0f)
        context.DrawTexture(outline_.get(), {0, 0, 1, 1}, localRect, transform, outlineColor);
    context.DrawTexture(fill_.get(), {0, 0, 1, 1}, localRect, transform, fillColor);
}

}  // namespace engine
