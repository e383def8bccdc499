#pragma once
// Text rasterisation with SDL2_ttf: word wrapping, line alignment and an outline mask.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlTextRasterizer : public TextRasterizer {
  public:
    // Looks for fonts/DejaVuSans-Bold.ttf in each asset directory, then in the system font folder.
    explicit SdlTextRasterizer(std::vector<std::string> assetDirectories);
    ~SdlTextRasterizer() override;

    bool Rasterize(std::string_view utf8, const TextStyle& style, TextMasks& out) override;
    Vector2 Measure(std::string_view utf8, const TextStyle& style) override;
    bool HasGlyph(char32_t codepoint) override;
    const std::string& fontPath() const { return fontPath_; }

  private:
    TTF_Font* FontOfSize(int pixelSize);
    std::vector<std::string> Lines(TTF_Font* font, std::string_view utf8, int maxWidth);
    int LineWidth(TTF_Font* font, const std::string& line);

    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    bool ready_ = false;
};

// Installs the SDL2_ttf rasteriser as the engine's font engine.
void InstallSdlTextRasterizer(std::vector<std::string> assetDirectories);

}  // namespace engine
