#pragma once
// Turns UTF-8 text into alpha masks with the platform's font engine (SDL2_ttf on desktop), installed
// once at start-up. Masks are white so one rasterisation serves every colour.

#include <memory>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/ImageCodec.h"

namespace engine {

enum class HorizontalAlign { Left, Center, Right };

struct TextStyle {
    int pixelSize = 32;
    HorizontalAlign align = HorizontalAlign::Left;
    float lineSpacing = 1.0f;  // times the font's line height
    int maxWidth = 0;          // wrap words at this width in pixels; 0 = only explicit line breaks
    int outline = 0;           // outline thickness in pixels; 0 = no outline mask
    bool operator==(const TextStyle&) const = default;
};

// The text's masks, both of the same size; lines are aligned within the block's width.
struct TextMasks {
    ImageData fill;
    ImageData outline;  // empty when the style has no outline
};

class TextRasterizer {
  public:
    virtual ~TextRasterizer() = default;
    virtual bool Rasterize(std::string_view utf8, const TextStyle& style, TextMasks& out) = 0;
    // Size in pixels the text would take (with wrapping and outline).
    virtual Vector2 Measure(std::string_view utf8, const TextStyle& style) = 0;
    virtual bool HasGlyph(char32_t codepoint) = 0;
};

void SetTextRasterizer(std::shared_ptr<TextRasterizer> rasterizer);
// The installed rasteriser, or null (text then draws nothing, after a log line).
TextRasterizer* GetTextRasterizer();

}  // namespace engine
