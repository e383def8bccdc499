/*
 * Draws placeholder pictures pixel by pixel: a fixed framed cross, and a copy of a given picture
 * with a text label blended over a light band. The label arrives from the text rasterizer as a
 * mask whose alpha decides how strongly the ink covers what is below it. Labelled returns the
 * plain copy early when there is no rasterizer, no text, no room or nothing rasterized.
 */
#include "engine/assets/PlaceholderArt.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/TextRasterizer.h"

namespace engine {
namespace {
constexpr int FALLBACK_SIZE = 64;
constexpr int FRAME = 4;
constexpr Color32 PINK{0xFF, 0xE3, 0xEC};
constexpr Color32 RED{0xFF, 0x6B, 0x6B};
constexpr Color32 INK{0x3A, 0x2E, 0x4F};
constexpr Color32 BAND{0xFF, 0xFF, 0xFF, 0xE6};

// Blends each colour channel with integer maths: alpha 0 keeps below and 255 gives above. At
// BAND's alpha of 230, white over a black channel gives 255 * 230 / 255 = 230. The result keeps
// the larger alpha, so drawing never makes a pixel more transparent.
Color32 Over(Color32 below, Color32 above, int alpha) {
    auto mix = [alpha](uint8_t b, uint8_t a) {
        return static_cast<uint8_t>((b * (255 - alpha) + a * alpha) / 255);
    };
    return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b),
            static_cast<uint8_t>(std::max<int>(below.a, alpha))};
}
}  // namespace

TexturePtr PlaceholderArt::Fallback() {
    auto texture = Texture::Create(FALLBACK_SIZE, FALLBACK_SIZE, PINK);
    for (int y = 0; y < FALLBACK_SIZE; ++y) {
        for (int x = 0; x < FALLBACK_SIZE; ++x) {
            const bool frame =
                x < FRAME || y < FRAME || x >= FALLBACK_SIZE - FRAME || y >= FALLBACK_SIZE - FRAME;
            // Two diagonals, up to three pixels wide along a row: x - y is 0 on one, and x + y is
            // 63 on the other.
            const bool cross = std::abs(x - y) <= 1 || std::abs(x + y - (FALLBACK_SIZE - 1)) <= 1;
            if (frame)
                texture->SetPixel32(x, y, RED);
            else if (cross)
                texture->SetPixel32(x, y, INK);
        }
    }
    texture->name = "placeholder";
    return texture;
}

TexturePtr PlaceholderArt::Labelled(const Texture& picture, std::string_view label) {
    auto texture = std::make_shared<Texture>(picture.width(), picture.height(), picture.GetPixels32());
    texture->name = "placeholder: " + std::string(label);
    TextRasterizer* rasterizer = GetTextRasterizer();
    // A picture 256 wide gets a margin of 16, and one under 80 wide gets 4. The width test below
    // then keeps maxWidth above zero.
    const int margin = std::max(4, picture.width() / 16);
    if (!rasterizer || label.empty() || picture.width() <= 2 * margin) return texture;

    TextStyle style;
    style.pixelSize = std::max(10, picture.height() / 9);
    style.align = HorizontalAlign::Center;
    style.maxWidth = picture.width() - 2 * margin;
    TextMasks masks;
    if (!rasterizer->Rasterize(label, style, masks) || masks.fill.width <= 0) return texture;

    const ImageData& mask = masks.fill;
    const int width = std::min(mask.width, picture.width() - 2 * margin);
    const int height = std::min(mask.height, picture.height() - 2 * margin);
    const int left = (picture.width() - width) / 2;
    const int bottom = margin;
    // The band reaches two pixels past the text on each side; margin is at least 4, so these still
    // land inside the picture.
    for (int y = bottom - 2; y < bottom + height + 2; ++y)
        for (int x = left - 2; x < left + width + 2; ++x)
            texture->SetPixel32(x, y, Over(texture->GetPixel32(x, y), BAND, BAND.a));
    // The mask's top rows hold the first line; keep those when the label is taller than the band.
    const int skipped = mask.height - height;
    // With a mask 40 rows high and room for 30, skipped is 10, so y = 0 reads mask row 10.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Color32 m = mask.pixels[static_cast<size_t>(y + skipped) * static_cast<size_t>(mask.width) +
                                          static_cast<size_t>(x)];
            if (m.a > 0)
                texture->SetPixel32(left + x, bottom + y,
                                    Over(texture->GetPixel32(left + x, bottom + y), INK, m.a));
        }
    }
    texture->Apply();
    return texture;
}

}  // namespace engine
