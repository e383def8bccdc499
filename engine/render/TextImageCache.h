#pragma once
// A piece of text rasterised into textures, kept until the text or its style changes, so drawing text
// every frame costs two quads.

#include <string>
#include <string_view>

#include "engine/render/Affine2D.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextRasterizer.h"
#include "engine/render/Texture.h"

namespace engine {

class TextImageCache {
  public:
    // Rasterises again only when the text or the style differs from the last call; false when there is
    // nothing to draw (empty text, no font engine).
    bool Update(std::string_view text, const TextStyle& style);
    // Size of the rasterised block in pixels.
    Vector2 size() const { return size_; }
    const TexturePtr& fill() const { return fill_; }
    const TexturePtr& outline() const { return outline_; }
    // Draws the block into localRect (outline first, then the fill on top).
    void Draw(RenderContext& context, Rect localRect, const Affine2D& transform, Color fillColor,
              Color outlineColor) const;
    // Number of rasterisations so far (a cache that works rasterises once per change).
    int rasterizations() const { return rasterizations_; }

  private:
    std::string text_;
    TextStyle style_;
    bool valid_ = false;
    bool drawable_ = false;
    Vector2 size_;
    TexturePtr fill_;
    TexturePtr outline_;
    int rasterizations_ = 0;
};

}  // namespace engine
