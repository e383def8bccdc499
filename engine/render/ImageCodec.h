#pragma once
// The platform's image decoder and PNG encoder, installed once at start-up (the SDL backend installs
// SDL2_image); textures load and save through it.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

// Decoded pixels, bottom row first (as Texture stores them).
struct ImageData {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;
};

struct ImageCodec {
    std::function<bool(const uint8_t* bytes, size_t size, ImageData& out)> decode;
    std::function<bool(const ImageData& image, std::vector<uint8_t>& png)> encodePng;
};

void SetImageCodec(ImageCodec codec);
// The installed codec; its functions are empty until a platform installs one.
const ImageCodec& GetImageCodec();

}  // namespace engine
