/*
 * Stores pixels in a flat array, bottom row first, and converts them to and from image files
 * through the installed image codec. The constructors, Resize and SetPixels32 keep the array
 * length equal to width times height, because pixel access computes its indices from the size. The
 * setters, Fill and Resize change memory without raising the version, so Apply has to follow
 * before the renderer sees the edit. File loading goes through LoadPNG, and SavePNG writes what
 * EncodePNG returns.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <cmath>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/render/ImageCodec.h"

namespace engine {
namespace {
uint64_t NextTextureId() {
    // Ids start at 1, and the atomic counter keeps them distinct when textures are created on
    // several threads.
    static std::atomic<uint64_t> next{1};
    return next++;
}
size_t PixelCount(int w, int h) {
    // Negative sides count as 0, and widening before multiplying avoids int overflow.
    return static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0));
}
}  // namespace

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(PixelCount(width, height), fill),
      id_(NextTextureId()) {}

Texture::Texture(int width, int height, std::vector<Color32> pixels)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(std::move(pixels)),
      id_(NextTextureId()) {
    // Pads with default pixels or cuts the surplus, so the index computed in GetPixel32 stays
    // inside the array.
    pixels_.resize(PixelCount(width_, height_));
}

TexturePtr Texture::Create(int width, int height, Color32 fill) {
    return std::make_shared<Texture>(width, height, fill);
}

TexturePtr Texture::LoadPNG(const std::vector<uint8_t>& bytes) {
    const ImageCodec& codec = GetImageCodec();
    if (!codec.decode) {
        Log::Once("texture-no-codec", LogLevel::Error, "Texture: no image codec installed");
        return nullptr;
    }
    ImageData image;
    if (bytes.empty() || !codec.decode(bytes.data(), bytes.size(), image)) return nullptr;
    return std::make_shared<Texture>(image.width, image.height, std::move(image.pixels));
}

TexturePtr Texture::LoadFromFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("Texture: cannot open " + path);
        return nullptr;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    TexturePtr texture = LoadPNG(bytes);
    if (!texture) {
        Log::Warning("Texture: cannot decode " + path);
        return nullptr;
    }
    texture->name = path;
    return texture;
}

Color32 Texture::GetPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    // Example: in a texture 4 wide, pixel (1, 2) is at 2 * 4 + 1 = 9.
    return pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)];
}

void Texture::SetPixel32(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)] = c;
}

Color Texture::GetPixelBilinear(float u, float v) const {
    if (width_ == 0 || height_ == 0) return Color::Clear();
    // Pixel centres lie at half positions, hence the 0.5: with width 4, u = 0.5 gives 1.5, an even
    // mix of pixels 1 and 2. The clamp makes samples near the edge repeat the border pixel.
    const float fx = math::Clamp(u * static_cast<float>(width_) - 0.5f, 0.0f, static_cast<float>(width_ - 1));
    const float fy =
        math::Clamp(v * static_cast<float>(height_) - 0.5f, 0.0f, static_cast<float>(height_ - 1));
    const int x0 = static_cast<int>(fx), y0 = static_cast<int>(fy);
    const int x1 = std::min(x0 + 1, width_ - 1), y1 = std::min(y0 + 1, height_ - 1);
    const float tx = fx - static_cast<float>(x0), ty = fy - static_cast<float>(y0);
    const Color bottom = Color::Lerp(GetPixel(x0, y0), GetPixel(x1, y0), tx);
    const Color top = Color::Lerp(GetPixel(x0, y1), GetPixel(x1, y1), tx);
    return Color::Lerp(bottom, top, ty);
}

void Texture::SetPixels32(std::vector<Color32> pixels) {
    if (pixels.size() != pixels_.size()) {
        Log::Warning("Texture: SetPixels32 with " + std::to_string(pixels.size()) + " pixels for a " +
                     std::to_string(width_) + "x" + std::to_string(height_) + " texture ignored");
        return;
    }
    pixels_ = std::move(pixels);
}

void Texture::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

void Texture::Resize(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.assign(PixelCount(width_, height_), Color32{});
}

std::vector<uint8_t> Texture::EncodePNG() const {
    std::vector<uint8_t> png;
    const ImageCodec& codec = GetImageCodec();
    if (!codec.encodePng) {
        Log::Once("texture-no-encoder", LogLevel::Error, "Texture: no PNG encoder installed");
        return png;
    }
    ImageData image{width_, height_, pixels_};
    // A failing encoder may leave partial bytes; clearing them makes an empty result the one sign
    // of failure.
    if (!codec.encodePng(image, png)) png.clear();
    return png;
}

bool Texture::SavePNG(const std::string& path) const {
    std::vector<uint8_t> png = EncodePNG();
    if (png.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) {
        Log::Error("Texture: cannot write " + path);
        return false;
    }
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Flushing first brings write errors held back by buffering into the result.
    return static_cast<bool>(out.flush());
}

}  // namespace engine
