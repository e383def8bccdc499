#pragma once
// An interface text in DejaVu Sans Bold: size in canvas units, colour, alignment, wrapping, an optional
// outline (white text with a dark outline on pictures) and shrinking to fit. The text is rasterised at the
// screen's resolution and kept until the text, its size or the screen scale changes.

#include <string>

#include "engine/render/TextImageCache.h"
#include "engine/scene/Introspection.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Text : public Graphic, public ITextSource {
  public:
    Text();
    explicit Text(std::string value);

    std::string text;
    float fontSize = 40.0f;  // canvas units (the reference screen is 1080 x 1920)
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;  // break lines at the rectangle's width
    float lineSpacing = 1.0f;
    Color outlineColor = Color::Hex(0x3A2E4F);
    float outlineWidth = 0.0f;  // canvas units; 0 = no outline
    // Shrinks the size (down to minSize) until the text fits the rectangle.
    bool bestFit = false;
    float minSize = 20.0f;

    void SetText(std::string value) { text = std::move(value); }
    std::string CurrentText() const override { return text; }
    // Size the text would take at fontSize (without shrinking), in canvas units.
    Vector2 PreferredSize(float canvasScale, float width = 0.0f) const;

    void DrawGraphic(RenderContext& context, const UIDrawArgs& args) override;
    const TextImageCache& cache() const { return cache_; }

  private:
    TextStyle StyleFor(float size, float canvasScale, float width) const;
    float FittedSize(float canvasScale, Vector2 rectSize);

    TextImageCache cache_;
    // The last shrink-to-fit answer and what it was computed for.
    std::string fitText_;
    Vector2 fitRect_;
    float fitScale_ = 0.0f;
    float fitSize_ = 0.0f;
};

}  // namespace engine
