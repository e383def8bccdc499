#pragma once
// Flood fills over a texture's pixel array: the paint bucket of the colouring book. Both fills reach
// only the four direct neighbours, so a one-pixel diagonal gap in a line never lets paint through.
// They change the pixels only; the caller applies the texture.

#include <cstdint>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/Texture.h"

namespace game::colouring {

class TextureExtension {
  public:
    // A pixel address; pictures must be narrower and lower than 2^15 pixels.
    struct Point {
        int16_t x = 0;
        int16_t y = 0;
    };

    // Paints the 4-connected region of pixels exactly equal to the one at (aX, aY). A seed outside the
    // picture, or a fill colour equal to the region's, changes nothing.
    static void FloodFillArea(engine::Texture& aTex, int aX, int aY, engine::Color aFillColor);
    // Paints everything 4-connected to (aX, aY) that is not exactly the border colour.
    static void FloodFillBorder(engine::Texture& aTex, int aX, int aY, engine::Color aFillColor,
                                engine::Color aBorderColor);

    // The same on a bare pixel array (row 0 first, index x + y * width); returns the pixels painted.
    static int64_t FloodFillArea(engine::Color32* pixels, int width, int height, int x, int y,
                                 engine::Color32 fill);
    static int64_t FloodFillBorder(engine::Color32* pixels, int width, int height, int x, int y,
                                   engine::Color32 fill, engine::Color32 border);

    // Colours are equal when their 8-bit channels are: the float colours of the pictures differ by at
    // least 1/255 per channel otherwise.
    static bool SameColor(engine::Color a, engine::Color b);
};

}  // namespace game::colouring
